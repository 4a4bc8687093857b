#pragma once

#include "results/ResultChartBuilders.h"

#include <array>
#include <optional>
#include <vector>

// The summary of a run: six small charts whose kinds follow from the analysis, and the summary twins of
// the presentation chart builders.

// The kinds of chart a slot of the summary shows.
namespace SummaryChart {
inline constexpr int Deflection = 1;
inline constexpr int Moment = 2;
inline constexpr int Shear = 3;
inline constexpr int TopDeflectionVsPileLength = 4;
inline constexpr int MomentVsCurvature = 5;
inline constexpr int MobilizedEI = 6;
inline constexpr int PYCurves = 7;
inline constexpr int HeadShearVsTopDeflection = 8;
inline constexpr int Buckling = 9;
inline constexpr int PushoverShear = 10;
inline constexpr int PushoverMoment = 11;
inline constexpr int SoilReaction = 12;
inline constexpr int EIVsMoment = 13;
inline constexpr int Interaction = 14;
inline constexpr int SoilMovementAndDeflection = 15;
inline constexpr int None = 16;
} // namespace SummaryChart
using SummarySlots = std::array<int, 6>;
inline constexpr SummarySlots EmptySummarySlots{SummaryChart::None, SummaryChart::None, SummaryChart::None,
                                                SummaryChart::None, SummaryChart::None, SummaryChart::None};

// Whether every section is elastic: types 11, 12 and 14 to 18, or no section at all.
bool AllSectionsElastic(const std::vector<int>& sectionTypes);

// The kinds of slots 1 to 6; nothing when no rule applies (the window then keeps what it shows).
std::optional<SummarySlots> SelectSummaryGraphs(const SummarySelection& selection);

// The summary chart of a kind other than `SummaryChart::None`: the presentation chart of its twin with its
// title and colours, pen 2, no markers, no load-test series, fixed captions and the legend only when
// `showAllLegends`.
ChartDescription BuildSummaryChart(int kind, const ChartSources& sources, bool showAllLegends);

// Whether "Show All Legends" leaves the chart's legend hidden all the same: a depth chart of a single
// result case, an interaction diagram of a single section.
bool SummaryLegendHidden(int kind, int numResultCases, int mcNumSections);
