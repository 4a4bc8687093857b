#include "app/ResultsOrigin.h"

#include "model/UnitSystem.h"

namespace {

const char* SystemName(int units) { return units == SIUnits ? "SI" : "USCS"; }

constexpr const char* RunAgain = " Run the analysis again for results of the data as they are now.";

} // namespace

void ResultsOrigin::Read(const std::string& plotFile, int runUnits, std::string inputText, InputBesideResults beside)
{
    read_ = true;
    told_ = false;
    plotFile_ = plotFile;
    runUnits_ = runUnits;
    inputText_ = std::move(inputText);
    beside_ = beside;
}

void ResultsOrigin::Clear() { *this = ResultsOrigin{}; }

std::optional<std::string> ResultsOrigin::NoticeOnce(const std::string& inputText, int units)
{
    if (!read_ || told_)
        return std::nullopt;
    std::string notice;
    const bool systems = (runUnits_ == USCSUnits || runUnits_ == SIUnits) && (units == USCSUnits || units == SIUnits);
    if (systems && runUnits_ != units)
        notice = "The results in " + plotFile_ + " were computed in " + SystemName(runUnits_) +
                 " units, and the data are now in " + SystemName(units) +
                 " units: the result windows show the results and their input in the units of the analysis.";
    else if (beside_ == InputBesideResults::SavedLater)
        notice = "The input file was saved after the results in " + plotFile_ +
                 " were computed: the result windows show the results of the analysis, which may be of other data.";
    else if (beside_ == InputBesideResults::Changed || inputText.empty() || inputText != inputText_)
        notice = "The data have changed since the results in " + plotFile_ +
                 " were computed: the result windows show the results of the data as they were analysed.";
    if (notice.empty())
        return std::nullopt;
    told_ = true;
    return notice + RunAgain;
}
