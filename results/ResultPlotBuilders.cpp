/*
 * Turns stored results and the copied input into the lines of the result plots. A builder sets the
 * line count, then the point count of a line, then writes the points, and finally compares the
 * number of lines with ActiveLineLimit. Some builders start by emptying their plot, while the load
 * test builders for deflection and moment append to the lines already there and so must run after
 * the computed lines are in place. The builders that return a PlotCommandResult report through it
 * whether to show the plot, in two cases with a message.
 */
#include "results/ResultPlotBuilders.h"

#include "components/numbers/NumberText.h"
#include "model/PyModels.h"
#include "platform/DecimalSeparator.h"
#include "results/ChartBuilderSupport.h"

#include <numeric>

namespace {

// Exactly 20 lines still leave LimitActive as it was; the 21st clears it.
constexpr int ActiveLineLimit = 20;

// Only ever clears the flag: a plot that later gets fewer lines does not have it set again here,
// so call this once the final line count is known.
void LimitLines(TGraphPlot& plot, int lineCount)
{
    if (lineCount > ActiveLineLimit)
        plot.LimitActive = false;
}

// Units 1 and 2 add a force unit; with any other value, such as 3 for no units, the name ends
// after the number.
std::string ThrustName(Real thrust, int dataUnits)
{
    std::string name = "Thrust = " + ThrustLevelText(thrust, 0);
    if (dataUnits == 1)
        name += " kips";
    else if (dataUnits == 2)
        name += " kN";
    return name;
}

// Chooses which pair of values FillLevelLine takes from a point, so both charts share the same
// loops.
enum class SectionCurve { EIvsMoment, MomentVsCurvature };

void FillLevelLine(TLine& line, const ResultStore::McLevel& level, SectionCurve curve)
{
    // The thrust is kept as a number beside the points, independent of the rounded or formatted
    // text in the line's name.
    line.value = level.Thrust;
    line.SetCount(static_cast<int>(level.Points.size()));
    for (int p = 0; p < line.Count(); ++p) {
        const auto& point = level.Points[static_cast<std::size_t>(p)];
        // Moment is the x value in the EI chart but the y value in the curvature chart.
        if (curve == SectionCurve::EIvsMoment)
            line.Data(p) = {point.Moment, point.EI};
        else
            line.Data(p) = {point.Curvature, point.Moment};
    }
}

void FillSectionPlot(const ResultStore& store, int s, TGraphPlot& plot, int dataUnits, SectionCurve curve)
{
    // The section index s counts from 0, and at() throws for an index outside the stored sections
    // instead of reading past them.
    const auto& levels = store.Mc.at(static_cast<std::size_t>(s)).Levels;
    plot.SetLineCount(static_cast<int>(levels.size()));
    LimitLines(plot, plot.LineCount());
    for (int t = 0; t < plot.LineCount(); ++t) {
        const auto& level = levels[static_cast<std::size_t>(t)];
        FillLevelLine(plot.Lines(t), level, curve);
        plot.Lines(t).SetLineName(ThrustName(level.Thrust, dataUnits));
    }
}

void FillAllSectionsPlot(const ResultStore& store, int count, TGraphPlot& plot, int dataUnits, SectionCurve curve)
{
    // The caller may ask for more sections than have results; the surplus is ignored, and a count
    // of 0 gives an empty plot.
    count = std::min(count, store.McNumSections());
    // The lines are counted before they are filled, so the plot gets its final size once.
    // McNumThrusts must agree with the size of Levels, because the second pass takes one line per
    // level.
    int lines = 0;
    for (int s = 0; s < count; ++s)
        lines += store.McNumThrusts(s);
    plot.SetLineCount(lines);
    LimitLines(plot, lines);
    int i = 0;
    for (int s = 0; s < count; ++s)
        for (const auto& level : store.Mc[static_cast<std::size_t>(s)].Levels) {
            // The index runs on across sections: with 3 levels in section 1 and 2 in section 2,
            // the plot has 5 lines and section 2 starts at index 3.
            TLine& line = plot.Lines(i++);
            FillLevelLine(line, level, curve);
            line.SetLineName("Section " + std::to_string(s + 1) + ", " + ThrustName(level.Thrust, dataUnits));
        }
}

// Points of a depth table (rows depth, value) as (value / divisor, depth / depthDivisor).
void SetDepthTablePoints(TLine& line, const ResultInputs::Table& table, Real divisor = 1, Real depthDivisor = 1)
{
    line.SetCount(static_cast<int>(table.size()));
    for (int j = 0; j < line.Count(); ++j) {
        const auto& row = table[static_cast<std::size_t>(j)];
        // The row's depth becomes the y value. With divisor 1 and depthDivisor 12, the row (120,
        // 500) is drawn at (500, 10); neither divisor may be 0.
        line.Data(j) = {row.y / divisor, row.x / depthDivisor};
    }
}

// Points of a table whose rows are already (x, y).
void SetTablePoints(TLine& line, const ResultInputs::Table& table)
{
    // Unlike depth tables, these rows keep their column order, as with p-y curves given as rows
    // (y, p).
    line.SetCount(static_cast<int>(table.size()));
    for (int j = 0; j < line.Count(); ++j)
        line.Data(j) = {table[static_cast<std::size_t>(j)].x, table[static_cast<std::size_t>(j)].y};
}

// A distributed-load line that ends above the pile tip is drawn down to the tip at zero intensity.
void SetDistributedLoadPoints(TLine& line, const ResultInputs::Table& table, Real totalLength)
{
    SetDepthTablePoints(line, table);
    // An empty table has no last row to extend from, and a table that reaches the tip or goes
    // below it is left as entered.
    if (table.empty() || !(totalLength > table.back().x))
        return;
    // The first added point repeats the last depth at zero so that the load drops in a step
    // instead of tapering to the tip. A table ending at depth 30 on a pile of length 50 gains (0,
    // 30) and (0, 50).
    int count = line.Count();
    line.SetCount(count + 2);
    line.Data(count) = {0, table.back().x};
    line.Data(count + 1) = {0, totalLength};
}

} // namespace

// An unknown code gives an empty text, which SetSoilLayerBands uses to detect a layer without a
// model name.
std::string SoilLayerShortName(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model ? model->shortName : "";
}

void SetSoilLayerBands(TGraphPlot& plot, const ResultInputs& inputs)
{
    // With layers switched off the plot's band data are left untouched, not cleared.
    if (!plot.ShowLayers)
        return;
    const auto& layers = inputs.SoilLayers;
    // A first layer that starts at or above the pile head, or an empty layer list, puts the top of
    // the bands at 0.
    plot.LayersTop = !layers.empty() && layers.front().Top > 0 ? layers.front().Top : 0;
    plot.SetLayerLineCount(static_cast<int>(layers.size()));
    plot.SetLayerCount(1);
    for (int j = 0; j < plot.LayerLineCount(); ++j) {
        const auto& layer = layers[static_cast<std::size_t>(j)];
        TLine& line = plot.LayerLines(j);
        std::string shortName = SoilLayerShortName(layer.Code);
        line.SetLineName(shortName.empty() ? "Layer " + std::to_string(j) : shortName);
        // A layer is stored as a single point, its model code as x and its bottom depth as y; 0
        // stands in for the code when the model is unknown. The layer's own top is not stored,
        // apart from that of the first layer in LayersTop.
        line.Data(0) = {shortName.empty() ? Real(0) : Real(layer.Code), layer.Bottom};
    }
}

void FillSectionEIvsMomentPlot(const ResultStore& store, int s, TGraphPlot& plot, int dataUnits)
{
    FillSectionPlot(store, s, plot, dataUnits, SectionCurve::EIvsMoment);
}

void FillSectionMomentCurvaturePlot(const ResultStore& store, int s, TGraphPlot& plot, int dataUnits)
{
    FillSectionPlot(store, s, plot, dataUnits, SectionCurve::MomentVsCurvature);
}

void FillAllSectionsEIvsMomentPlot(const ResultStore& store, int count, TGraphPlot& plot, int dataUnits)
{
    FillAllSectionsPlot(store, count, plot, dataUnits, SectionCurve::EIvsMoment);
}

void FillAllSectionsMomentCurvaturePlot(const ResultStore& store, int count, TGraphPlot& plot, int dataUnits)
{
    FillAllSectionsPlot(store, count, plot, dataUnits, SectionCurve::MomentVsCurvature);
}

// Draws moment capacity against thrust, one line per section and one point per thrust level; jsect
// 0 takes all sections, k only section k.
void LoadInteractionPlot(const ResultStore& store, int jsect, TGraphPlot& plot)
{
    plot.SetLineCount(0);
    plot.ShowLegend = true;
    // The plot has been emptied by now, so a section number out of range leaves it without lines
    // rather than with those of a former call.
    if (jsect < 0 || jsect > store.McNumSections())
        return;
    // Converts the section number to a start index and a count: jsect 3 gives first 2 and count 1,
    // and the line is named for section 3 again.
    int first = jsect == 0 ? 0 : jsect - 1;
    int count = jsect == 0 ? store.McNumSections() : 1;
    plot.SetLineCount(count);
    LimitLines(plot, count);
    for (int i = 0; i < count; ++i) {
        const auto& levels = store.Mc[static_cast<std::size_t>(first + i)].Levels;
        TLine& line = plot.Lines(i);
        line.SetCount(static_cast<int>(levels.size()));
        for (int t = 0; t < line.Count(); ++t)
            line.Data(t) = {levels[static_cast<std::size_t>(t)].MomentCapacity, levels[static_cast<std::size_t>(t)].Thrust};
        line.SetLineName("  Pile Section No. " + std::to_string(first + i + 1));
    }
}

void LoadFactoredInteractionPlot(const ResultStore& store, TGraphPlot& plot)
{
    // The first factor, 1.00, keeps the unfactored curve in the chart beside the reduced ones.
    static const Real factors[4] = {1.0L, 0.65L, 0.70L, 0.75L};
    plot.SetLineCount(0);
    plot.ShowLegend = true;
    plot.SetLineCount(4 * store.McNumSections());
    LimitLines(plot, plot.LineCount());
    for (int s = 0; s < store.McNumSections(); ++s) {
        const auto& levels = store.Mc[static_cast<std::size_t>(s)].Levels;
        for (int f = 0; f < 4; ++f) {
            TLine& line = plot.Lines(4 * s + f);
            line.SetCount(static_cast<int>(levels.size()));
            for (int t = 0; t < line.Count(); ++t) {
                const auto& level = levels[static_cast<std::size_t>(t)];
                // Moment and thrust are scaled alike, which moves a point along a straight line
                // through the origin: (1000, 200) becomes (650, 130) at 0.65.
                line.Data(t) = {level.MomentCapacity * factors[f], level.Thrust * factors[f]};
            }
            line.SetLineName("  Pile Section No. " + std::to_string(s + 1) + ", Rf =" +
                             FormatFixed(factors[f], 2, DecimalSeparator()));
        }
    }
}

void GeneratePlotInterAll(const ResultStore& store, ResultPlots& plots)
{
    LoadInteractionPlot(store, 0, plots.pltInter_All);
    // With a single section the combined plot already shows its curve, so the separate section
    // plots are not touched.
    if (store.McNumSections() >= 2) {
        TGraphPlot* const single[5] = {&plots.pltInter, &plots.pltInter2, &plots.pltInter3, &plots.pltInter4,
                                       &plots.pltInter5};
        // There are five separate plots; sections from the sixth on appear only in the combined
        // and factored plots.
        for (int k = 1; k <= std::min(store.McNumSections(), 5); ++k)
            LoadInteractionPlot(store, k, *single[k - 1]);
    }
    LoadFactoredInteractionPlot(store, plots.pltInter_Factored);
}

// Needs only the input, so ReadPlotData can call it before the plot file is read and the curves
// remain when that reading fails.
void GeneratePlotUserInputpyCurves(ResultPlots& plots, const ResultInputs& inputs)
{
    TGraphPlot& plot = plots.plt_User_py_Curves;
    plot.SetLineCount(0);
    plot.SetUnits(inputs.Units);
    for (std::size_t n = 0; n < inputs.SoilLayers.size(); ++n) {
        const auto& layer = inputs.SoilLayers[n];
        if (UserCurveColumn(layer.Code) < 0)
            continue;
        // The number counts every soil layer, including those skipped above: user curves in layers
        // 1 and 3 are named Layer 1 and Layer 3.
        std::string layerName = "Layer " + std::to_string(n + 1);
        TLine& upper = plot.AddLine();
        upper.SetLineName(layerName + ", Upper p-y Curve   ");
        SetTablePoints(upper, layer.UpperPy);
        TLine& lower = plot.AddLine();
        lower.SetLineName(layerName + ", Lower p-y Curve   ");
        SetTablePoints(lower, layer.LowerPy);
    }
    LimitLines(plot, plot.LineCount());
}

namespace {

// One "Measured in Load Test" line per load test whose profile has more than one row.
template <typename ProfileOf>
void AddLoadTestProfiles(TGraphPlot& plot, const ResultInputs& inputs, ProfileOf profileOf, Real divisor)
{
    // The profiles need both flags: load test data must be entered and their display switched on.
    if (!inputs.b_InputLoadTestData || !inputs.b_DisplayInputLoadTestData)
        return;
    for (const auto& test : inputs.LoadTests) {
        const ResultInputs::Table& profile = profileOf(test);
        if (profile.size() <= 1)
            continue;
        // The line is appended after whatever the plot holds, so a second call without a reset in
        // between would add the same profiles again.
        TLine& line = plot.AddLine();
        plot.ShowLegend = true;
        line.SetLineName("Measured in Load Test");
        SetDepthTablePoints(line, profile, divisor);
    }
    LimitLines(plot, plot.LineCount());
}

} // namespace

void GeneratePlotDeflectionAndTests(ResultPlots& plots, const ResultInputs& inputs)
{
    AddLoadTestProfiles(
        plots.pltDef, inputs, [](const ResultInputs::LoadTestRow& test) -> const auto& { return test.DeflectionVsDepth; },
        1);
}

void GeneratePlotMomentsAndTests(ResultPlots& plots, const ResultInputs& inputs)
{
    // Moments are divided by 1000 in US units, so a measured 250000 is drawn at 250; other units
    // are drawn as entered.
    AddLoadTestProfiles(
        plots.pltMom, inputs, [](const ResultInputs::LoadTestRow& test) -> const auto& { return test.MomentVsDepth; },
        inputs.EngrUnits == 1 ? 1000 : 1);
}

void GeneratePlotLoadDeflectionTopAndTests(ResultPlots& plots, const ResultInputs& inputs)
{
    // At least two load tests are needed, as each one gives a single point of the measured curve.
    if (!inputs.b_InputLoadTestData || inputs.LoadTests.size() <= 1)
        return;
    TGraphPlot& plot = plots.plt_Load_Deflection;
    plot.SetLineCount(2);
    plot.ShowLegend = true;
    plot.Lines(0).SetLineName("Computed by Kalno");
    TLine& measured = plot.Lines(1);
    measured.SetLineName("Measured in Load Test");
    measured.SetCount(static_cast<int>(inputs.LoadTests.size()));
    Real divisor = inputs.EngrUnits == 1 ? 1000 : 1;
    for (int j = 0; j < measured.Count(); ++j) {
        const auto& test = inputs.LoadTests[static_cast<std::size_t>(j)];
        measured.Data(j) = {test.Deflection, test.Shear / divisor};
    }
}

void GeneratePlotsSoilMovement(ResultPlots& plots, const ResultStore& store, const ResultInputs& inputs,
                               bool plotFileExists)
{
    // Puts the computed deflection of the result cases and the entered soil movement in one plot.
    // Without a plot file the computed lines are dropped, while a single soil movement for all
    // cases can still be drawn.
    TGraphPlot& plot = plots.plt_SoilMovement_vs_Depth;
    plot.ShowLegend = true;
    // One line per result case: a line per load case would leave cases without response as empty lines.
    plot.SetLineCount(plotFileExists ? store.NumResultCases() : 0);
    for (int k = 0; k < plot.LineCount(); ++k) {
        // k counts lines and n is the load case behind it: with ResultCaseIndex {0, 2} the two
        // lines are named Load Case 1 and Load Case 3.
        int n = store.ResultCaseIndex[static_cast<std::size_t>(k)];
        const auto& nodes = store.LoadCases[static_cast<std::size_t>(n)].Nodes;
        TLine& line = plot.Lines(k);
        line.SetCount(static_cast<int>(nodes.size()));
        for (int i = 0; i < line.Count(); ++i)
            line.Data(i) = {nodes[static_cast<std::size_t>(i)].Deflection, nodes[static_cast<std::size_t>(i)].Depth};
        line.SetLineName("Load Case " + std::to_string(n + 1));
    }
    // Outside US units the movement is divided by 1000, so an entered 25 is drawn at 0.025; depths
    // are not scaled.
    Real movementDivisor = inputs.Units == 1 ? 1 : 1000;
    if (inputs.b_ComputeUsingOneSoilMovement) {
        TLine& line = plot.AddLine();
        line.SetLineName("Soil Movement, All Cases");
        SetDepthTablePoints(line, inputs.SoilMovement, movementDivisor);
    }
    if (inputs.b_ComputeUsingMultipleSoilMovements)
        for (int n : store.ResultCaseIndex) {
            // There can be fewer profiles than load cases; a case beyond the last profile gets no
            // soil movement line.
            if (n >= static_cast<int>(inputs.SoilMovementProfiles.size()))
                continue;
            const auto& profile = inputs.SoilMovementProfiles[static_cast<std::size_t>(n)];
            if (profile.size() <= 1)
                continue;
            TLine& line = plot.AddLine();
            line.SetLineName("Soil Movement, Case " + std::to_string(n + 1));
            SetDepthTablePoints(line, profile, movementDivisor);
        }
    LimitLines(plot, plot.LineCount());
}

PlotCommandResult BuildDistributedLoadPlot(ResultPlots& plots, const ResultInputs& inputs)
{
    TGraphPlot& plot = plots.Distributed_Load_Chart;
    // The pile length is worked out here rather than written back into the data.
    Real totalLength = inputs.TotalPileLength > 0
                           ? inputs.TotalPileLength
                           : std::accumulate(inputs.SectionLengths.begin(), inputs.SectionLengths.end(), Real(0));
    PlotCommandResult result;
    // Emptied before any choice is made, so a return with a message leaves no lines of an earlier
    // call behind.
    plot.SetLineCount(0);
    if (!inputs.b_UseLRFD) {
        // A single distributed load takes precedence when both flags are set.
        if (inputs.b_ComputeUsingOneDistributedLoad) {
            plot.SetLineCount(1);
            SetDistributedLoadPoints(plot.Lines(0), inputs.DistributedLoad, totalLength);
        } else if (inputs.b_ComputeUsingMultipleDistributedLoads) {
            // Line i is profile i; an empty profile keeps its place as a line without points.
            plot.SetLineCount(static_cast<int>(inputs.DistributedLoadProfiles.size()));
            for (int i = 0; i < plot.LineCount(); ++i)
                SetDistributedLoadPoints(plot.Lines(i), inputs.DistributedLoadProfiles[static_cast<std::size_t>(i)],
                                         totalLength);
            LimitLines(plot, plot.LineCount());
        } else {
            result.Information = "There are no distributed load profiles to display.";
            return result;
        }
        SetSoilLayerBands(plot, inputs);
        result.Show = true;
        return result;
    }
    // The LRFD distributed-load tables hold depths in inches in US units; the depth axis is in feet.
    const Real lrfdDepthDivisor = inputs.Units == 1 ? 12 : 1;
    // The row number counts load types without a distributed load as well, so the name matches the
    // row in the table: loads in rows 1 and 3 give cases 1 and 3.
    for (std::size_t row = 0; row < inputs.LrfdLoadTypes.size(); ++row) {
        const auto& loadType = inputs.LrfdLoadTypes[row];
        if (!loadType.UseDistributedLoad)
            continue;
        TLine& line = plot.AddLine();
        line.SetLineName("LRFD Load Case " + std::to_string(row + 1));
        // In US units a depth of 120 is drawn at 10. These lines end where their table ends and
        // are not extended to the tip.
        SetDepthTablePoints(line, loadType.DistributedLoad, 1, lrfdDepthDivisor);
    }
    if (plot.LineCount() == 0) {
        result.Information = "There are no distributed load profiles for LRFD loading to display.";
        return result;
    }
    LimitLines(plot, plot.LineCount());
    result.Show = true;
    return result;
}

PlotCommandResult BuildPYModifiersPlot(ResultPlots& plots, const ResultInputs& inputs)
{
    PlotCommandResult result;
    // Without p-y modifiers the plot stays as it was and the result is returned unchanged, with no
    // message.
    if (!inputs.b_UsePYMod)
        return result;
    TGraphPlot& plot = plots.p_and_y_Modifiers_vs_Depth_Chart;
    // The plot holds three groups of one line each: p multiplier, y multiplier and their ratio,
    // all against the same depths.
    plot.SetLineCount(1);
    plot.SetLineCount2(1);
    plot.SetLineCount3(1);
    int rows = static_cast<int>(inputs.PyModifiers.size());
    plot.Lines(0).SetCount(rows);
    plot.Lines2(0).SetCount(rows);
    plot.Lines3(0).SetCount(rows);
    for (int j = 0; j < rows; ++j) {
        const auto& row = inputs.PyModifiers[static_cast<std::size_t>(j)];
        // A y multiplier of 0 gives a ratio of 0 instead of a division by zero; 0.5 for p and 2
        // for y give 0.25.
        Real ratio = row.YMultiplier == 0 ? 0 : row.PMultiplier / row.YMultiplier;
        plot.Data(0, j) = {row.PMultiplier, row.Depth};
        plot.Data2(0, j) = {row.YMultiplier, row.Depth};
        plot.Data3(0, j) = {ratio, row.Depth};
    }
    result.Show = true;
    return result;
}
