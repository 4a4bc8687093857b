#pragma once

#include "components/grid/GridTypes.h"
#include "components/SharedLines.h"
#include "platform/Real.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

// Definitions from which input tables are built (see GridTableBuilder.h). A definition is plain data; the
// builder checks it and refuses what would give a broken table.

// Chart settings of a chart table; all off for plain tables.
struct ChartOptions {
    bool visibleChart = false; // the editor draws a line chart of xColumn against yColumn
    bool rowsOption = false;   // the editor draws one line per row instead of the chart
    int xColumn = 0;
    int yColumn = 0;
    int x2Column = 0;
    int y2Column = 0;
    bool getDataFromFile = false; // the editor has a row for reading values from a file or pasting them
    bool okCancelButtons = false;
    bool invertedXAxis = false;
    bool invertedYAxis = false;

    bool operator==(const ChartOptions&) const = default;
};

// One column. Only the fields of its kind are used.
struct ColumnDef {
    ColumnKind kind = ColumnKind::Float;
    SharedLines headings; // heading lines, top line first
    bool visible = true;
    bool sameGroup = false;

    SharedLines names; // Enum: the choices, numbered from 1

    int intDefault = 0; // Int
    int minimum = INT_MIN;
    int maximum = INT_MAX;

    std::string unitsCode; // Float: units code such as "F/L^2"; empty for a plain number
    Real floatDefault = 0;
    bool topDepth = false; // Float: layer top, linked to the float column to its right (the layer bottom)

    std::vector<std::string> templates; // Table: template table names, one per choice of column 0

    std::string textDefault; // String
    Real minWidth = 1.0;     // String: minimum width in inches

    static ColumnDef Enum(std::vector<std::string> headings, std::vector<std::string> names)
    {
        ColumnDef c;
        c.kind = ColumnKind::Enum;
        c.headings = std::move(headings);
        c.names = std::move(names);
        return c;
    }
    static ColumnDef Int(std::vector<std::string> headings, int defaultValue = 0, int minimum = INT_MIN,
                         int maximum = INT_MAX)
    {
        ColumnDef c;
        c.kind = ColumnKind::Int;
        c.headings = std::move(headings);
        c.intDefault = defaultValue;
        c.minimum = minimum;
        c.maximum = maximum;
        return c;
    }
    static ColumnDef Float(std::vector<std::string> headings, std::string unitsCode, Real defaultValue = 0,
                           bool topDepth = false)
    {
        ColumnDef c;
        c.kind = ColumnKind::Float;
        c.headings = std::move(headings);
        c.unitsCode = std::move(unitsCode);
        c.floatDefault = defaultValue;
        c.topDepth = topDepth;
        return c;
    }
    static ColumnDef Table(std::vector<std::string> headings, std::vector<std::string> templates)
    {
        ColumnDef c;
        c.kind = ColumnKind::Table;
        c.headings = std::move(headings);
        c.templates = std::move(templates);
        return c;
    }
    static ColumnDef String(std::vector<std::string> headings, std::string defaultText = {}, Real minWidth = 1.0)
    {
        ColumnDef c;
        c.kind = ColumnKind::String;
        c.headings = std::move(headings);
        c.textDefault = std::move(defaultText);
        c.minWidth = minWidth;
        return c;
    }

    // The same column, not shown in the editor (its values are kept).
    ColumnDef Hidden() const
    {
        ColumnDef c = *this;
        c.visible = false;
        return c;
    }
};

// One table.
struct TableDef {
    std::string name; // the table's own name, by which templates and the program refer to it
    GridFamily family = GridFamily::Plain;
    int identifier = -1; // number under which the table serves as a template; unique within its family
    std::string caption;
    std::string topLeft; // heading of the row-number column
    std::string comments;
    int minRows = 1;
    int maxRows = 0; // 0: no limit
    bool hardwiredButton = true;
    int rowGroup = 1;
    std::string helpPicture; // resource name of the picture shown under the grid; empty for none
    std::string helpPictureName; // what the picture shows, as a screen reader names it
    // Asked before a new choice in column 0 loses values entered in the row's nested table; "%d" the row
    // number. Empty: the table's general question.
    std::string typeChangeQuestion;
    ChartOptions chart;      // chart tables only
    std::vector<ColumnDef> columns;
};

// A definition the builder refuses; the message names the table and the fault.
class ETableDefinitionError : public std::runtime_error {
public:
    explicit ETableDefinitionError(const std::string& message) : std::runtime_error(message) {}
};

// The text padded with blanks on the right to `width` characters (a wider text is returned whole).
// Headings are padded to widen their columns.
inline std::string Pad(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}
