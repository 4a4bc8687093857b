#include "app/CustomRebarFile.h"

#include "app/DataFileLines.h"
#include "components/grid/GridTable.h"
#include "components/numbers/NumberText.h"
#include "components/StringUtils.h"
#include "model/UnitSystem.h"

#include <algorithm>

namespace {

constexpr int OuterColumn = 0;
constexpr int InnerColumn = 1;
constexpr int AreaColumn = 2;
constexpr int NameColumn = 3;
constexpr Real MetresPerInch = 0.0254L;
constexpr Real SquareMetresPerSquareInch = 0.00064516L;

std::string TrimmedName(const std::string& line)
{
    std::size_t first = 0, last = line.size();
    while (first < last && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t'))
        --last;
    return line.substr(first, std::min<std::size_t>(last - first, CustomRebarNameLength));
}

} // namespace

CustomRebarFile ParseCustomRebarFile(std::string_view text)
{
    DataFileLines lines(text, "custom bar sizes file");
    CustomRebarFile file;
    file.uscs = lines.Line() == "USCS";
    const int announced = lines.Integer();
    const int count = std::clamp(announced, 0, MaxCustomRebars);
    if (count != announced)
        file.notice = "The custom bar sizes file announces " + std::to_string(announced) + " bars; " +
                      std::to_string(count) + " were read (at most " + std::to_string(MaxCustomRebars) +
                      " bars can be defined).";
    for (int r = 0; r < count; ++r) {
        const std::vector<Real> numbers = lines.Numbers(3, true);
        file.bars.push_back({numbers[0], numbers[1], numbers[2], TrimmedName(lines.Line())});
    }
    return file;
}

std::string CustomRebarFileText(const TGridTable& table, int dataUnits)
{
    std::string text = dataUnits == USCSUnits ? "USCS" : "SI";
    text += "\r\n" + std::to_string(table.RowCount()) + "\r\n";
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int column : {OuterColumn, InnerColumn, AreaColumn})
            text += (column == OuterColumn ? "" : " ") + FormatGeneral(table.GetFloatValue(column, r), 15, '.');
        text += "\r\n" + table.GetStringValue(NameColumn, r) + "\r\n";
    }
    return text;
}

void FillCustomRebarTable(TGridTable& table, const CustomRebarFile& file, int dataUnits)
{
    const bool hasUnits = dataUnits == USCSUnits || dataUnits == SIUnits;
    // Inches to metres for SI data from a USCS file, metres to inches the other way round.
    auto convert = [&](Real value, Real factor) {
        if (file.uscs == (dataUnits == USCSUnits))
            return value;
        return file.uscs ? value * factor : value / factor;
    };
    table.SetRowCount(static_cast<int>(file.bars.size()));
    for (int r = 0; r < table.RowCount(); ++r) {
        const CustomRebarEntry& bar = file.bars[static_cast<std::size_t>(r)];
        table.SetStringValue(NameColumn, r, bar.name);
        if (!hasUnits)
            continue;
        table.SetFloatValue(OuterColumn, r, convert(bar.outerDiameter, MetresPerInch));
        table.SetFloatValue(InnerColumn, r, convert(bar.innerDiameter, MetresPerInch));
        table.SetFloatValue(AreaColumn, r, convert(bar.area, SquareMetresPerSquareInch));
    }
}

void LoadCustomBarsFromTable(const TGridTable& table, int dataUnits, RebarCatalogue& catalogue)
{
    std::vector<CustomRebarSize> rows;
    for (int r = 0; r < table.RowCount(); ++r)
        rows.push_back({table.GetFloatValue(OuterColumn, r), table.GetFloatValue(InnerColumn, r),
                        table.GetFloatValue(AreaColumn, r)});
    catalogue.LoadCustomBars(dataUnits, rows);
}
