#pragma once

#include <optional>
#include <string>

// What the input file beside results holds, against what the run that computed them read.
enum class InputBesideResults {
    Analysed,   // what the run read, or nothing tells otherwise
    Changed,    // other data than the run read, by the record of the run
    SavedLater, // no record of the run, and the input file was saved after the results were written
};

// What the results shown were computed from, so that the user learns when they no longer belong to the data
// of the moment: the input file's text as the analysis ran it, and the unit system of its plot file. The
// result windows draw with the input of the run all the same; this only tells.
class ResultsOrigin {
public:
    // Results read from `plotFile`, computed in `runUnits`, beside data whose input text is `inputText` and an
    // input file that holds what `beside` says.
    void Read(const std::string& plotFile, int runUnits, std::string inputText, InputBesideResults beside);
    // No results shown.
    void Clear();

    // The notice that the results are not those of the data of text `inputText` in unit system `units`, once for
    // the results read; nothing while they belong to them, and nothing again until results are read anew.
    std::optional<std::string> NoticeOnce(const std::string& inputText, int units);

private:
    bool read_ = false;
    bool told_ = false;
    InputBesideResults beside_ = InputBesideResults::Analysed;
    int runUnits_ = 0;
    std::string plotFile_;
    std::string inputText_;
};
