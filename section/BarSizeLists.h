#pragma once

#include "platform/Real.h"

#include <string>
#include <vector>

// The bar-size list of the section editor (the bar size box and the bar column of the manual layout):
// item i names bar i of the rebar catalogue, item 0 being "User Defined", then the custom bars.
inline constexpr int NumStandardBarSizeItems = 149;

// One row of the user's custom bar table, as far as the list needs it.
struct CustomBarListRow {
    Real area = 0;
    std::string name;
};

struct BarSizeList {
    std::vector<std::string> names;
    // The custom-bars-loaded flag after the build: cleared when the first custom row has no positive area.
    bool customBarsInMemory = false;
};

// The standard names, followed by every custom row's name when the custom bars are loaded and the first
// row has a positive area.
BarSizeList BuildBarSizeList(bool customBarsInMemory, const std::vector<CustomBarListRow>& customRows);

// The text the list shows for a section's bar size; a size beyond the list is named as unknown rather
// than replaced by another.
std::string BarSizeText(const BarSizeList& list, int index);

class TEnumColumn;
class TGridTable;

// The rows of the user's custom bar table (area in column 2, name in column 3).
std::vector<CustomBarListRow> CustomBarListRowsOf(const TGridTable& customBars);

// The size column of the manual layout table keeps its own names of the standard bars; behind them it
// takes the custom bars' names when the list carries them, or else keeps one empty choice.
void SetLayoutCustomBarNames(TEnumColumn& sizes, const BarSizeList& list);
