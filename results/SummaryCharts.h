#pragma once

#include "results/ResultChartBuilders.h"

#include <array>
#include <optional>
#include <vector>

class InputTables;
class TProgramData;

// The summary of a run: six small charts whose kinds follow from the analysis, and the summary twins of
// the presentation chart builders.

// Kinds of the six slots: 1 deflection, 2 moment, 3 shear, 4 top deflection vs. pile length, 5 moment vs.
// curvature, 6 mobilized EI, 7 p-y curves, 8 pile-head shear vs. top deflection, 9 buckling, 10 pushover
// shear, 11 pushover moment, 12 soil reaction, 13 EI vs. moment, 14 interaction diagram, 15 soil movement
// and deflection, 16 none.
inline constexpr int NoSummaryChart = 16;
using SummarySlots = std::array<int, 6>;

// What the choice of the six kinds depends on.
struct SummarySelection {
    bool useLRFD = false;
    int analysisType = 3;
    bool oneSoilMovement = false;
    bool multipleSoilMovements = false;
    bool pushover = false;
    bool buckling = false;
    bool printPYCurves = false;
    bool allSectionsElastic = true;
    bool anyLoadCaseComputesTopYvsL = false;
};
SummarySelection SummarySelectionOf(const TProgramData& data, const InputTables& tables);

// Whether every section is elastic: types 11, 12 and 14 to 18, or no section at all.
bool AllSectionsElastic(const std::vector<int>& sectionTypes);

// The kinds of slots 1 to 6; nothing when no rule applies (the window then keeps what it shows).
std::optional<SummarySlots> SelectSummaryGraphs(const SummarySelection& selection);

// The summary chart of a kind 1 to 15: the presentation chart of its twin with its title and colours,
// pen 2, no markers, no load-test series, fixed captions and the legend only when `showAllLegends`.
ChartDescription BuildSummaryChart(int kind, const ChartSources& sources, bool showAllLegends);

// Whether "Show All Legends" leaves the chart's legend hidden all the same: a depth chart of a single
// result case, an interaction diagram of a single section.
bool SummaryLegendHidden(int kind, int numResultCases, int mcNumSections);
