#pragma once

#include "results/ResultInputs.h"
#include "results/ResultPlots.h"
#include "results/ResultStore.h"

#include <string>

// The main window's reading of results: the plot file into the result store and the result plots,
// and the graph-title file into the plots' titles and line names. Both answer whether the file was
// read without error; a failure is shown in an error box of the messages service only when `report`
// is set, so batch runs and the open road stay silent and keep the answer.

// Reads the plot file into the store, then fills the plots from it. False after an I/O error, a file
// that ends before its layout does, a word that is not a number or a count beyond the store's capacity;
// the plots then hold no results (only the user-input p-y curves). An empty file or one with only its
// header line is no error. On a failure `failure`, when given, receives the message that tells why.
bool ReadPlotData(const std::string& plotFile, bool report, ResultPlots& plots, ResultStore& store,
                  const ResultInputs& inputs, std::string* failure = nullptr);

// Reads the graph-title file; false when it cannot be read or a count is not an integer or announces
// more names than the file holds. Every plot is left without lines.
bool ReadCapData(const std::string& titleFile, bool report, ResultPlots& plots);

// Every result plot without lines.
void InitPlotData(ResultPlots& plots);
