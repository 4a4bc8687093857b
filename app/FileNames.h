#pragma once

#include "model/ProgramData.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// File-name rules of the main window: the caption, the names of new data, the command-line name and the
// input-file formats by extension and by the open dialog's filter.

inline constexpr std::string_view CaptionPrefix = "Kalno 2018.10.04 - ";
inline constexpr std::string_view ApplicationTitle = "Kalno 2018";

// The file name without its folder.
std::string FileNameForCaption(const std::string& fileName);
// "Kalno 2018.10.04 - " and the file name without its folder.
std::string MainCaption(const std::string& fileName);

// The file name of new, never-saved data for a unit system (1 USCS, otherwise SI).
std::string DefaultNewFileName(int units);

// The name given on the command line, with ".kn10d" added when it holds no "." at all.
std::string CommandLineFileName(const std::string& argument);

// The name with its extension (from the last "." of the file name on) replaced by `extension` (".kn10p");
// a name without extension gets it appended.
std::string ChangeFileExt(const std::string& fileName, std::string_view extension);

// Why data cannot be saved under `inputFile`: a file the program keeps beside it (report, plot file, run notes,
// graph titles) would have a name longer than its folder takes. Nothing when all of them can exist.
std::optional<std::string> DerivedNamesProblem(const std::string& inputFile);

// Filters of the open dialog: index 1 to 6, as "text" with its pattern "*.kn10d".
struct OpenFilter {
    std::string_view text;
    std::string_view pattern;
};
std::span<const OpenFilter> OpenFilters();
inline constexpr int CurrentFormatIndex = 1;
inline constexpr int FormatIndexCount = 8;  // indexes 7 and 8 have no filter

// The filter index of a file name by its extension; letter case is ignored, so "PILE.KN10D" is a current
// file. Any other extension, also none, gives 6.
int FileNameToFormatIndex(const std::string& fileName);

// Format versions by filter index and back: an index outside 1..8 gives the current version; a version
// without an index gives 1.
TKalnoVersion IntToVersion(int index);
int VersionToInt(TKalnoVersion version);
TKalnoVersion FileNameToVersion(const std::string& fileName);
// The format a file opened under a filter of the open dialog is read in: the filter's, unless the file's
// extension names an earlier format, which a name typed under the default filter would otherwise not be
// read in at all.
TKalnoVersion OpenedFileVersion(const std::string& fileName, int filterIndex);

// The file names the project information shows for an input file: the folder of its full path (without a
// trailing separator), its name, and the names of its report and plot files.
struct ProjectFileLabels {
    std::string folder, input, output, plot;
};
ProjectFileLabels FileLabelsFor(const std::string& fileName);
