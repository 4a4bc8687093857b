#pragma once

#include <string>
#include <vector>

// The state of a batch run that the analysis run reads and writes: whether one is active, the 1-based
// number of the file being run, and the log that collects one line per file in place of message boxes.
struct BatchRunState {
    bool BatchRunActive = false;
    int BatchFileNumber = 0;
    std::vector<std::string> RunMessagesMemo;
};
