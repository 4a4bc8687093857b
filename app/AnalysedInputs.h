#pragma once

#include <optional>
#include <string>

class SettingsService;

// What each analysis run read, kept with the program's settings by the plot file it wrote: digests of the input
// file the engine ran and of the plot file it wrote. Results opened later are then known to belong to their input
// file or not by its content, whatever the time it was saved at; the formats of the input and plot files carry no
// such record. The most recent runs are kept, a few hundred, one for each plot file.

// Records that the engine read the input file `inputFile` and wrote `plotFile` from it, both as they are on disk
// now. Files that cannot be read record nothing.
void RecordAnalysedInput(SettingsService& store, const std::string& inputFile, const std::string& plotFile);

// Whether `inputFile` holds what the run that wrote `plotFile` read; nothing when no run of the program recorded
// that plot file as it is now (a plot file written elsewhere, or written again since), or a file cannot be read.
std::optional<bool> HoldsAnalysedInput(SettingsService& store, const std::string& inputFile, const std::string& plotFile);
