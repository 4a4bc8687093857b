/*
 * Converts lateral load test levels between three forms: the dialog's table with its nested
 * profile tables, a list of LoadTestLevel records, and the text of a data file. Saving goes from
 * table to levels to text, and loading goes back the same way, with unit conversion done while
 * parsing. The file has a fixed order: unit system, number of levels, then for each level its
 * deflection and shear, its moment profile and its deflection profile. Writer and parser must keep
 * that order alike, since values are recognised by position alone.
 */
#include "app/LoadTestDataFile.h"

#include "app/DataFileLines.h"
#include "components/grid/GridTable.h"
#include "model/InputFileText.h"
#include "model/InputTableRows.h"
#include "model/ProgramData.h"

namespace {


// Multipliers from the file's units to the program's. Small lengths are deflections, in inches or
// metres, and depth is in feet or metres, so the two need separate factors. The default of 1
// leaves values as they are when both systems agree.
struct Factors {
    Real force = 1;
    Real smallLength = 1;
    Real moment = 1;
    Real depth = 1;
};

std::vector<LoadTestProfilePoint> ProfileOf(const TGridTable* nested)
{
    std::vector<LoadTestProfilePoint> points;
    for (const TablePoint& point : PointsOf(nested))
        points.push_back({point.x, point.y});
    return points;
}

// Does nothing without a nested table. Otherwise it sets the row count before the cells, so the
// table matches the new profile and keeps no rows of a longer earlier one.
void StoreProfile(const std::vector<LoadTestProfilePoint>& points, TGridTable* nested)
{
    if (!nested)
        return;
    // A profile too short to draw a line is stored as a single zero row, the table's form of "no
    // data".
    if (points.size() < 2) {
        nested->SetRowCount(1);
        nested->SetFloatValue(PointXColumn, 0, 0);
        nested->SetFloatValue(PointYColumn, 0, 0);
        return;
    }
    nested->SetRowCount(static_cast<int>(points.size()));
    for (int r = 0; r < nested->RowCount(); ++r) {
        nested->SetFloatValue(PointXColumn, r, points[static_cast<std::size_t>(r)].depth);
        nested->SetFloatValue(PointYColumn, r, points[static_cast<std::size_t>(r)].value);
    }
}

// The input file's long reals, so both files write a number alike.
std::string Pair(Real a, Real b) { return LongReal(a) + " " + LongReal(b); }

// A profile of fewer than 2 points is written as a count of 0 with the words in `none`, which
// ReadProfile takes back as an empty profile. Otherwise the count comes first, then one line per
// point with depth before value. The text after each colon is for the human reader and carries the
// units.
void WriteProfile(std::string& text, const std::vector<LoadTestProfilePoint>& points, int level, const char* none,
                  const std::string& pointWords, const std::string& valueWords)
{
    const std::string index = std::to_string(level);
    if (points.size() < 2) {
        text += std::string("0  : ") + none + "\r\n";
        return;
    }
    text += std::to_string(points.size()) + "  : number of M vs. X values for Load " + index + "\r\n";
    for (std::size_t j = 0; j < points.size(); ++j) {
        const std::string n = std::to_string(j + 1);
        text += Pair(points[j].depth, points[j].value) + "  : X(" + n + ")" + pointWords + n + ")" + valueWords +
                "\r\n";
    }
}

// Checks a count before anything is read by it, so a damaged file cannot ask for more rows than
// the tables take. The limit itself is allowed: 50 levels pass, 51 fail.
int Count(DataFileLines& lines, int limit, const char* what)
{
    const int count = lines.Integer();
    if (count < 0 || count > limit)
        lines.Fail("the number of " + std::string(what) + " must be between 0 and " + std::to_string(limit));
    return count;
}

std::vector<LoadTestProfilePoint> ReadProfile(DataFileLines& lines, int limit, const char* what, Real depthFactor,
                                              Real valueFactor)
{
    const int count = Count(lines, limit, what);
    std::vector<LoadTestProfilePoint> points;
    // The lines of a one-point profile are read even though the point is dropped below. Skipping
    // them would make the next profile or level start on the wrong line.
    for (int j = 0; j < count; ++j) {
        const std::vector<Real> pair = lines.Numbers(2);
        points.push_back({pair[0] * depthFactor, pair[1] * valueFactor});
    }
    if (points.size() < 2)
        points.clear();
    return points;
}

} // namespace

std::vector<LoadTestLevel> LoadTestLevelsOf(const TGridTable& table)
{
    std::vector<LoadTestLevel> levels;
    // The brace order follows LoadTestLevel: deflection, shear, moments, deflections.
    for (const LoadTestRow& row : LoadTestRows(table))
        levels.push_back({row.deflection, row.shear, ProfileOf(row.momentVsDepth), ProfileOf(row.deflectionVsDepth)});
    return levels;
}

// Values are written unconverted. The unit number on the first line tells a later reader what they
// are, so engrUnits must be the system the levels are already in.
std::string LoadTestDataFileText(const std::vector<LoadTestLevel>& levels, int engrUnits)
{
    const bool uscs = engrUnits == USCSUnits;
    std::string text = uscs ? "1  : US Customary Units\r\n" : "2  : SI Units\r\n";
    text += std::to_string(levels.size()) + "  : number of shear loads\r\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LoadTestLevel& level = levels[i];
        const std::string n = std::to_string(i + 1);
        text += Pair(level.deflection, level.shear) + "  : y(" + n + "), V(" + n + ")\r\n";
        WriteProfile(text, level.moments, static_cast<int>(i + 1), "No bending moment data",
                     uscs ? " ft, M(" : " m, M(", uscs ? " in-lbs" : " kN-m");
        WriteProfile(text, level.deflections, static_cast<int>(i + 1), "No lateral deflection data",
                     uscs ? " ft, y(" : "m, y(", uscs ? " inch" : " m");
    }
    return text;
}

std::vector<LoadTestLevel> ParseLoadTestDataFile(std::string_view text, int engrUnits)
{
    DataFileLines lines(text, "load test data file");
    const int fileUnits = lines.Integer();
    if (fileUnits != USCSUnits && fileUnits != SIUnits)
        lines.Fail("the unit system must be 1 (US customary units) or 2 (SI units)");
    Factors f;
    // The factors are given in the order force, small length, moment, depth. With an SI file and a
    // US customary program, a deflection of 0.01 m becomes 0.01 * 39.37 = 0.3937 inch; the second
    // set holds the inverse conversions.
    if (fileUnits != engrUnits && engrUnits == USCSUnits)
        f = {224.808943L, 39.370078740157480313L, 8850.745787401575L, 3.2808398950131233596L};
    else if (fileUnits != engrUnits && engrUnits == SIUnits)
        f = {0.004448221617233438974L, 0.0254L, 0.000112984829077729347L, 0.3048L};

    const int count = Count(lines, MaxLoadTestLevels, "shear loads");
    std::vector<LoadTestLevel> levels;
    for (int i = 0; i < count; ++i) {
        LoadTestLevel level;
        const std::vector<Real> load = lines.Numbers(2);
        level.deflection = load[0] * f.smallLength;
        level.shear = load[1] * f.force;
        // Moments must be read before deflections, as they stand in the file. Both use the depth
        // factor for their first column, but the second column differs: moment here, small length
        // for deflections.
        level.moments = ReadProfile(lines, MaxLoadTestMoments, "bending moment values", f.depth, f.moment);
        level.deflections = ReadProfile(lines, MaxLoadTestDeflections, "lateral deflection values", f.depth,
                                        f.smallLength);
        levels.push_back(std::move(level));
    }
    return levels;
}

void StoreLoadTestLevels(const std::vector<LoadTestLevel>& levels, TGridTable& table, TProgramData& data)
{
    table.SetRowCount(static_cast<int>(levels.size()));
    for (int r = 0; r < table.RowCount(); ++r) {
        const LoadTestLevel& level = levels[static_cast<std::size_t>(r)];
        table.SetFloatValue(LoadTestColumn::Deflection, r, level.deflection);
        table.SetFloatValue(LoadTestColumn::Shear, r, level.shear);
        StoreProfile(level.moments, table.GetDataValue(LoadTestColumn::MomentVsDepth, r));
        StoreProfile(level.deflections, table.GetDataValue(LoadTestColumn::DeflectionVsDepth, r));
        // The same limit of 2 points as in StoreProfile, so the zero row put in for a missing
        // profile does not count as data.
        if (level.moments.size() >= 2)
            data.b_InputLoadTestMomentVsDepthData = true;
        if (level.deflections.size() >= 2)
            data.b_InputLoadTestDeflectionVsDepthData = true;
    }
}
