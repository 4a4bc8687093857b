/*
 * Picks the six charts that sum up a run and builds them. SelectSummaryGraphs turns the analysis
 * flags into six chart kinds, with later rules overwriting the slots filled by earlier ones.
 * BuildSummaryChart then takes one kind: Twin fetches the presentation chart, or has the soil
 * movement chart assembled here, and adjusts captions, titles, ranges or series where the summary
 * differs. The common summary style goes on last, so it overrides whatever the builder set. No
 * state is kept between calls.
 */
#include "results/SummaryCharts.h"

#include "model/InputCodes.h"
#include "model/SectionTypes.h"
#include "results/ChartBuilderSupport.h"

#include <algorithm>

namespace {

// Captions that differ by unit system: US, then every other system.
std::string UsOr(int units, const std::string& us, const std::string& other) { return units == 1 ? us : other; }

void SetCaptions(ChartDescription& description, ChartAxisId vertical, const std::string& left, ChartAxisId horizontal,
                 const std::string& across)
{
    description.Axis(vertical).Caption = left;
    description.Axis(horizontal).Caption = across;
}

// Section series titled "... Thrust = 10.00 kips" in the summary whatever the unit labels are.
void SectionTitlesInKipsOrKN(ChartDescription& description, int units)
{
    // The leading space goes with the label, so "Thrust = 10.00 kN" is cut to "Thrust = 10.00"
    // before the unit is put back. A title that doesn't end in the label is left whole and still
    // gets the unit.
    const std::string force = " " + UnitLabelsFor(units).Force;
    for (ChartSeries& series : description.Series) {
        if (series.Title.ends_with(force))
            series.Title.resize(series.Title.size() - force.size());
        series.Title += units == 1 ? " kips" : " kN";
    }
}

// Deflections come first, one series per result case, then the soil movement tables, all against
// the top axis. Depth is the vertical value throughout.
ChartDescription SoilMovementAndDeflection(const ChartSources& sources)
{
    const ResultInputs& inputs = sources.inputs;
    const int units = inputs.Units;
    ChartDescription description = NewChart("Soil Movement and Pile Deflection vs. Depth");
    // Inverted, so that depth grows downward from the pile head.
    ShowAxis(description, ChartAxisId::Left, UsOr(units, "Depth, ft", "Depth, m")).Inverted = true;
    ShowAxis(description, ChartAxisId::Top, UsOr(units, "Soil Movement and Pile Deflection, inches",
                                          "Soil Movement and Pile Deflection, m"));
    const ResultStore& store = sources.store;
    for (int k = 0; k < store.NumResultCases(); ++k) {
        // The position among the results is not the load case number: if the first stored result
        // has index 2, its series is titled "Loading Case 3".
        const int n = store.ResultCaseIndex[static_cast<std::size_t>(k)];
        ChartSeries& series = AddSeries(description, sources, "Loading Case " + std::to_string(n + 1), ChartAxisId::Top, k, k);
        for (const ResultStore::Node& node : store.ResultCase(k).Nodes)
            series.Add(static_cast<double>(node.Deflection), static_cast<double>(node.Depth));
    }
    // In unit system 2 the table's movements are a thousandth of the axis unit: 25 is plotted as
    // 0.025 under the caption in m. Other systems plot them as entered.
    const double divisor = units == 2 ? 1000.0 : 1.0;
    auto addTable = [&](const std::string& title, const ResultInputs::Table& table) {
        // Numbering continues after the series already present, so with three deflection series
        // the first table gets 3 and does not repeat the index of a deflection curve.
        const int index = static_cast<int>(description.Series.size());
        ChartSeries& series = AddSeries(description, sources, title, ChartAxisId::Top, index, index);
        series.Marker = ChartMarker::Rectangle;
        // The table's x is depth and its y is movement, so the two swap places to match the
        // deflection curves.
        for (const auto& row : table)
            series.Add(static_cast<double>(row.y) / divisor, static_cast<double>(row.x));
    };
    // A single movement wins if both flags are set; the profiles by load case are then not drawn.
    if (inputs.b_ComputeUsingOneSoilMovement) {
        addTable("Soil Movement", inputs.SoilMovement);
    } else if (inputs.b_ComputeUsingMultipleSoilMovements) {
        for (int k = 0; k < store.NumResultCases(); ++k) {
            // Profiles are looked up by load case number, not by result position, so a movement
            // stays with its own case when some cases have no results. A case beyond the list, or
            // a profile with fewer than two rows, adds no series.
            const auto n = static_cast<std::size_t>(store.ResultCaseIndex[static_cast<std::size_t>(k)]);
            if (n < inputs.SoilMovementProfiles.size() && inputs.SoilMovementProfiles[n].size() > 1)
                addTable("Soil Movement, Load Case " + std::to_string(n + 1), inputs.SoilMovementProfiles[n]);
        }
    }
    return description;
}

// Starts from the presentation builder's chart and changes only what differs in the summary.
// Captions set here replace the builder's, so they stay fixed whatever unit labels are in use.
ChartDescription Twin(int kind, const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    switch (kind) {
    case SummaryChart::Deflection: {
        ChartDescription description = PlotDeflectionVsDepth(sources);
        SetCaptions(description, ChartAxisId::Left, UsOr(units, "Depth, ft", "Depth, m"), ChartAxisId::Top,
                    UsOr(units, "Deflection, inches", "Deflection, m"));
        return description;
    }
    case SummaryChart::Moment: {
        ChartDescription description = PlotMomentVsDepth(sources);
        // Keeps at most one series per result case, counted from the front: five series with three
        // cases leave three. The minimum matters because resize would otherwise add blank series
        // when the builder returned fewer. This relies on the builder putting the result curves
        // first.
        description.Series.resize(static_cast<std::size_t>(std::min<int>(sources.store.NumResultCases(),
                                                                  static_cast<int>(description.Series.size()))));
        description.Title = "Bending Moment vs. Depth";
        return description;
    }
    case SummaryChart::Shear: {
        ChartDescription description = PlotShearVsDepth(sources);
        description.Title = "Shear Force vs. Depth";
        return description;
    }
    case SummaryChart::TopDeflectionVsPileLength: {
        ChartDescription description = PlotTopDeflectionVsPileLength(sources);
        // The length caption names a unit only for systems 1 and 2, whereas UsOr gives every
        // system but 1 the metric caption.
        SetCaptions(description, ChartAxisId::Left, UsOr(units, "Top Deflection, inches", "Top Deflection, m"),
                    ChartAxisId::Bottom,
                    units == 1 ? "Pile Length, ft" : (units == 2 ? "Pile Length, m" : "Pile Length"));
        ChartAxis& left = description.Axis(ChartAxisId::Left);
        // The automatic minimum has to be off for the fixed zero to hold.
        left.AutoMinimum = false;
        left.Minimum = 0;
        left.LabelFormat = "###,##0.####";
        return description;
    }
    case SummaryChart::MomentVsCurvature: {
        ChartDescription description = PlotMomentVsCurvature(sources, 0);
        description.Title = "Moment vs. Curvature - All Sections";
        SectionTitlesInKipsOrKN(description, units);
        return description;
    }
    case SummaryChart::MobilizedEI: {
        ChartDescription description = PlotMobilizedEIVsDepth(sources);
        description.Title = "Mobilized EI vs. Depth";
        ChartAxis& left = description.Axis(ChartAxisId::Left);
        left.AutoMinimum = false;
        left.Minimum = 0;
        return description;
    }
    case SummaryChart::PYCurves: {
        ChartDescription description = PlotPYCurves(sources);
        SetCaptions(description, ChartAxisId::Left, UsOr(units, "Load Intensity p, lbs/inch", "Load Intensity p, kN/m"),
                    ChartAxisId::Bottom, UsOr(units, "Lateral Deflection y, inches", "Lateral Deflection y, m"));
        return description;
    }
    case SummaryChart::HeadShearVsTopDeflection: {
        ChartDescription description = PlotShearVsTopDeflection(sources);
        // Only the first curve is shown; the minimum keeps an empty chart empty instead of adding
        // a blank series.
        description.Series.resize(std::min<std::size_t>(1, description.Series.size()));
        for (ChartAxis& axis : description.Axes)
            axis.AutoMinimum = true; // no zero floor in the summary
        SetCaptions(description, ChartAxisId::Left, UsOr(units, "Shear Force, kips", "Shear Force, kN"), ChartAxisId::Bottom,
                    UsOr(units, "Top Deflection, inches", "Top Deflection, m"));
        return description;
    }
    case SummaryChart::Buckling: {
        ChartDescription description = PlotPileBuckling(sources);
        SetCaptions(description, ChartAxisId::Left,
                    units == 1 ? "Axial Thrust Load, lbs" : (units == 2 ? "Axial Thrust Load, kN" : "Axial Thrust Load"),
                    ChartAxisId::Bottom,
                    units == 1 ? "Top Deflection, inches" : (units == 2 ? "Top Deflection, m" : "Top Deflection"));
        return description;
    }
    case SummaryChart::PushoverShear: {
        ChartDescription description = PlotPushoverShear(sources);
        // The summary plots the shear as stored: pounds in US units.
        if (units == 1)
            for (ChartSeries& series : description.Series)
                for (ChartPoint& point : series.Points)
                    point.y *= 1000.0;
        description.Title = "Pushover Shear Force vs. Top Deflection";
        SetCaptions(description, ChartAxisId::Left, UsOr(units, "Shear Force, lbs", "Shear Force, kN"), ChartAxisId::Bottom,
                    UsOr(units, "Top Deflection, inches", "Top Deflection, m"));
        return description;
    }
    // Taken just as the builder returns it, title and captions included.
    case SummaryChart::PushoverMoment: return PlotPushoverMoment(sources);
    case SummaryChart::SoilReaction: {
        ChartDescription description = PlotSoilReactionVsDepth(sources);
        SetCaptions(description, ChartAxisId::Left, units == 1 ? "Depth, ft" : (units == 2 ? "Depth, m" : "Depth"),
                    ChartAxisId::Top,
                    units == 1 ? "Mobilized Soil Reaction, p, lbs/inch"
                               : (units == 2 ? "Mobilized Soil Reaction, p, kN/m" : "Mobilized Soil Reaction, p"));
        return description;
    }
    case SummaryChart::EIVsMoment: {
        ChartDescription description = PlotEIVsMoment(sources, 0);
        description.Subtitle.clear();
        SetCaptions(description, ChartAxisId::Left, UsOr(units, "EI, kips-in.²", "EI, kN-m²"), ChartAxisId::Bottom,
                    UsOr(units, "Bending Moment, in-kips", "Bending Moment, kN-m"));
        SectionTitlesInKipsOrKN(description, units);
        return description;
    }
    case SummaryChart::Interaction: {
        ChartDescription description = PlotUnfactoredInteraction(sources);
        SetCaptions(description, ChartAxisId::Left,
                    UsOr(units, "Unfactored Axial Thrust Force, kips", "Unfactored Axial Thrust Force, kN"),
                    ChartAxisId::Bottom, UsOr(units, "Unfactored Bending Moment, in-kips", "Unfactored Bending Moment, kN-m"));
        // The left axis takes its minimum from the data rather than from a fixed floor.
        description.Axis(ChartAxisId::Left).AutoMinimum = true;
        return description;
    }
    case SummaryChart::SoilMovementAndDeflection: {
        return SoilMovementAndDeflection(sources);
    }
    // SummaryChart::None and unknown kinds end here and give an empty description.
    default: return {};
    }
}

} // namespace

bool AllSectionsElastic(const std::vector<int>& sectionTypes)
{
    // A code that FindSectionType does not know counts as not elastic, so one unknown type makes
    // the answer false. An empty list gives true, as all_of does.
    return std::all_of(sectionTypes.begin(), sectionTypes.end(), [](int code) {
        const SectionTypeInfo* type = FindSectionType(code);
        return type && type->summaryWithoutCurvature;
    });
}

// The order of the rules is their priority: lateral analysis without LRFD, then LRFD, then section
// EI only, which replaces the whole set. Within the lateral rules a later assignment to a slot
// wins, so moving a line changes the charts shown. For example, an elastic lateral run with
// buckling and printed p-y curves, and no movement, pushover or top deflection against length,
// ends as Deflection, Moment, None, SoilReaction, Shear, PYCurves.
std::optional<SummarySlots> SelectSummaryGraphs(const SummarySelection& s)
{
    std::optional<SummarySlots> chosen;
    // Takes slot numbers 1 to 6 and writes through the optional, so start() must have run before
    // the first use.
    auto slot = [&](int number) -> int& { return (*chosen)[static_cast<std::size_t>(number - 1)]; };
    auto start = [&] { chosen = EmptySummarySlots; };
    if (!s.useLRFD && s.analysisType == AnalysisType::Lateral) {
        start();
        slot(1) = SummaryChart::Deflection;
        slot(2) = SummaryChart::Moment;
        slot(5) = SummaryChart::Shear;
        const bool movement = s.oneSoilMovement || s.multipleSoilMovements;
        if (movement)
            slot(3) = SummaryChart::SoilMovementAndDeflection;
        if (!s.allSectionsElastic) {
            // Without soil movement the two section charts take slots 3 and 4. With it slot 3 is
            // occupied, so they move to 4 and 6.
            if (slot(3) == SummaryChart::None) {
                slot(3) = SummaryChart::MomentVsCurvature;
                slot(4) = SummaryChart::MobilizedEI;
            } else {
                slot(4) = SummaryChart::MomentVsCurvature;
                slot(6) = SummaryChart::MobilizedEI;
            }
        }
        // Pushover replaces whatever slots 3 and 4 hold, including the chart for multiple
        // movements. A run with one soil movement keeps its own charts there instead.
        if (s.pushover && !s.oneSoilMovement) {
            slot(3) = SummaryChart::PushoverShear;
            slot(4) = SummaryChart::PushoverMoment;
        }
        if (s.anyLoadCaseComputesTopYvsL)
            slot(6) = SummaryChart::TopDeflectionVsPileLength;
        // Comes after the length chart, so buckling takes slot 6 when both apply.
        if (s.buckling)
            slot(6) = SummaryChart::Buckling;
        // Soil reaction only fills a gap: slot 4 if it is free, otherwise slot 6 if that is free.
        // The second test keeps it from appearing twice.
        if (slot(4) == SummaryChart::None)
            slot(4) = SummaryChart::SoilReaction;
        if (slot(6) == SummaryChart::None && slot(4) != SummaryChart::SoilReaction)
            slot(6) = SummaryChart::SoilReaction;
        // Overwrites slot 6 even when buckling or soil reaction is there; only the length chart
        // holds its place against the p-y curves.
        if (s.printPYCurves && !s.anyLoadCaseComputesTopYvsL)
            slot(6) = SummaryChart::PYCurves;
    }
    // Movement, pushover and buckling flags play no part under LRFD. With elastic sections slots 4
    // and 6 stay empty.
    if (s.useLRFD) {
        start();
        slot(1) = SummaryChart::Deflection;
        slot(2) = SummaryChart::Moment;
        slot(5) = SummaryChart::Shear;
        if (!s.allSectionsElastic) {
            slot(3) = SummaryChart::MobilizedEI;
            slot(4) = SummaryChart::MomentVsCurvature;
            slot(6) = s.printPYCurves ? SummaryChart::PYCurves : SummaryChart::EIVsMoment;
        } else {
            slot(3) = s.printPYCurves ? SummaryChart::PYCurves : SummaryChart::None;
        }
    }
    // Tested last and without regard to LRFD, so a section-only analysis gets this set in every
    // case.
    if (s.analysisType == AnalysisType::SectionEIOnly)
        chosen = SummarySlots{SummaryChart::MomentVsCurvature, SummaryChart::EIVsMoment, SummaryChart::None,
                              SummaryChart::None, SummaryChart::Interaction, SummaryChart::None};
    return chosen;
}

ChartDescription BuildSummaryChart(int kind, const ChartSources& sources, bool showAllLegends)
{
    ChartDescription description = Twin(kind, sources);
    for (ChartSeries& series : description.Series) {
        series.MarkersVisible = false;
        series.PenWidth = 2;
    }
    // These two kinds never show a legend, even when all legends are asked for.
    description.LegendVisible = showAllLegends && kind != SummaryChart::HeadShearVsTopDeflection &&
                                kind != SummaryChart::SoilMovementAndDeflection;
    description.TakesPresentationFonts = false;
    return description;
}

// Depth charts and the top deflection chart go by the number of result cases, the interaction
// diagram by the number of sections: five cases with one section still hide the interaction
// legend. Other kinds give false, including the two whose legend BuildSummaryChart itself turns
// off.
bool SummaryLegendHidden(int kind, int numResultCases, int mcNumSections)
{
    const bool depthChart = kind == SummaryChart::Deflection || kind == SummaryChart::Moment || kind == SummaryChart::Shear ||
                            kind == SummaryChart::TopDeflectionVsPileLength || kind == SummaryChart::MobilizedEI ||
                            kind == SummaryChart::SoilReaction;
    // The moment-curvature and EI charts draw a curve for every thrust level of a section: their legend
    // tells the levels apart even when there is one section.
    return (depthChart && numResultCases == 1) || (kind == SummaryChart::Interaction && mcNumSections == 1);
}
