#pragma once

#include "app/AnalysisRunChecks.h"

#include <string>

// The LRFD load summary: the unfactored loads summed by load type, each load and resistance factor
// combination with its factored horizontal force, vertical force and moment, the table of factored
// totals and, for a battered pile, those totals turned into shear and axial forces. Computed from the
// input tables alone; lines end with CR LF.

// The factored loads of one combination: the sums over the 13 load types of factor times load.
struct FactoredLoads {
    Real horizontal = 0;
    Real vertical = 0;
    Real moment = 0;
};
FactoredLoads FactoredLoadsOf(const LrfdComboRow& combo, const std::vector<LrfdLoadRow>& loads);

// The shear and axial forces of horizontal and vertical forces on a pile battered by `batterDegrees`.
struct BatteredLoads {
    Real shear = 0;
    Real axial = 0;
};
BatteredLoads BatteredLoadsOf(const FactoredLoads& loads, Real batterDegrees);

// The report text. Numbers of the first two sections use the user's decimal separator with thousands
// separators; the tables use '.'. Load rows of a type outside 1 to 13 take part in no sum.
std::string LrfdSummaryReportText(const std::vector<LrfdLoadRow>& loads, const std::vector<LrfdComboRow>& combos,
                                  Real batterDegrees);

// The report's file: the input file's name with ".LRFD_Summary_Report".
std::string LrfdSummaryReportName(const std::string& inputFile);
