#pragma once

#include <string>

struct ResultInputs;

// The files of a problem's last results, as the open road reads them beside its input and an analysis run
// after the engine: the graph-title file and the plot file. Both read silently and answer whether the file was
// read without error; a plot file that cannot be read leaves the reason in `failure`, when given.
class ResultFiles {
public:
    virtual ~ResultFiles() = default;
    // Empties every result plot.
    virtual void InitPlotData() = 0;
    virtual bool ReadCapData(const std::string& titleFile) = 0;
    virtual bool ReadPlotData(const std::string& plotFile, const ResultInputs& inputs, std::string* failure) = 0;
};
