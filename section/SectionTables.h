#pragma once

#include "model/BarLayouts.h"
#include "model/SectionRec.h"

#include <optional>
#include <string>
#include <vector>

class InputTables;
class RebarCatalogue;
class TGridTable;

// The exchanges between the shown section and the tables its layouts and curves are edited in. Values
// stay in the data's unit system. Row r of a table is entry r + 1 of the section's arrays.

// The strand table of a family (0..6); a family outside that range takes the Grade 270 table.
const TGridTable& FamilyStrandTable(const InputTables& tables, int family);
TGridTable& FamilyStrandTable(InputTables& tables, int family);

// Steel's weight per length of a bar of the given area, in the bar table's units (pounds per inch for
// square inches, kilonewtons per metre for square millimetres).
Real BarUnitWeight(Real area, int units);

// Manual bars: the section's layout into the bar table, and the table back. Storing takes the area and
// diameter as the table holds them; reading looks the properties up by size and writes them into the
// table. Both drop empty rows (user-defined size, area 0), keeping a single row when that is all.
void ShowManualBarsInTable(const SectionRec& s, TGridTable& table);
void StoreManualBarLayout(TGridTable& table, SectionRec& s);
void ReadBarLayoutFromTable(TGridTable& table, SectionRec& s, const RebarCatalogue& rebars, int units);

// A generated bar layout (every bar of size barSize, the user's area for a user-defined size) into the
// bar table and the section's position and property arrays; the manual count is left alone.
void CopyAutoBarLayoutToTable(const std::vector<SectionPoint>& positions, int barSize, Real userArea,
                              const RebarCatalogue& rebars, int units, TGridTable& table, SectionRec& s);
// The same into the section's position and property arrays only; gives the number of bars taken.
int TakeAutoBarLayout(const std::vector<SectionPoint>& positions, int barSize, Real userArea, const RebarCatalogue& rebars,
                      int units, SectionRec& s);
// A generated layout kept as the manual bars when the layout turns manual: the manual count and sizes too.
void TakeAutoBarLayoutAsManual(const std::vector<SectionPoint>& positions, int barSize, Real userArea,
                               const RebarCatalogue& rebars, int units, SectionRec& s);

// A standard bar size (index above 0) brings the bar table's diameter, area and weight into the section,
// which the analysis reads; a user-defined size keeps the section's own.
void TakeStandardBarProperties(SectionRec& s, const RebarCatalogue& rebars, int units);

// Manual strands of the section's family, and generated strands of one size (the size item of the
// family) into a strand table. The generated layout touches no field of the section.
void ShowStrandLayoutInTable(const SectionRec& s, TGridTable& table);
void StoreStrandLayout(const TGridTable& table, SectionRec& s);
void CopyAutoStrandLayoutToTable(const std::vector<SectionPoint>& positions, int sizeItem, TGridTable& table);

// Micropile bars (at most 3) and the grout's stress-strain curve.
void ShowMicropileBarsInTable(const SectionRec& s, TGridTable& table);
void StoreMicropileBars(const TGridTable& table, SectionRec& s);
void ShowGroutCurveInTable(const SectionRec& s, TGridTable& table);
// A curve of fewer than 2 or more than 100 points is not taken: the section keeps its curve and the
// message says why.
std::optional<std::string> StoreGroutCurve(const TGridTable& table, SectionRec& s);

// The nonlinear bending curves, one nested table per axial thrust. Section 1 sets the thrusts of every
// section, so only its table may take more thrusts (up to the record's 100); the others keep their count.
void ShowNonlinearEIInTable(const SectionRec& s, int shownSection, TGridTable& table);
void ShowMomentCurvatureInTable(const SectionRec& s, int shownSection, TGridTable& table);
// The axial thrusts of the top section, which every section's nonlinear bending curves share: its count
// and values into another section, whose curves keep their points.
void TakeAxialThrusts(const SectionRec& top, SectionRec& s);
// An empty table changes nothing. More thrusts or points than the record holds are refused with the
// message and the section keeps its curves. Moment-curvature pairs also give EI = M / curvature (0 at
// zero curvature; a first point of 0 takes the second point's EI).
std::optional<std::string> StoreNonlinearEIFromTable(const TGridTable& table, SectionRec& s);
std::optional<std::string> StoreMomentCurvatureFromTable(const TGridTable& table, SectionRec& s);
