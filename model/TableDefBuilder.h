#pragma once

#include "components/grid/TableDefinition.h"

#include <string>
#include <utility>
#include <vector>

// The builder the input table definitions are written with, so that each table reads like its
// description. Shared by the input tables and the p-y model table.
namespace table_def {

using Lines = std::vector<std::string>;

// Help texts are kept as lines; an empty line stands for a blank line, a final empty line for a
// closing line break.
inline std::string Text(const Lines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\r';
        text += lines[i];
    }
    return text;
}

// A table definition built step by step, so that each table below reads like its description.
class Def {
public:
    Def(GridFamily family, std::string name, int identifier, std::string caption, int minRows, int maxRows,
        std::string topLeft = {})
    {
        t_.family = family;
        t_.name = std::move(name);
        t_.identifier = identifier;
        t_.caption = std::move(caption);
        t_.minRows = minRows;
        t_.maxRows = maxRows;
        t_.topLeft = std::move(topLeft);
    }
    Def& Columns(std::vector<ColumnDef> columns)
    {
        t_.columns = std::move(columns);
        return *this;
    }
    Def& NoHardwiredButton()
    {
        t_.hardwiredButton = false;
        return *this;
    }
    Def& Comments(const Lines& lines)
    {
        t_.comments = Text(lines);
        return *this;
    }
    // Asked before a new choice in column 0 loses entered values of the row's nested table.
    Def& TypeChangeQuestion(std::string text)
    {
        t_.typeChangeQuestion = std::move(text);
        return *this;
    }
    // The picture under the grid, and what it shows for a screen reader.
    Def& HelpPicture(std::string name = {})
    {
        t_.helpPicture = t_.name;
        t_.helpPictureName = std::move(name);
        return *this;
    }
    // The editor offers a row for reading the values from a text file.
    Def& FileRow()
    {
        t_.chart.getDataFromFile = true;
        return *this;
    }
    Def& ChartOf(int xColumn, int yColumn)
    {
        t_.chart.visibleChart = true;
        t_.chart.xColumn = xColumn;
        t_.chart.yColumn = yColumn;
        return *this;
    }
    Def& InvertedYAxis()
    {
        t_.chart.invertedYAxis = true;
        return *this;
    }
    TableDef Take() { return std::move(t_); }

private:
    TableDef t_;
};

inline Def Plain(std::string name, int identifier, std::string caption, int minRows, int maxRows, std::string topLeft = {})
{
    return Def(GridFamily::Plain, std::move(name), identifier, std::move(caption), minRows, maxRows,
               std::move(topLeft));
}

inline Def Chart(std::string name, int identifier, std::string caption, int minRows, int maxRows, std::string topLeft = {})
{
    return Def(GridFamily::Chart, std::move(name), identifier, std::move(caption), minRows, maxRows,
               std::move(topLeft));
}

inline ColumnDef Real0(Lines headings, std::string unitsCode = {}) { return ColumnDef::Float(std::move(headings), std::move(unitsCode)); }

inline const std::string TopBottom = Pad("1=Top, 2=Bottom", 19);
inline const Lines NoYes = {"No", "Yes"};

inline const Lines InterpolatesTopAndBottom = {
    "Kalno linearly interpolates over vertical depth to compute values between the ",
    "top and bottom of the layer.",
};

inline Lines Concat(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace table_def
