#pragma once

#include "results/ResultPlots.h"

#include <string>
#include <string_view>
#include <vector>

// The graph-title file (".kn10t"): the user titles and line names of 19 result plots, so that they
// come back when the input is opened again. One record per plot, in the order of GraphTitlePlots:
//   the plot's UserCaption, the whole line (it may be empty or blank);
//   n, the number of names, a decimal integer (only the first word counts);
//   n lines, one line name each, the whole line.
// A file may end after any complete record.

// The 19 plots of the file, in record order.
std::vector<TGraphPlot*> GraphTitlePlots(ResultPlots& plots);

// The whole file for the plots as they are now: each record holds the plot's UserCaption, its line
// count and the LineName of each main line. The text is UTF-8 with CR LF line ends; the data model's
// save writes it with WriteTextFile, which gives the file its Windows-1252 bytes.
std::string GraphTitleFileText(ResultPlots& plots);

enum class GraphTitleReadOutcome {
    Read,     // every record present was read (a file may end after any record)
    IoError,  // the file cannot be opened or read
    BadCount, // a count line whose first word is not an integer, or no count after a caption
    Missing,  // the file ends before the names its count announces
};

// Reads the records into UserCaption, UserCaptionOnTop (kept for pltPY) and DefLineNames of the
// plots. Every plot is left without lines first. The text is UTF-8; the file is Windows-1252. A plot whose record is missing keeps what it had;
// after a failure the plots read before it keep their new titles.
GraphTitleReadOutcome ReadGraphTitleText(std::string_view text, ResultPlots& plots);
GraphTitleReadOutcome ReadGraphTitleFile(const std::string& path, ResultPlots& plots);
