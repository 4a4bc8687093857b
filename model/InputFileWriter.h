#pragma once

#include "model/InputFileReader.h"

#include <filesystem>
#include <string>
#include <vector>

// The user's caption and line names of one main graph, in the order the graph-title file keeps them.
struct GraphTitles {
    std::string caption;
    std::vector<std::string> lineNames;
};

// The whole input file of a problem, lines ended by CR LF. Refuses a value that is not finite.
std::string InputFileText(const TProgramData& data, const InputTables& tables, const SectionsBlockCodec* sections);

// Writes the input file `data.FileName` and the graph-title file beside it (extension ".kn10t"). Each
// file goes to a temporary file first and replaces the old one only when complete, so a failure (raised
// as EInOutError or EInputFileError) leaves both files and the data as they were. On success the data's
// TitleFileName names the graph-title file and its FileVersion is the current format.
void SaveInputFile(TProgramData& data, const InputTables& tables, const std::vector<GraphTitles>& graphs,
                   const SectionsBlockCodec* sections);

// The messages the user gets before the problem is saved (LRFD factors out of range, displacement load
// cases that cannot compute top y vs. L); saving itself shows nothing and writes the file all the same.
std::vector<std::string> SaveNotices(const TProgramData& data, const InputTables& tables);

// The graph-title file's text: per graph its caption, its number of lines and their names.
std::string GraphTitlesText(const std::vector<GraphTitles>& graphs);

// The load-combination file of the LRFD factor table, and its reading back into the table. Reading
// returns the title (line 1) and raises EInOutError or EInputFileError on a file it cannot take.
void SaveLRFDCombinationFile(const std::filesystem::path& fileName, const InputTables& tables);
std::string ReadLRFDCombinationFile(const std::filesystem::path& fileName, InputTables& tables);
