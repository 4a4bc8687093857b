/*
 * Draws the results of each loading case along the pile, and the pile-head charts that sum the
 * cases up. Depth charts put the value on the top axis and the depth on an inverted left axis, and
 * most hand AddProfiles a small function that picks the value from a node. Measured load tests and
 * soil movements come from the inputs and are laid over or beside the computed curves, scaled by a
 * divisor where their units differ. Head charts use the bottom and left axes and read the load
 * summaries or the pile length rows. The zero floor, where used, comes last because it depends on
 * the points.
 */
#include "results/ChartBuilderSupport.h"

#include <functional>

namespace {

using Node = ResultStore::Node;

// Depth-profile set-up: depth downwards on the left axis, the profiles on the top axis.
ChartDescription DepthChart(const ChartSources& sources, const std::string& title, const std::string& caption)
{
    ChartDescription description = NewChart(title);
    const int units = sources.inputs.Units;
    ShowAxis(description, ChartAxisId::Left, ByUnits(units, "Depth, ft", "Depth, m", "Depth")).Inverted = true;
    ShowAxis(description, ChartAxisId::Top, caption);
    return description;
}

// One series per result case, titled by the case's position in the plot file.
void AddProfiles(ChartDescription& description, const ChartSources& sources, const std::function<double(const Node&)>& x,
                 int firstColour = 0)
{
    const ResultStore& store = sources.store;
    for (int k = 0; k < store.NumResultCases(); ++k) {
        // `k` counts the result cases and `n` is the place in the plot file. With indexes 0 and 2
        // stored, the second series is titled Loading Case 3 but takes its nodes through k = 1 and
        // its colour from k, so the two must not be swapped.
        const int n = store.ResultCaseIndex[static_cast<std::size_t>(k)];
        ChartSeries& series = AddSeries(description, sources, "Loading Case " + std::to_string(n + 1), ChartAxisId::Top,
                                        k + firstColour, k + firstColour);
        for (const Node& node : store.ResultCase(k).Nodes)
            series.Add(x(node), static_cast<double>(node.Depth));
    }
}

// The whole path of a plain depth chart: axes, then one curve per result case. Callers adjust the
// returned description afterwards, for instance the number format or the minimum of the top axis.
ChartDescription Profiles(const ChartSources& sources, const std::string& title, const std::string& caption,
                   const std::function<double(const Node&)>& x)
{
    ChartDescription description = DepthChart(sources, title, caption);
    AddProfiles(description, sources, x);
    return description;
}

// Points of a depth table (depth, value) as (value / divisor, depth).
void AddDepthTable(ChartSeries& series, const ResultInputs::Table& table, double divisor)
{
    // The columns change places, since depth is the first column of the table but the vertical
    // value of the chart, and only the value is divided: a row of 10 and 25 with divisor 1000 is
    // drawn at 0.025 across and 10 down.
    for (const auto& row : table)
        series.Add(static_cast<double>(row.y) / divisor, static_cast<double>(row.x));
}

bool OneSoilMovement(const ResultInputs& inputs) { return inputs.b_ComputeUsingOneSoilMovement; }

// The movement table of result case k: the profile of its load case.
const ResultInputs::Table* MovementProfile(const ChartSources& sources, int k)
{
    // Profiles are looked up by the place in the plot file, not by `k`, so a case without results
    // does not shift the later ones. The pointer refers into the inputs and is null when there is
    // no profile for that place; callers check it before use.
    const std::size_t n = static_cast<std::size_t>(sources.store.ResultCaseIndex[static_cast<std::size_t>(k)]);
    const auto& profiles = sources.inputs.SoilMovementProfiles;
    return n < profiles.size() ? &profiles[n] : nullptr;
}

// SI movements are divided by 1000 to fit an axis captioned in metres, so 25 is drawn at 0.025.
// Other units are drawn as entered.
double MovementDivisor(const ChartSources& sources) { return sources.inputs.Units == 2 ? 1000.0 : 1.0; }

// The length unit is appended directly to `caption`, so callers pass it with its closing comma and
// space.
ChartDescription SoilMovementChart(const ChartSources& sources, const std::string& title, const std::string& caption)
{
    ChartDescription description = NewChart(title);
    const PresentationUnitLabels labels = UnitLabelsFor(sources.inputs.Units);
    ShowAxis(description, ChartAxisId::Left, "Depth, " + labels.Depth).Inverted = true;
    ShowAxis(description, ChartAxisId::Top, caption + labels.Length);
    description.Axis(ChartAxisId::Bottom).Caption = " ";
    return description;
}

// Pile-head set-up: the series on the bottom axis, nothing inverted.
ChartDescription HeadChart(const std::string& title, const std::string& left, const std::string& bottom)
{
    ChartDescription description = NewChart(title);
    description.Axis(ChartAxisId::Top).Caption = " ";
    ShowAxis(description, ChartAxisId::Left, left);
    ShowAxis(description, ChartAxisId::Bottom, bottom);
    return description;
}

// The single series of the load summary charts: rectangles always shown, no title.
ChartSeries& SummarySeries(ChartDescription& description, const ChartSources& sources)
{
    // Called on a chart without series, so this becomes Series[0], which PlotShearVsTopDeflection
    // relies on to title it later. The markers are switched on after AddSeries, which would
    // otherwise leave them to the window's setting.
    ChartSeries& series = AddSeries(description, sources, "", ChartAxisId::Bottom, 0, 0);
    series.MarkersVisible = true;
    return series;
}

std::string MaximumMomentCaption(int units)
{
    return ByUnits(units, "Maximum Moment, in-kips", "Maximum Moment, kN-m", "Maximum Moment, F-L");
}

} // namespace

ChartDescription PlotDeflectionVsDepth(const ChartSources& sources)
{
    const PresentationUnitLabels labels = UnitLabelsFor(sources.inputs.Units);
    ChartDescription description = Profiles(sources, "Lateral Deflection vs. Depth", "Deflection, " + labels.Length,
                              [](const Node& node) { return static_cast<double>(node.Deflection); });
    description.Axis(ChartAxisId::Top).LabelFormat = "###,##0.####";
    return description;
}

ChartDescription PlotMomentVsDepth(const ChartSources& sources)
{
    const ResultInputs& inputs = sources.inputs;
    ChartDescription description = Profiles(sources, "Bending Moment vs. Depth",
                              ByUnits(inputs.Units, "Bending Moment, in-kips", "Bending Moment, kN-m", "Bending Moment, F-L"),
                              [](const Node& node) { return static_cast<double>(node.Moment); });
    // Both flags must be set before measured moments are drawn; otherwise the chart holds just the
    // computed profiles.
    if (!inputs.b_InputLoadTestData || !inputs.b_InputLoadTestMomentVsDepthData)
        return description;
    // Measured moments are in lb-in in US units, the chart in in-kips.
    const double divisor = inputs.Units == 1 ? 1000.0 : 1.0;
    for (std::size_t r = 0; r < inputs.LoadTests.size(); ++r) {
        const ResultInputs::Table& table = inputs.LoadTests[r].MomentVsDepth;
        // A table with fewer than two rows makes no line and is skipped. The title still uses the
        // row's own number, so skipping the first load leaves the next one titled Load 2.
        if (table.size() <= 1)
            continue;
        // Counting on from the computed profiles gives the measured curves indexes of their own:
        // after three result cases the first measured curve gets index 3.
        const int index = static_cast<int>(description.Series.size());
        ChartSeries& series = AddSeries(description, sources, "Load Test Data, Load " + std::to_string(r + 1), ChartAxisId::Top,
                                        index, index);
        // Measured curves are drawn without markers even when the window shows points, so this
        // must follow AddSeries, which applies that setting.
        series.MarkersVisible = false;
        AddDepthTable(series, table, divisor);
    }
    return description;
}

ChartDescription PlotShearVsDepth(const ChartSources& sources)
{
    return Profiles(sources, "Shear Force vs. Depth",
                    ByUnits(sources.inputs.Units, "Shear Force, kips", "Shear Force, kN", "Shear Force, F"),
                    [](const Node& node) { return static_cast<double>(node.Shear); });
}

// The node values are drawn as stored, without a divisor. The caption takes the small force unit,
// so in US units it reads lb per inch, while the shear chart is in kips.
ChartDescription PlotSoilReactionVsDepth(const ChartSources& sources)
{
    const PresentationUnitLabels labels = UnitLabelsFor(sources.inputs.Units);
    return Profiles(sources, "Mobilized Soil Reaction vs. Depth",
                    "Mobilized Soil Reaction, p, " + labels.SmallForce + "/" + labels.Length,
                    [](const Node& node) { return static_cast<double>(node.SoilReaction); });
}

ChartDescription PlotMobilizedEIVsDepth(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    // In US units the stored stiffness is in lb-in² and the axis in kip-in², so 30,000,000,000 is
    // drawn at 30,000,000. The lambda copies the divisor and does not depend on this variable
    // afterwards.
    const double divisor = units == 1 ? 1000.0 : 1.0;
    ChartDescription description = Profiles(sources, "Mobilized EI vs. Depth",
                              ByUnits(units, "Mobilized EI, kip-in²", "Mobilized EI, kN-m²", "Mobilized EI, F-L²"),
                              [divisor](const Node& node) { return static_cast<double>(node.EI) / divisor; });
    ChartAxis& top = description.Axis(ChartAxisId::Top);
    // Starting the axis at 0 keeps a small change of stiffness along the pile from looking like a
    // large one. Profiles has already set the caption, which these two lines leave alone.
    top.AutoMinimum = false;
    top.Minimum = 0;
    return description;
}

ChartDescription PlotCurvatureVsDepth(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    // In US units the moment is in in-kips and the stiffness in lb-in²: a thousand times their quotient is
    // the curvature in rad/in.
    const double factor = units == 1 ? 1000.0 : 1.0;
    // A node without mobilized EI has no curvature: the division gives no finite point and is left out.
    ChartDescription description = Profiles(
        sources, "Bending Curvature vs. Depth",
        ByUnits(units, "Bending Curvature, rad/inch", "Bending Curvature, rad/meter", "Bending Curvature, rad/L"),
        [factor](const Node& node) { return static_cast<double>(node.Moment) * factor / static_cast<double>(node.EI); });
    description.Axis(ChartAxisId::Top).LabelFormat = "###,###,###,##0.0##############";
    return description;
}

ChartDescription PlotSoilMovementVsDepth(const ChartSources& sources)
{
    ChartDescription description = SoilMovementChart(sources, "Soil Movement vs. Depth", "Soil Movement, ");
    // The series here have no titles, so a legend would show only empty entries.
    description.LegendVisible = false;
    const double divisor = MovementDivisor(sources);
    if (OneSoilMovement(sources.inputs)) {
        AddDepthTable(AddSeries(description, sources, "", ChartAxisId::Top, 0, 0), sources.inputs.SoilMovement, divisor);
        return description;
    }
    for (int k = 0; k < sources.store.NumResultCases(); ++k) {
        ChartSeries& series = AddSeries(description, sources, "", ChartAxisId::Top, k, k);
        // The series is added before the lookup, so a case without a profile leaves an empty
        // series. Colours depend on `k` and stay the same either way.
        if (const ResultInputs::Table* table = MovementProfile(sources, k))
            AddDepthTable(series, *table, divisor);
    }
    return description;
}

ChartDescription PlotSoilMovementAndDeflection(const ChartSources& sources)
{
    ChartDescription description = SoilMovementChart(sources, "Soil Movement and Pile Deflection vs. Depth",
                                       "Soil Movement and Pile Deflection, ");
    const double divisor = MovementDivisor(sources);
    const ResultStore& store = sources.store;
    // One movement for all cases gives a single series at index 0; otherwise each result case adds
    // its own, titled by its place in the plot file so that it can be matched with the deflection
    // of the same case.
    if (OneSoilMovement(sources.inputs)) {
        ChartSeries& series = AddSeries(description, sources, "Soil Movement", ChartAxisId::Top, 0, 0);
        AddDepthTable(series, sources.inputs.SoilMovement, divisor);
    } else {
        for (int k = 0; k < store.NumResultCases(); ++k) {
            const int n = store.ResultCaseIndex[static_cast<std::size_t>(k)];
            ChartSeries& series =
                AddSeries(description, sources, "Soil Movement, Loading Case " + std::to_string(n + 1), ChartAxisId::Top, k, k);
            if (const ResultInputs::Table* table = MovementProfile(sources, k))
                AddDepthTable(series, *table, divisor);
        }
    }
    // The deflections come after the movements and start at colour and marker index 1, which
    // leaves index 0 to the single soil movement. They are drawn as stored; only the movements are
    // divided.
    AddProfiles(description, sources, [](const Node& node) { return static_cast<double>(node.Deflection); }, 1);
    return description;
}

ChartDescription PlotTopDeflectionVsPileLength(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    const PresentationUnitLabels labels = UnitLabelsFor(units);
    ChartDescription description = HeadChart("Top Deflection vs. Pile Length", "Top Deflection, " + labels.Length,
                               ByUnits(units, "Pile Length, ft", "Pile Length, m", "Pile Length"));
    // The length axis starts at 0 while the deflection axis keeps its automatic range, because no
    // zero floor is applied to this chart.
    ChartAxis& bottom = description.Axis(ChartAxisId::Bottom);
    bottom.AutoMinimum = false;
    bottom.Minimum = 0;
    const ResultStore& store = sources.store;
    for (int k = 0; k < store.NumResultCases(); ++k) {
        const int n = store.ResultCaseIndex[static_cast<std::size_t>(k)];
        const ResultStore::LoadCase& loadCase = store.ResultCase(k);
        if (loadCase.YtopVsLCount <= 0)
            continue;
        // The colour follows the case's place among the result cases, so a case without rows leaves a gap.
        ChartSeries& series = AddSeries(description, sources, "Loading Case " + std::to_string(n + 1), ChartAxisId::Bottom, k,
                                        static_cast<int>(description.Series.size()));
        // Overrides the marker and visibility that AddSeries has just set: each case is drawn with
        // rectangles and told apart by colour.
        series.Marker = ChartMarker::Rectangle;
        series.MarkersVisible = true;
        // The stored count and the rows present can differ, so the smaller one bounds the loop: a
        // count of 10 with 8 rows reads 8 and stays inside the vector.
        const int rows = std::min<int>(loadCase.YtopVsLCount, static_cast<int>(loadCase.YtopRows.size()));
        for (int r = 0; r < rows; ++r)
            series.Add(static_cast<double>(loadCase.YtopRows[static_cast<std::size_t>(r)].Length),
                       static_cast<double>(loadCase.YtopRows[static_cast<std::size_t>(r)].Deflection));
    }
    return description;
}

ChartDescription PlotShearVsTopDeflection(const ChartSources& sources)
{
    const ResultInputs& inputs = sources.inputs;
    const PresentationUnitLabels labels = UnitLabelsFor(inputs.Units);
    ChartDescription description = HeadChart("Shear Force vs. Top Deflection", "Shear Force, " + labels.Force,
                               "Top Deflection, " + labels.Length);
    description.LegendVisible = false;
    // `computed` is filled completely before the measured series is added, since adding to
    // description.Series may move its elements. After that the first series is reached as
    // Series[0] and not through this reference.
    ChartSeries& computed = SummarySeries(description, sources);
    for (const auto& summary : sources.store.LoadSummaries)
        computed.Add(static_cast<double>(summary.TopDeflection), static_cast<double>(summary.Load));
    // One load test gives only a point, so at least two are needed for a line. The legend and the
    // title of the computed series come on only now, when there are two curves to tell apart.
    if (inputs.b_InputLoadTestData && inputs.LoadTests.size() > 1) {
        description.LegendVisible = true;
        description.Series[0].Title = "Computed by Kalno";
        ChartSeries& measured = AddSeries(description, sources, "Measured in Load Test", ChartAxisId::Bottom, 1, 1);
        measured.MarkersVisible = false;
        // Only the shear is converted: in US units a measured 25,000 is drawn at 25 on the axis in
        // kips, while the deflection is taken as entered.
        const double divisor = inputs.Units == 1 ? 1000.0 : 1.0;
        for (const auto& row : inputs.LoadTests)
            measured.Add(static_cast<double>(row.Deflection), static_cast<double>(row.Shear) / divisor);
    }
    ApplyZeroFloor(description);
    return description;
}

ChartDescription PlotMaxMomentVsTopShear(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    ChartDescription description = HeadChart("Maximum Moment vs. Top Shear", MaximumMomentCaption(units),
                               ByUnits(units, "Top Shear, kips", "Top Shear, kN", "Top Shear, F"));
    description.LegendVisible = false;
    // A fixed head's maximum moment is negative: the axes take in every value, and the zero floor starts
    // them at 0 only when no value is below it.
    ChartSeries& series = SummarySeries(description, sources);
    // Each load summary gives one point, joined in stored order, with the load across and the
    // maximum moment upwards.
    for (const auto& summary : sources.store.LoadSummaries)
        series.Add(static_cast<double>(summary.Load), static_cast<double>(summary.MaxMoment));
    ApplyZeroFloor(description);
    return description;
}

ChartDescription PlotMaxMomentVsTopDeflection(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    ChartDescription description = HeadChart("Maximum Moment vs. Top Deflection", MaximumMomentCaption(units),
                               "Top Deflection, " + UnitLabelsFor(units).Length);
    description.LegendVisible = false;
    ChartSeries& series = SummarySeries(description, sources);
    for (const auto& summary : sources.store.LoadSummaries)
        series.Add(static_cast<double>(summary.TopDeflection), static_cast<double>(summary.MaxMoment));
    // The floor is applied after the loop so that it sees every point; a negative moment or
    // deflection then keeps its axis open below 0.
    ApplyZeroFloor(description);
    return description;
}
