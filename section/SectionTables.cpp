/*
 * Carries bars, strands, grout curves and nonlinear bending data between a section record and the
 * grid tables of the editor, in both directions. Table rows count from 0 and record slots from 1,
 * so row r belongs to slot r + 1 throughout. Manual bars, strands and micropile bars share the
 * same coordinate arrays in the record, so storing one kind overwrites the positions of the
 * others. Bar and strand counts are cut to the record's capacity, while grout and bending curves
 * that do not fit are refused with a message before the record is touched.
 */
#include "section/SectionTables.h"

#include "components/grid/GridTable.h"
#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "section/SectionScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr int UscsUnits = 1;

// Columns of the bar table.
namespace Bar = BarLayoutColumn;
// Columns of a thrust table and of its nested curves.
constexpr int ThrustColumn = 0;
// The cells of this column hold a nested table with the points of one thrust.
constexpr int CurveColumn = 1;

// The enumeration of a size column counts from 1: value 1 is the first name.
int SizeIndexOf(const TGridTable& table, int row)
{
    // For bars, index 0 means a size given by its area; for strands it is the first size of the
    // family, and -1, from a cell value of 0, means the size of the strand before.
    return table.GetIntValue(Bar::Size, row) - 1;
}

// Coordinates this close to 0 are rounding noise of the layout.
Real Clean(Real value)
{
    return std::fabs(value) < 1e-6L ? 0 : value;
}

// Coordinates do not count: a row with a position but neither a catalogue size nor an area is
// empty.
bool EmptyBarRow(const TGridTable& table, int row)
{
    return SizeIndexOf(table, row) == 0 && table.GetFloatValue(Bar::Area, row) == 0;
}

// Removes empty rows (a single row stays), then takes the rows into the section's manual bars.
void TakeManualBars(TGridTable& table, SectionRec& s)
{
    // Runs from the bottom up so that a deletion does not shift rows still to be visited. The row
    // count is tested again at each step: three empty rows lose rows 2 and 1, and row 0 stays.
    for (int row = table.RowCount() - 1; row >= 0 && table.RowCount() > 1; --row)
        if (EmptyBarRow(table, row))
            table.DeleteRowGroup(row);
    const int rows = std::min(table.RowCount(), MaxSectionBars);
    // The one row left may be the empty one, which stands for no bars. Its values are still copied
    // to slot 1, but the count of 0 keeps them out of use.
    s.i_ManualNumBars = rows == 1 && EmptyBarRow(table, 0) ? 0 : rows;
    for (int row = 0; row < rows; ++row) {
        const int j = row + 1;
        s.ia_ManualSectBarNdx[j] = SizeIndexOf(table, row);
        s.are_SectBarXc[j] = table.GetFloatValue(Bar::X, row);
        s.are_SectBarYc[j] = table.GetFloatValue(Bar::Y, row);
        s.are_SectBarArea[j] = table.GetFloatValue(Bar::Area, row);
        s.are_SectBarDiam[j] = table.GetFloatValue(Bar::Diameter, row);
    }
}

void SetRows(TGridTable& table, int rows)
{
    // The table may keep more rows than there is data for, as it does not go below its own
    // minimum.
    table.SetRowCount(std::max(rows, table.MinRows()));
}

void ShowCurves(const SectionRec& s, int shownSection, TGridTable& table, const NLEIGrid& second)
{
    const int thrusts = std::clamp(s.i_InpNLEI_Num_AxialThrusts, 0, MaxNLEIThrusts);
    // The first section may grow to the full number of thrusts. Any other section is held to the
    // thrusts it already has, with at least one row allowed.
    table.SetMaxRows(shownSection == 1 ? MaxNLEIThrusts : std::max(thrusts, 1));
    SetRows(table, thrusts);
    for (int t = 1; t <= thrusts; ++t) {
        table.SetFloatValue(ThrustColumn, t - 1, s.rd_InpNLEI_AxialThrust[t]);
        // A row without a nested table still shows its thrust, and its points are passed over.
        TGridTable* curve = table.GetDataValue(CurveColumn, t - 1);
        if (!curve)
            continue;
        const int points = std::clamp(s.i_InpNLEI_NumPointsPerThrust[t], 0, MaxNLEIPointsPerThrust);
        SetRows(*curve, points);
        for (int i = 1; i <= points; ++i) {
            // The grids are indexed by point first and thrust second, both from 1.
            curve->SetFloatValue(PointXColumn, i - 1, s.Sect_InpNLEI_Moment[i][t]);
            curve->SetFloatValue(PointYColumn, i - 1, second[i][t]);
        }
    }
}

// Checks a thrust table against the record's capacity before anything is taken.
std::optional<std::string> CurvesTooLarge(const TGridTable& table)
{
    if (table.RowCount() > MaxNLEIThrusts)
        return "A section holds at most " + std::to_string(MaxNLEIThrusts) +
               " axial thrusts of nonlinear bending data. The table has " + std::to_string(table.RowCount()) +
               " rows; the section keeps its data.";
    for (int row = 0; row < table.RowCount(); ++row)
        if (const TGridTable* curve = table.GetDataValue(CurveColumn, row); curve && curve->RowCount() > MaxNLEIPointsPerThrust)
            return "A nonlinear bending curve holds at most " + std::to_string(MaxNLEIPointsPerThrust) + " points. The curve of thrust " +
                   std::to_string(row + 1) + " has " + std::to_string(curve->RowCount()) + "; the section keeps its data.";
    return std::nullopt;
}

// Takes the thrusts and the curves: moments with EI, or moments with curvatures. False when the table is
// empty or refused (the message then says why).
bool TakeCurves(const TGridTable& table, SectionRec& s, bool curvatures, std::optional<std::string>& refused)
{
    // An empty table returns false with no message and leaves the record, flags included, as it
    // was.
    if (table.RowCount() == 0)
        return false;
    // The assignment is intended: it hands the message to the caller and tests whether there is
    // one. It has to come before the first write, so that a refused table changes nothing.
    if ((refused = CurvesTooLarge(table)))
        return false;
    // Just the chosen grid is filled. The flags set below record whether EI or curvature was
    // entered.
    NLEIGrid& second = curvatures ? s.Sect_InpNLEI_Curvature : s.Sect_InpNLEI_EI;
    s.b_InpNLEI_InputNonLinearEI = true;
    s.b_InpNLEI_InputMvsEI = !curvatures;
    s.b_InpNLEI_InputMvsCurv = curvatures;
    s.i_InpNLEI_Num_AxialThrusts = table.RowCount();
    for (int t = 1; t <= table.RowCount(); ++t) {
        s.rd_InpNLEI_AxialThrust[t] = table.GetFloatValue(ThrustColumn, t - 1);
        const TGridTable* curve = table.GetDataValue(CurveColumn, t - 1);
        // A thrust without a nested table is stored with 0 points, so its old points no longer
        // count.
        const int points = curve ? curve->RowCount() : 0;
        s.i_InpNLEI_NumPointsPerThrust[t] = points;
        for (int i = 1; i <= points; ++i) {
            s.Sect_InpNLEI_Moment[i][t] = curve->GetFloatValue(PointXColumn, i - 1);
            second[i][t] = curve->GetFloatValue(PointYColumn, i - 1);
        }
    }
    return true;
}

} // namespace

const TGridTable& FamilyStrandTable(const InputTables& tables, int family)
{
    // The position in this list is the family number, so reordering it would read and store
    // strands in the wrong table.
    const std::array<const TGridTable*, 7> byFamily = {&tables.PSLayout250ksi,    &tables.PSLayout270ksi,
                                                       &tables.PSLayout300ksi,    &tables.PSLayout145smooth,
                                                       &tables.PSLayout160smooth, &tables.PSLayoutDeformedBar,
                                                       &tables.PSWireGridTable};
    // A family outside the list reads the Grade 270 table, and is shown in the same one so that what the
    // user edits there is what is read back.
    constexpr std::size_t Grade270 = 1;
    return *byFamily[family >= 0 && family < 7 ? static_cast<std::size_t>(family) : Grade270];
}

TGridTable& FamilyStrandTable(InputTables& tables, int family)
{
    // The cast is sound because the table found belongs to the non-const tables passed in. Without
    // as_const the call would pick this same overload and never end.
    return const_cast<TGridTable&>(FamilyStrandTable(std::as_const(tables), family));
}

// Weight per unit of length from the cross-section area. An area of 1 in2 gives 0.2836 lb per
// inch; 500 mm2 gives 500 * 7.698e-5 = 0.0385 kN per metre. Any units code other than 1 is taken
// as SI.
Real BarUnitWeight(Real area, int units)
{
    // Steel weighs 490 lb/ft3 (0.2836 lb/in3), or 7850 kg/m3 under standard gravity (76.98 kN/m3).
    constexpr Real PoundsPerCubicInch = 490.0L / 1728;
    constexpr Real KilonewtonsPerMetrePerSquareMillimetre = 7850 * 9.80665L * 1e-9L;
    return area * (units == UscsUnits ? PoundsPerCubicInch : KilonewtonsPerMetrePerSquareMillimetre);
}

void ShowManualBarsInTable(const SectionRec& s, TGridTable& table)
{
    const int n = std::clamp(s.i_ManualNumBars, 0, MaxSectionBars);
    SetRows(table, n);
    for (int row = 0; row < n; ++row) {
        const int j = row + 1;
        // The size cell counts from 1, so index 0 is shown as value 1. TakeManualBars undoes the
        // shift through SizeIndexOf.
        table.SetIntValue(Bar::Size, row, s.ia_ManualSectBarNdx[j] + 1);
        table.SetFloatValue(Bar::X, row, s.are_SectBarXc[j]);
        table.SetFloatValue(Bar::Y, row, s.are_SectBarYc[j]);
        table.SetFloatValue(Bar::Area, row, s.are_SectBarArea[j]);
        table.SetFloatValue(Bar::Diameter, row, s.are_SectBarDiam[j]);
    }
    // Gives row 0 exactly the values that EmptyBarRow looks for, so that a row left from another
    // section is not read back as a bar.
    if (n == 0) {
        table.SetIntValue(Bar::Size, 0, 1);
        table.SetFloatValue(Bar::Area, 0, 0);
    }
}

void StoreManualBarLayout(TGridTable& table, SectionRec& s)
{
    // Takes areas and diameters as they stand in the table; ReadBarLayoutFromTable works them out
    // afresh first.
    TakeManualBars(table, s);
}

void ReadBarLayoutFromTable(TGridTable& table, SectionRec& s, const RebarCatalogue& rebars, int units)
{
    for (int row = 0; row < table.RowCount(); ++row) {
        // A catalogue size replaces the area in the row, while index 0 keeps the area and derives
        // the diameter from it. An empty row therefore keeps its area of 0 and is still recognised
        // as empty when the rows are taken below.
        const BarSize bar = ChosenBarSize(rebars, units, SizeIndexOf(table, row), table.GetFloatValue(Bar::Area, row));
        table.SetFloatValue(Bar::Area, row, bar.area);
        table.SetFloatValue(Bar::Diameter, row, bar.diameter);
        table.SetFloatValue(Bar::Weight, row, BarUnitWeight(bar.area, units));
    }
    TakeManualBars(table, s);
}

void CopyAutoBarLayoutToTable(const std::vector<SectionPoint>& positions, int barSize, Real userArea,
                              const RebarCatalogue& rebars, int units, TGridTable& table, SectionRec& s)
{
    // The record is filled first and the table then copied from it, so both hold the same rounded
    // positions. The count and sizes of the manual bars are not changed here.
    const int n = TakeAutoBarLayout(positions, barSize, userArea, rebars, units, s);
    SetRows(table, n);
    for (int row = 0; row < n; ++row) {
        const int j = row + 1;
        // An automatic size of -1 is shown like 0, as value 1, since the table has no entry for
        // it; size 5 becomes value 6.
        table.SetIntValue(Bar::Size, row, std::max(barSize, 0) + 1);
        table.SetFloatValue(Bar::X, row, s.are_SectBarXc[j]);
        table.SetFloatValue(Bar::Y, row, s.are_SectBarYc[j]);
        table.SetFloatValue(Bar::Area, row, s.are_SectBarArea[j]);
        table.SetFloatValue(Bar::Diameter, row, s.are_SectBarDiam[j]);
        table.SetFloatValue(Bar::Weight, row, BarUnitWeight(s.are_SectBarArea[j], units));
    }
}

int TakeAutoBarLayout(const std::vector<SectionPoint>& positions, int barSize, Real userArea, const RebarCatalogue& rebars,
                      int units, SectionRec& s)
{
    // Positions beyond the capacity of the record are dropped. The number taken is returned, not
    // stored, because the callers use it differently.
    const int n = std::min(static_cast<int>(positions.size()), MaxSectionBars);
    const BarSize bar = ChosenBarSize(rebars, units, barSize, userArea);
    for (int j = 1; j <= n; ++j) {
        s.are_SectBarXc[j] = Clean(positions[static_cast<std::size_t>(j - 1)].x);
        s.are_SectBarYc[j] = Clean(positions[static_cast<std::size_t>(j - 1)].y);
        s.are_SectBarDiam[j] = bar.diameter;
        s.are_SectBarArea[j] = bar.area;
    }
    return n;
}

void TakeAutoBarLayoutAsManual(const std::vector<SectionPoint>& positions, int barSize, Real userArea,
                               const RebarCatalogue& rebars, int units, SectionRec& s)
{
    s.i_ManualNumBars = TakeAutoBarLayout(positions, barSize, userArea, rebars, units, s);
    // Completes what the copy leaves out: with a count and a size index per slot, the generated
    // bars are read as manual ones.
    for (int j = 1; j <= s.i_ManualNumBars; ++j)
        s.ia_ManualSectBarNdx[j] = std::max(barSize, 0);
}

void TakeStandardBarProperties(SectionRec& s, const RebarCatalogue& rebars, int units)
{
    // A size of 0 or below has no catalogue entry, so the diameter, area and weight entered by the
    // user stay.
    if (s.i_SectBarSize <= 0)
        return;
    Real innerDiameter = 0;
    rebars.GetRebarProperties(units, s.i_SectBarSize, s.SectBarDiam, s.SectBarArea, s.SectBarWt, innerDiameter);
}

void ShowStrandLayoutInTable(const SectionRec& s, TGridTable& table)
{
    const int n = std::clamp(s.i_SectNumStrands, 0, MaxSectionBars);
    SetRows(table, n);
    for (int row = 0; row < n; ++row) {
        // A strand that takes the size of the one before it is stored as -1 and shown as 0, which
        // StoreStrandLayout turns back into -1.
        table.SetIntValue(Bar::Size, row, s.ia_StrandManualSizeIndexInFamily[row + 1] + 1);
        table.SetFloatValue(Bar::X, row, s.are_SectBarXc[row + 1]);
        table.SetFloatValue(Bar::Y, row, s.are_SectBarYc[row + 1]);
    }
}

void StoreStrandLayout(const TGridTable& table, SectionRec& s)
{
    // Rows are not filtered as they are for bars: each row up to the limit becomes a strand.
    const int n = std::min(table.RowCount(), MaxSectionBars);
    s.i_SectNumStrands = n;
    for (int row = 0; row < n; ++row) {
        s.ia_StrandManualSizeIndexInFamily[row + 1] = SizeIndexOf(table, row);
        s.are_SectBarXc[row + 1] = table.GetFloatValue(Bar::X, row);
        s.are_SectBarYc[row + 1] = table.GetFloatValue(Bar::Y, row);
    }
}

void CopyAutoStrandLayoutToTable(const std::vector<SectionPoint>& positions, int sizeItem, TGridTable& table)
{
    // Fills the table and leaves the record alone; StoreStrandLayout is what carries the rows
    // over. A table with no limit of its own, a maximum of 0, uses the record's.
    const int n = std::min(static_cast<int>(positions.size()), table.MaxRows() > 0 ? table.MaxRows() : MaxSectionBars);
    SetRows(table, n);
    for (int row = 0; row < n; ++row) {
        table.SetIntValue(Bar::Size, row, sizeItem + 1);
        table.SetFloatValue(Bar::X, row, Clean(positions[static_cast<std::size_t>(row)].x));
        table.SetFloatValue(Bar::Y, row, Clean(positions[static_cast<std::size_t>(row)].y));
    }
}

void ShowMicropileBarsInTable(const SectionRec& s, TGridTable& table)
{
    const int n = std::clamp(s.i_SectMPNumBars, 0, table.MaxRows() > 0 ? table.MaxRows() : MaxSectionBars);
    SetRows(table, n);
    for (int row = 0; row < n; ++row) {
        table.SetFloatValue(PointXColumn, row, s.are_SectBarXc[row + 1]);
        table.SetFloatValue(PointYColumn, row, s.are_SectBarYc[row + 1]);
    }
}

void StoreMicropileBars(const TGridTable& table, SectionRec& s)
{
    const int n = std::min(table.RowCount(), MaxSectionBars);
    s.i_SectMPNumBars = n;
    for (int row = 0; row < n; ++row) {
        s.are_SectBarXc[row + 1] = table.GetFloatValue(PointXColumn, row);
        s.are_SectBarYc[row + 1] = table.GetFloatValue(PointYColumn, row);
    }
}

void ShowGroutCurveInTable(const SectionRec& s, TGridTable& table)
{
    const int n = s.i_SectGroutSSpnts;
    // A stored count outside the range that StoreGroutCurve accepts is treated as no curve, which
    // also keeps the loop within the arrays.
    if (n < 2 || n > MaxGroutPoints) {
        SetRows(table, 0);
        return;
    }
    SetRows(table, n);
    for (int row = 0; row < n; ++row) {
        table.SetFloatValue(PointXColumn, row, s.SectGroutStrain[row + 1]);
        table.SetFloatValue(PointYColumn, row, s.SectGroutStress[row + 1]);
    }
}

std::optional<std::string> StoreGroutCurve(const TGridTable& table, SectionRec& s)
{
    // Checked before the count is written, so a refused table leaves the old curve whole.
    const int n = table.RowCount();
    if (n < 2 || n > MaxGroutPoints)
        return "The stress-strain curve of the grout takes 2 to " + std::to_string(MaxGroutPoints) + " points. The table has " +
               std::to_string(n) + "; the section keeps its curve.";
    s.i_SectGroutSSpnts = n;
    for (int row = 0; row < n; ++row) {
        s.SectGroutStrain[row + 1] = table.GetFloatValue(PointXColumn, row);
        s.SectGroutStress[row + 1] = table.GetFloatValue(PointYColumn, row);
    }
    return std::nullopt;
}

void ShowNonlinearEIInTable(const SectionRec& s, int shownSection, TGridTable& table)
{
    ShowCurves(s, shownSection, table, s.Sect_InpNLEI_EI);
}

void ShowMomentCurvatureInTable(const SectionRec& s, int shownSection, TGridTable& table)
{
    ShowCurves(s, shownSection, table, s.Sect_InpNLEI_Curvature);
}

void TakeAxialThrusts(const SectionRec& top, SectionRec& s)
{
    // Copies the thrust values alone. The curves of s stay and are paired with the new thrusts by
    // number.
    s.i_InpNLEI_Num_AxialThrusts = std::clamp(top.i_InpNLEI_Num_AxialThrusts, 0, MaxNLEIThrusts);
    for (int t = 1; t <= s.i_InpNLEI_Num_AxialThrusts; ++t)
        s.rd_InpNLEI_AxialThrust[t] = top.rd_InpNLEI_AxialThrust[t];
}

std::optional<std::string> StoreNonlinearEIFromTable(const TGridTable& table, SectionRec& s)
{
    std::optional<std::string> refused;
    // The result is not needed: an empty table and a successful store both return no message.
    TakeCurves(table, s, false, refused);
    return refused;
}

std::optional<std::string> StoreMomentCurvatureFromTable(const TGridTable& table, SectionRec& s)
{
    std::optional<std::string> refused;
    // Stops for an empty table as well as a refused one; the EI values below may be derived only
    // from curves just taken.
    if (!TakeCurves(table, s, true, refused))
        return refused;
    for (int t = 1; t <= s.i_InpNLEI_Num_AxialThrusts; ++t) {
        const int points = s.i_InpNLEI_NumPointsPerThrust[t];
        for (int i = 1; i <= points; ++i) {
            const Real kappa = s.Sect_InpNLEI_Curvature[i][t];
            // EI is moment over curvature, with 0 standing in where the curvature is 0 and the
            // division is impossible.
            s.Sect_InpNLEI_EI[i][t] = kappa == 0 ? 0 : s.Sect_InpNLEI_Moment[i][t] / kappa;
        }
        // Runs after the loop because it needs the second point's EI. Moments 0, 1000 and 1500 at
        // curvatures 0, 0.0001 and 0.0003 give EI of 0, 1e7 and 5e6, and the first then becomes
        // 1e7. A curve with a single point keeps its 0.
        if (points >= 2 && s.Sect_InpNLEI_EI[1][t] == 0)
            s.Sect_InpNLEI_EI[1][t] = s.Sect_InpNLEI_EI[2][t];
    }
    return std::nullopt;
}
