#pragma once

#include "components/files/FileReplacement.h"
#include "model/InputFileReader.h"

#include <filesystem>
#include <string>
#include <vector>

// The whole input file of a problem, lines ended by CR LF. Refuses a value that is not finite.
std::string InputFileText(const TProgramData& data, const InputTables& tables,
                          const SectionsBlockCodec* sections = &CurrentSectionsBlock());

// Writes the input file `data.FileName` and, beside it (extension ".kn10t"), the graph-title file whose
// text the result plots give (the results subsystem builds it). The two are saved as a set (ReplaceFiles):
// both go to temporary files first and replace the old ones only when both are complete, so a failure
// (raised as EInOutError or EInputFileError, naming the file) leaves both files and the data as they were. The
// input file is written where a link of its name points, unless `inputLinks` asks to replace the link (a link
// that was not there when the file was opened); the graph-title file, which the program derives from
// it, replaces a link of its name with a file of its own. On success the data's
// TitleFileName names the graph-title file and its FileVersion is the current format.
void SaveInputFile(TProgramData& data, const InputTables& tables, const std::string& graphTitleText,
                   const SectionsBlockCodec* sections = &CurrentSectionsBlock(),
                   LinkHandling inputLinks = LinkHandling::WriteThrough);

// The messages the user gets before the problem is saved (LRFD factors out of range, displacement load
// cases that cannot compute top y vs. L); saving itself shows nothing and writes the file all the same.
std::vector<std::string> SaveNotices(const TProgramData& data, const InputTables& tables);

// The load-combination file of the LRFD factor table, and its reading back into the table. Reading
// returns the title (line 1) and raises EInOutError or EInputFileError on a file it cannot take, which
// leaves the table as it was.
void SaveLRFDCombinationFile(const std::filesystem::path& fileName, const InputTables& tables);
std::string ReadLRFDCombinationFile(const std::filesystem::path& fileName, InputTables& tables);
