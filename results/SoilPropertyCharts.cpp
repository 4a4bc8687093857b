/*
 * Builds the soil profile bars and the property charts as plain data from the copied input. One
 * pass over the layers adds a bar, the running effective stress, and a top and bottom point to
 * both series of the charts. The p-y model table decides which property charts a layer calls for
 * and which column feeds them. Charts nobody calls for are still filled, with zeros, but stay out
 * of the list of shown charts. The grid functions then place the shown charts by count alone.
 */
#include "results/SoilPropertyCharts.h"

#include "model/PyModels.h"

#include <algorithm>
#include <optional>

namespace {

constexpr RgbColour Red{255, 0, 0};
constexpr RgbColour Green{0, 128, 0};

// The property charts against depth: each with the model table's name for it and the properties of its top and
// bottom series, in the order of the charts.
struct PropertyChartRow {
    SoilChart chart;
    SoilPropertyChart ofModel;
    PyProperty top;
    PyProperty bottom;
};

// Chart1 has no row here because unit weight and stress are plotted for any layer, whatever its
// model.
constexpr PropertyChartRow PropertyChartRows[] = {
    {SoilChart::Chart2, SoilPropertyChart::StrengthAndFriction, PyProperty::Cohesion, PyProperty::FrictionAngle},
    {SoilChart::Chart3, SoilPropertyChart::ModulusAndStrain, PyProperty::SubgradeK, PyProperty::Eps50},
    {SoilChart::Chart4, SoilPropertyChart::RockStrengthAndModulus, PyProperty::UniaxialStrength,
     PyProperty::RockMassModulus},
    {SoilChart::Chart6, SoilPropertyChart::StrainFactorAndRqd, PyProperty::StrainFactorKrm, PyProperty::Rqd},
    {SoilChart::Chart7, SoilPropertyChart::BlowCountAndCone, PyProperty::SptBlowCount, PyProperty::ConeTipResistance},
    {SoilChart::Chart8, SoilPropertyChart::PressuremeterAndDilatometer, PyProperty::PressuremeterModulus,
     PyProperty::DilatometerModulus},
};

bool CallsFor(const PyModelInfo* model, SoilPropertyChart chart)
{
    // A code without a model calls for no chart, which also keeps the null model from being
    // dereferenced later.
    return model && std::ranges::find(model->propertyCharts, chart) != model->propertyCharts.end();
}

// The column of a charted property in the property table of a layer's model (-1: none). The undrained strength of
// the hybrid liquefied sand is its residual strength.
int ColumnOf(const PyModelInfo& model, PyProperty property)
{
    const int column = PropertyColumn(model, property);
    // The fallback applies only when the model has no cohesion column of its own; if both lookups
    // fail the result stays negative and the value reads as 0.
    if (column < 0 && property == PyProperty::Cohesion)
        return PropertyColumn(model, PyProperty::ResidualStrength);
    return column;
}

// The enumerator is the position in the chart, caption and shown arrays, so the enumerators must
// run from 0 without gaps and match SoilChartCount.
std::size_t Index(SoilChart chart) { return static_cast<std::size_t>(chart); }

ChartSeries Series(const char* title, ChartAxisId axis, int penWidth)
{
    ChartSeries s;
    s.Title = title;
    s.Axis = axis;
    // The colour follows from the axis, so a reader can match a curve to its scale.
    s.Colour = axis == ChartAxisId::Top ? Red : Green;
    s.PenWidth = penWidth;
    return s;
}

// A property chart: depth down the left axis, one series on the top and one on the bottom axis.
ChartDescription PropertyChart(const char* topTitle, int topPen, const char* bottomTitle, int bottomPen)
{
    ChartDescription description;
    description.LegendVisible = true;
    description.Axis(ChartAxisId::Left).Visible = true;
    description.Axis(ChartAxisId::Left).Inverted = true;
    description.Axis(ChartAxisId::Top).Visible = true;
    description.Axis(ChartAxisId::Bottom).Visible = true;
    description.Axis(ChartAxisId::Right).Visible = false;
    // The top-axis series must come first: the layer loop writes top values to series 0 and bottom
    // values to series 1.
    description.Series = {Series(topTitle, ChartAxisId::Top, topPen), Series(bottomTitle, ChartAxisId::Bottom, bottomPen)};
    return description;
}

void FixMinimum(ChartAxis& axis, double value)
{
    // The automatic minimum has to be switched off along with setting the value, so that the axis
    // keeps the fixed start.
    axis.AutoMinimum = false;
    axis.Minimum = value;
}

void FixRange(ChartAxis& axis, double low, double high)
{
    FixMinimum(axis, low);
    axis.AutoMaximum = false;
    axis.Maximum = high;
}

// Both arrays are indexed by SoilChart; their first entry is blank because the profile takes its
// caption from the depth texts.
struct Captions {
    const char* depth;
    const char* profileDepthAboveHead;
    std::array<const char*, SoilChartCount> top;
    std::array<const char*, SoilChartCount> bottom;
};

const Captions& CaptionsFor(int units)
{
    // The two sets are static, so the returned reference stays valid after the call.
    static const Captions us{
        "Depth Below Pile Head, feet",
        "Depth Below Ground Surface, feet",
        {"", "Effective Unit Weight, pcf", "Undrained Strength, Su, psf", "p-y Modulus, k, pci",
         "Uniaxial Compressive Strength, qu, psi", "Weak Rock krm", "SPT Blowcount, blows/foot",
         "Pressuremeter Modulus, psi"},
        {"", "Vertical Effective Stress, psf", "Friction Angle, deg.", "Epsilon 50", "Rock Mass Modulus, psi",
         "RQD, percent", "Cone Penetration Resistance, psi", "Dilatometer Modulus, psi"}};
    static const Captions si{
        "Depth Below Pile Head, meters",
        "Depth Below Ground Surface, meters",
        {"", "Effective Unit Weight, kN/m3", "Undrained Strength, Su, kPa", "p-y Modulus, k, kN/m3",
         "Uniaxial Compressive Strength, qu, kPa", "Weak Rock krm", "SPT Blowcount, blows/0.3 m",
         "Pressuremeter Modulus, kPa"},
        {"", "Vertical Effective Stress, kPa", "Friction Angle, deg.", "Epsilon 50", "Rock Mass Modulus, kPa",
         "RQD, percent", "Cone Penetration Resistance, kPa", "Dilatometer Modulus, kPa"}};
    return units == 1 ? us : si;
}

} // namespace

std::optional<SoilProfileBar> SoilProfileBarLabel(int layer, int code, Real top, Real bottom)
{
    // Code 0 is answered before the table lookup, so it gives a bar whether or not the table knows
    // it.
    if (code == 0)
        return SoilProfileBar{"No Soil", {255, 255, 255}, top, bottom};
    const PyModelInfo* model = FindPyModel(code);
    if (!model)
        return std::nullopt;
    return SoilProfileBar{"Layer " + std::to_string(layer) + " " + model->profileLabel, model->profileColour, top, bottom};
}

SoilPropertyCharts BuildSoilPropertyCharts(const SoilProfileInput& input)
{
    using C = SoilChart;
    SoilPropertyCharts result;
    auto& charts = result.Charts;
    // The number after each title is the pen width of that series.
    charts[Index(C::Chart1)] = PropertyChart("Effective Unit Weight", 3, "Effective Stress", 3);
    charts[Index(C::Chart2)] = PropertyChart("Su", 4, "Friction Angle, deg.", 3);
    charts[Index(C::Chart3)] = PropertyChart("k", 4, "E50", 3);
    charts[Index(C::Chart4)] = PropertyChart("qu", 4, "Rock Mass Modulus", 3);
    charts[Index(C::Chart6)] = PropertyChart("krm", 4, "RQD", 3);
    charts[Index(C::Chart7)] = PropertyChart("SPT", 4, "Cone qc", 3);
    charts[Index(C::Chart8)] = PropertyChart("Pressuremeter", 4, "Dilatometer", 3);
    // Friction angle is held to 0 to 50 degrees and strain to 0 to 0.04, so these scales do not
    // follow the data.
    FixRange(charts[Index(C::Chart2)].Axis(ChartAxisId::Bottom), 0, 50);
    FixRange(charts[Index(C::Chart3)].Axis(ChartAxisId::Bottom), 0, 0.04);
    charts[Index(C::Chart3)].Axis(ChartAxisId::Bottom).LabelFormat = "#,##0.000###";
    charts[Index(C::Chart4)].Axis(ChartAxisId::Bottom).LabelFormat = "#,##0.0###";
    charts[Index(C::Chart6)].Axis(ChartAxisId::Top).LabelFormat = "#,##0.#######";
    FixMinimum(charts[Index(C::Chart1)].Axis(ChartAxisId::Top), 0);
    for (C c : {C::Chart7, C::Chart8}) {
        FixMinimum(charts[Index(c)].Axis(ChartAxisId::Top), 0);
        FixMinimum(charts[Index(c)].Axis(ChartAxisId::Bottom), 0);
    }

    const Captions& captions = CaptionsFor(input.Units);
    // The first layer's top steers the depth axes: positive means the soil starts below the pile
    // head, negative means it reaches above it. Without layers it counts as 0.
    const Real top1 = input.Layers.empty() ? 0 : input.Layers.front().Top;
    // The loop starts at 1 to skip the profile, whose depth axis is set up separately below.
    for (int i = 1; i < SoilChartCount; ++i) {
        ChartDescription& description = charts[static_cast<std::size_t>(i)];
        description.Axis(ChartAxisId::Left).Caption = captions.depth;
        description.Axis(ChartAxisId::Top).Caption = captions.top[static_cast<std::size_t>(i)];
        description.Axis(ChartAxisId::Bottom).Caption = captions.bottom[static_cast<std::size_t>(i)];
        // Every depth axis starts at the pile head, or at the ground surface above it.
        if (top1 > 0)
            FixMinimum(description.Axis(ChartAxisId::Left), 0);
        else if (top1 < 0)
            FixMinimum(description.Axis(ChartAxisId::Left), top1);
    }
    result.ProfileDepthAxis.Caption = top1 >= 0 ? captions.depth : captions.profileDepthAboveHead;
    result.ProfileDepthAxis.Visible = true;
    result.ProfileDepthAxis.Inverted = true;
    // A first top of 3 gives a start of 0, leaving room for the empty stretch; a first top of -2
    // gives a start of -2.
    FixMinimum(result.ProfileDepthAxis, std::min<Real>(top1, 0));

    std::array<bool, SoilChartCount> shown{};
    shown[Index(C::Soil_Profile_Chart)] = true;
    shown[Index(C::Chart1)] = !input.Layers.empty();
    // The stretch from the pile head down to the first layer becomes a bar of its own. The
    // dereference relies on code 0 always yielding a bar.
    if (top1 > 0)
        result.Bars.push_back(*SoilProfileBarLabel(0, 0, 0, top1));

    // Stress carries over from layer to layer, so the layers must be visited from the top down.
    Real stress = 0;
    for (std::size_t n = 0; n < input.Layers.size(); ++n) {
        const SoilProfileInput::Layer& layer = input.Layers[n];
        // Numbering follows the position in the input, so a layer whose code names no model gets
        // no bar but still uses up its number.
        if (const auto bar = SoilProfileBarLabel(static_cast<int>(n) + 1, layer.Code, layer.Top, layer.Bottom))
            result.Bars.push_back(*bar);
        const PyModelInfo* model = FindPyModel(layer.Code);
        // Column 0 is read as the unit weight whatever the model; a layer without properties gives
        // 0 and adds no stress.
        const Real gammaTop = layer.Property(0, 0), gammaBottom = layer.Property(1, 0);
        const Real stressTop = stress;
        // The weight varies linearly, so its mean times the thickness is the increase. A layer
        // from 0 to 10 with 100 at the top and 120 at the bottom adds 10 * 0.5 * 220 = 1100, where
        // the next layer starts.
        stress += (layer.Bottom - layer.Top) * 0.5 * (gammaTop + gammaBottom);
        using Pair = std::array<Real, 2>; // at the layer's top and bottom
        // Adds two points to both series, the value across and the depth down. At a layer boundary
        // the same depth gets two values, which draws the jump between layers.
        const auto add = [&](C chart, Pair top, Pair bottom) {
            std::vector<ChartSeries>& series = charts[Index(chart)].Series;
            for (int end = 0; end < 2; ++end) {
                series[0].Add(top[end], end == 0 ? layer.Top : layer.Bottom);
                series[1].Add(bottom[end], end == 0 ? layer.Top : layer.Bottom);
            }
        };
        add(C::Chart1, {gammaTop, gammaBottom}, {stressTop, stress});
        // A layer gives values only to the charts its model calls for, so that a column holding something else
        // under the same property (the subgrade reaction of the elastic subgrade) stays out of them.
        for (const PropertyChartRow& row : PropertyChartRows) {
            const bool called = CallsFor(model, row.ofModel);
            // One layer calling for a chart is enough to show it; later layers cannot take it
            // away.
            shown[Index(row.chart)] = shown[Index(row.chart)] || called;
            const auto values = [&](PyProperty property) {
                // An uncalled chart uses column -1, which reads as 0 at both ends, so the curve
                // drops to zero across that layer instead of bridging it.
                const int column = called ? ColumnOf(*model, property) : -1;
                return Pair{layer.Property(0, column), layer.Property(1, column)};
            };
            add(row.chart, values(row.top), values(row.bottom));
        }
    }
    // Walking the enumerators in order gives the grid order, with the profile first.
    for (int i = 0; i < SoilChartCount; ++i)
        if (shown[static_cast<std::size_t>(i)])
            result.Shown.push_back(static_cast<C>(i));
    return result;
}

ChartGridSize SoilChartGrid(int count)
{
    switch (count) {
    case 1: return {1, 1};
    case 2: return {1, 2};
    case 3: case 4: return {2, 2};
    case 5: case 6: return {3, 2};
    case 7: case 8: return {4, 2};
    // A count of 0 also lands here, which keeps the divisors in SoilChartCells above zero.
    default: return {3, 2};
    }
}

std::vector<PixelRect> SoilChartCells(int count, int width, int height)
{
    std::vector<PixelRect> cells;
    const ChartGridSize grid = SoilChartGrid(count);
    // Whole-number division leaves any remainder unused at the right and lower edges.
    const int w = width / grid.Columns;
    const int h = std::max(0, height) / grid.Rows;
    for (int p = 1; p <= count; ++p) {
        // Two cells fill a column before the next begins. With 5 charts in 900 x 600 the cells are
        // 300 x 300: the fourth sits at left 300, top 300 and the fifth at left 600, top 0.
        const int left = (p - 1) / 2 * w, top = (p - 1) % 2 * h;
        cells.push_back({left, top, left + w, top + h});
    }
    return cells;
}
