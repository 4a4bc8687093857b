/*
 * Checks how soil layers turn into property charts and where those charts are placed. Layers built
 * by hand go through BuildSoilPropertyCharts, whose result carries the list of charts to show,
 * their series and axes, and the bars of the soil profile. The number of shown charts then decides
 * the grid in the window and the slots on a printed page, which are tested with plain pixel
 * numbers. The last test covers the step before all this, reading the layers out of the program's
 * input tables.
 */
#include "results/ChartPageGrid.h"
#include "results/PageBox.h"
#include "results/SoilPropertyCharts.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "tests/support/PyModelCodes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using C = SoilChart;

// The two lists become property rows 0 and 1, the values at the layer's top and at its bottom.
// Column 0 is the unit weight; what the later columns mean depends on the model code.
SoilProfileInput::Layer Layer(int code, Real top, Real bottom, std::vector<Real> upper, std::vector<Real> lower)
{
    SoilProfileInput::Layer l;
    l.Code = code;
    l.Top = top;
    l.Bottom = bottom;
    l.Properties = {std::move(upper), std::move(lower)};
    return l;
}

// Units 1 gives captions in feet and psi, units 2 in meters and kPa.
SoilProfileInput Profile(std::vector<SoilProfileInput::Layer> layers, int units = 1)
{
    SoilProfileInput in;
    in.Units = units;
    in.Layers = std::move(layers);
    return in;
}

// Returns the first series on the given axis, as a reference into charts, so the caller must keep
// charts in a variable while using it. A missing series throws, which ends the test as a failure
// instead of reading a wrong one.
const ChartSeries& SeriesOf(const SoilPropertyCharts& charts, C chart, ChartAxisId axis)
{
    for (const ChartSeries& s : charts.Charts[static_cast<std::size_t>(chart)].Series)
        if (s.Axis == axis)
            return s;
    throw std::logic_error("no series");
}

// The property is plotted along x, so these are the charted values in layer order, two per layer:
// top, then bottom.
std::vector<double> Values(const ChartSeries& s)
{
    std::vector<double> values;
    for (const ChartPoint& p : s.Points)
        values.push_back(p.x);
    return values;
}

TEST(SoilPropertyCharts, TheChartsTheLayersModelsCallFor)
{
    // The grid is given as columns, then rows: five charts need {3, 2}, three columns of two, with
    // one cell left over.
    struct Case {
        const char* what;
        std::vector<int> codes;
        std::vector<C> shown;
        ChartGridSize grid;
    };
    const Case cases[] = {
        {"clay", {1, 3, 4}, {C::Soil_Profile_Chart, C::Chart1, C::Chart2, C::Chart3}, {2, 2}},
        {"sand", {6, 7}, {C::Soil_Profile_Chart, C::Chart1, C::Chart2, C::Chart3}, {2, 2}},
        {"rock", {10, 11, 13}, {C::Soil_Profile_Chart, C::Chart1, C::Chart4, C::Chart6}, {2, 2}},
        {"liquefied sand", {8}, {C::Soil_Profile_Chart, C::Chart1}, {1, 2}},
        {"hybrid liquefied sand", {9}, {C::Soil_Profile_Chart, C::Chart1, C::Chart2, C::Chart3, C::Chart7}, {3, 2}},
        {"Piedmont and loess", {12, 14}, {C::Soil_Profile_Chart, C::Chart1, C::Chart7, C::Chart8}, {2, 2}},
        {"everything", {1, 10, 12}, {C::Soil_Profile_Chart, C::Chart1, C::Chart2, C::Chart3, C::Chart4, C::Chart6,
                                     C::Chart7, C::Chart8}, {4, 2}},
        {"no layers", {}, {C::Soil_Profile_Chart}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SoilProfileInput::Layer> layers;
        Real depth = 0;
        for (int code : c.codes) {
            // Layers are stacked without a gap from depth 0, so no soil-free bar is added and the
            // number of bars equals the number of codes.
            layers.push_back(Layer(code, depth, depth + 10, {100}, {110}));
            depth += 10;
        }
        const SoilPropertyCharts charts = BuildSoilPropertyCharts(Profile(layers));
        EXPECT_EQ(charts.Shown, c.shown);
        EXPECT_EQ(SoilChartGrid(static_cast<int>(charts.Shown.size())), c.grid);
        // Every series holds the top and bottom of every layer.
        for (int i = 1; i < SoilChartCount; ++i)
            for (const ChartSeries& s : charts.Charts[static_cast<std::size_t>(i)].Series)
                EXPECT_EQ(s.Points.size(), 2 * c.codes.size());
        EXPECT_EQ(charts.Bars.size(), c.codes.size());
    }
}

// A model of a family shows the charts of its family, so that a model added to a family by its row calls for them
// too; the liquefied sands, whose strength is not a friction angle, and the models of no family name their own.
TEST(SoilPropertyCharts, EveryModelOfAFamilyShowsItsFamilysCharts)
{
    namespace Code = PyModelCode;
    const std::map<SoilFamily, std::vector<C>> ofFamily = {
        {SoilFamily::Clay, {C::Chart2, C::Chart3}},
        {SoilFamily::Sand, {C::Chart2, C::Chart3}},
        {SoilFamily::Rock, {C::Chart4, C::Chart6}},
    };
    // An entry here takes precedence over the family's, which is how a liquefied sand can differ
    // from the other sands.
    const std::map<int, std::vector<C>> ofModel = {
        {Code::LiquefiedSand, {}},
        {Code::LiquefiedSandHybrid, {C::Chart2, C::Chart3, C::Chart7}},
        {Code::Piedmont, {C::Chart7, C::Chart8}},
        {Code::Loess, {C::Chart7}},
        {Code::CementedSilt, {C::Chart2, C::Chart3}},
        {Code::ElasticSubgrade, {}},
        {Code::UserCurves, {}},
        {Code::FrozenSoil, {}},
    };
    for (const PyModelInfo& model : PyModels()) {
        SCOPED_TRACE(model.name);
        const auto own = ofModel.find(model.code);
        const auto family = ofFamily.find(model.family);
        // A new model found in neither map stops the test here, and the lookup below relies on
        // this: it dereferences the family's iterator whenever the model has no entry of its own.
        ASSERT_TRUE(own != ofModel.end() || family != ofFamily.end()) << "a model of no family names its charts here";
        // The profile and Chart1 are expected for every model; the model's own charts follow them.
        std::vector<C> expected = {C::Soil_Profile_Chart, C::Chart1};
        for (C chart : own != ofModel.end() ? own->second : family->second)
            expected.push_back(chart);
        EXPECT_EQ(BuildSoilPropertyCharts(Profile({Layer(model.code, 0, 10, {100}, {110})})).Shown, expected);
    }
}

TEST(SoilPropertyCharts, ValuesComeFromEachModelsColumns)
{
    // Each layer is 10 thick with mean unit weights of 100, 60 and 60, so the effective stress
    // grows by 1000, 600 and 600. It reaches 1000, 1600 and 2200 at the layer bottoms, and each
    // layer's top repeats the value of the bottom above it.
    const SoilPropertyCharts charts = BuildSoilPropertyCharts(Profile({
        Layer(3, 0, 10, {100, 500, 0.005, 400}, {100, 700, 0.004, 600}),    // stiff clay with free water
        Layer(10, 10, 20, {50, 1000, 2000, 40, 0.0005}, {70, 1100, 2100, 50, 0.0001}), // weak rock
        Layer(13, 20, 30, {60, 5000, 3, 0.25, 50, 800000, 90000}, {60, 5000, 3, 0.25, 50, 800000, 95000}),
    }));
    // A layer whose model lacks the property still adds two zeros, which keeps points 2i and 2i +
    // 1 belonging to layer i in every series.
    EXPECT_EQ(Values(SeriesOf(charts, C::Chart2, ChartAxisId::Top)), (std::vector<double>{500, 700, 0, 0, 0, 0}));
    EXPECT_EQ(Values(SeriesOf(charts, C::Chart3, ChartAxisId::Top)), (std::vector<double>{400, 600, 0, 0, 0, 0}));
    EXPECT_EQ(Values(SeriesOf(charts, C::Chart4, ChartAxisId::Top)),
              (std::vector<double>{0, 0, 1000, 1100, 5000, 5000}));
    // Massive rock shows its rock mass modulus, not the intact rock modulus beside it.
    EXPECT_EQ(Values(SeriesOf(charts, C::Chart4, ChartAxisId::Bottom)),
              (std::vector<double>{0, 0, 2000, 2100, 90000, 95000}));
    // Only the weak rock has a value here, from its column 3; the 50 in column 4 of the massive
    // rock must not appear.
    EXPECT_EQ(Values(SeriesOf(charts, C::Chart6, ChartAxisId::Bottom)), (std::vector<double>{0, 0, 40, 50, 0, 0}));
    // The effective stress grows by each layer's thickness times its mean unit weight.
    EXPECT_EQ(Values(SeriesOf(charts, C::Chart1, ChartAxisId::Bottom)),
              (std::vector<double>{0, 1000, 1000, 1600, 1600, 2200}));
    EXPECT_EQ(SeriesOf(charts, C::Chart1, ChartAxisId::Top).Colour, (RgbColour{255, 0, 0}));
    EXPECT_EQ(SeriesOf(charts, C::Chart1, ChartAxisId::Bottom).Colour, (RgbColour{0, 128, 0}));
    // Labels count layers from 1 while Bars counts from 0. The two stay one apart only because the
    // first layer starts at depth 0 and no soil-free bar comes before it.
    EXPECT_EQ(charts.Bars[1].Label, "Layer 2 Weak Rock");
    EXPECT_EQ(charts.Bars[1].Colour, (RgbColour{128, 0, 0}));

    // The column of the elastic subgrade is its subgrade reaction, which is no k: beside a clay it charts nothing.
    const SoilPropertyCharts subgrade = BuildSoilPropertyCharts(Profile({
        Layer(3, 0, 10, {100, 500, 0.005, 400}, {100, 700, 0.004, 600}),
        Layer(PyModelCode::ElasticSubgrade, 10, 20, {100, 9000}, {100, 9500}),
    }));
    EXPECT_EQ(Values(SeriesOf(subgrade, C::Chart3, ChartAxisId::Top)), (std::vector<double>{400, 600, 0, 0}));
}

TEST(SoilPropertyCharts, DepthAxesFollowTheGroundAndCaptionsTheUnits)
{
    // The layer starts 3 below the pile head, so a soil-free bar from the head down to 3 is put in
    // front and the single layer yields two bars.
    const SoilPropertyCharts above = BuildSoilPropertyCharts(Profile({Layer(1, 3, 20, {100}, {100})}));
    ASSERT_EQ(above.Bars.size(), 2u);
    EXPECT_EQ(above.Bars[0].Label, "No Soil");
    EXPECT_EQ(above.Bars[0].Bottom, 3);
    EXPECT_EQ(above.Bars[0].Colour, (RgbColour{255, 255, 255}));
    for (C c : {C::Chart1, C::Chart2, C::Chart3, C::Chart4, C::Chart6}) {
        // The minimum is fixed at 0 instead of fitted to the data, so the depth axis starts at the
        // pile head even though the soil starts at 3. Inverting it makes depth grow downwards.
        const ChartAxis& depth = above.Charts[static_cast<std::size_t>(c)].Axis(ChartAxisId::Left);
        EXPECT_FALSE(depth.AutoMinimum);
        EXPECT_EQ(depth.Minimum, 0);
        EXPECT_TRUE(depth.Inverted);
    }
    EXPECT_EQ(above.ProfileDepthAxis.Caption, "Depth Below Pile Head, feet");

    // A negative top puts soil above the pile head. No soil-free bar is needed, and the depth axes
    // start at -2 so that the part above the head is not cut off.
    const SoilPropertyCharts below = BuildSoilPropertyCharts(Profile({Layer(1, -2, 20, {100}, {100})}));
    EXPECT_EQ(below.Bars.size(), 1u);
    EXPECT_EQ(below.Bars[0].Top, -2);
    EXPECT_EQ(below.ProfileDepthAxis.Minimum, -2);
    EXPECT_EQ(below.ProfileDepthAxis.Caption, "Depth Below Ground Surface, feet");
    EXPECT_EQ(below.Charts[static_cast<std::size_t>(C::Chart7)].Axis(ChartAxisId::Left).Minimum, -2);
    // The profile's caption switches to the ground surface in this case, but Chart2 keeps
    // measuring from the pile head.
    EXPECT_EQ(below.Charts[static_cast<std::size_t>(C::Chart2)].Axis(ChartAxisId::Left).Caption,
              "Depth Below Pile Head, feet");

    const auto caption = [](const SoilPropertyCharts& charts, C chart, ChartAxisId axis) {
        return charts.Charts[static_cast<std::size_t>(chart)].Axis(axis).Caption;
    };
    EXPECT_EQ(caption(above, C::Chart7, ChartAxisId::Bottom), "Cone Penetration Resistance, psi");
    EXPECT_EQ(caption(above, C::Chart8, ChartAxisId::Top), "Pressuremeter Modulus, psi");
    EXPECT_EQ(caption(above, C::Chart8, ChartAxisId::Bottom), "Dilatometer Modulus, psi");
    const SoilPropertyCharts si = BuildSoilPropertyCharts(Profile({Layer(1, 0, 20, {10}, {10})}, 2));
    EXPECT_EQ(caption(si, C::Chart3, ChartAxisId::Top), "p-y Modulus, k, kN/m3");
    EXPECT_EQ(caption(si, C::Chart1, ChartAxisId::Bottom), "Vertical Effective Stress, kPa");
    EXPECT_EQ(si.ProfileDepthAxis.Caption, "Depth Below Pile Head, meters");
}

// Each layer's bar is labelled and coloured by its model's row, the frozen soil that result files name
// included; code 0 is the soil-free top, and a code that names no model has no bar.
TEST(SoilPropertyCharts, ProfileBarsTakeTheirLabelAndColourFromTheModelTable)
{
    // The layer number passed below is 3 throughout, yet code 0 must give a label without any
    // number.
    const struct {
        int code;
        const char* label;
        RgbColour colour;
    } cases[] = {
        {0, "No Soil", {255, 255, 255}},
        {3, "Layer 3 Stiff Clay with free water", {0, 128, 0}},
        {15, "Layer 3 Cem. c-phi (silt)", {255, 255, 0}},
        {17, "Layer 3 User-input p-y", {255, 0, 255}},
        {18, "Layer 3 Frozen Soil", {0, 0, 255}},
    };
    for (const auto& c : cases) {
        const auto bar = SoilProfileBarLabel(3, c.code, 1, 4);
        // Stops before an empty result is dereferenced.
        ASSERT_TRUE(bar) << c.code;
        EXPECT_EQ(bar->Label, c.label);
        EXPECT_EQ(bar->Colour, c.colour) << c.code;
        EXPECT_EQ(bar->Top, 1);
        EXPECT_EQ(bar->Bottom, 4);
    }
    EXPECT_FALSE(SoilProfileBarLabel(1, CodeOfNoPyModel(), 0, 1));
    EXPECT_FALSE(SoilProfileBarLabel(1, -1, 0, 1));
}

TEST(SoilPropertyCharts, WindowCellsFillColumnByColumn)
{
    // Cells run down a column before moving right: the second of four lies below the first, at {0,
    // 300}, and the third starts the next column at {400, 0}.
    const std::vector<PixelRect> four = SoilChartCells(4, 800, 600);
    EXPECT_EQ(four, (std::vector<PixelRect>{{0, 0, 400, 300}, {0, 300, 400, 600}, {400, 0, 800, 300},
                                            {400, 300, 800, 600}}));
    EXPECT_EQ(SoilChartCells(1, 800, 600), (std::vector<PixelRect>{{0, 0, 800, 600}}));
    EXPECT_EQ(SoilChartCells(2, 800, 600), (std::vector<PixelRect>{{0, 0, 800, 300}, {0, 300, 800, 600}}));
    // Seven charts need four columns of 200 pixels; the seventh is the upper cell of the last
    // column, starting at 600.
    EXPECT_EQ(SoilChartCells(7, 800, 600).back(), (PixelRect{600, 0, 800, 300}));
}

// Any number of charts is printed, each in its own cell inside the page's box, row by row.
TEST(ChartPageGrid, EveryChartGetsACellInsideTheBox)
{
    const PixelPoint dpi{600, 600};
    // Letter at 600 pixels per inch with a sixth of an inch border: the box is one inch inside the paper.
    const PixelRect box = InchInsidePaper({-100, -100, 5000, 6500}, {0, 0, 4900, 6400}, dpi);
    // The inch is measured from the paper's edge, not from the printable area: -100 + 600 = 500 at
    // the left and 5000 - 600 = 4400 at the right.
    EXPECT_EQ(box, (PixelRect{500, 500, 4400, 5900}));
    // At 6000 pixels per inch the two margins are wider than the 5100-pixel paper, and the width
    // must come out as 0, not negative.
    EXPECT_EQ(InchInsidePaper({0, 0, 5100, 6600}, {0, 0, 5100, 6600}, {6000, 6000}).Width(), 0);
    EXPECT_TRUE(ChartPageSlots(0, box, dpi).empty());
    // A single chart takes the whole box, without any gap.
    EXPECT_EQ(ChartPageSlots(1, box, dpi), std::vector<PixelRect>{box});
    for (int count = 2; count <= 8; ++count) {
        SCOPED_TRACE(count);
        const std::vector<PixelRect> slots = ChartPageSlots(count, box, dpi);
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const PixelRect& s = slots[i];
            EXPECT_GE(s.Left, box.Left);
            EXPECT_GE(s.Top, box.Top);
            EXPECT_LE(s.Right, box.Right);
            EXPECT_LE(s.Bottom, box.Bottom);
            EXPECT_GT(s.Width(), 0);
            EXPECT_GT(s.Height(), 0);
            // Slots go in pairs, left then right, so an odd index shares its top with the slot
            // before it. The gap of 150 pixels is a quarter of an inch at this resolution.
            if (i % 2 == 1) {
                EXPECT_EQ(s.Top, slots[i - 1].Top);
                EXPECT_EQ(s.Left, slots[i - 1].Right + 150);
            }
            // The slot two places back is the one directly above, so this checks the same gap
            // between rows; with an odd count it also covers the last slot, which has no partner.
            if (i >= 2) {
                EXPECT_EQ(s.Top, slots[i - 2].Bottom + 150);
            }
        }
    }
}

TEST(SoilProfileInput, ReadsTheLayersAndTheirPropertyTables)
{
    TProgramData data;
    data.i_NumSections = 1;
    // SectionData is filled from index 1, but the section arrives at index 0 of input.Sections.
    data.SectionData[1].SectLength = 40;
    data.Batter = 5;
    InputTables tables;
    tables.SoilLayer.SetRowCount(1);
    // Table cells are addressed by column, then row: columns 0, 1 and 2 of a layer's row hold its
    // code, top and bottom.
    tables.SoilLayer.SetIntValue(0, 0, 12);
    tables.SoilLayer.SetFloatValue(1, 0, -2);
    tables.SoilLayer.SetFloatValue(2, 0, 30);
    // Column 3 holds a nested table with the layer's properties; values set through this pointer
    // are read back below through tables.
    TGridTable* props = tables.SoilLayer.GetDataValue(3, 0);
    ASSERT_NE(props, nullptr);
    props->SetFloatValue(0, 0, 110);
    props->SetFloatValue(2, 0, 14);
    // Column 5 of row 1 here is read back as Property(1, 5), because Property takes the row first.
    props->SetFloatValue(5, 1, 900);
    const SoilProfileInput input = SoilProfileInputFrom(data, tables);
    EXPECT_EQ(input.Batter, 5);
    ASSERT_EQ(input.Sections.size(), 1u);
    EXPECT_EQ(input.Sections[0].SectLength, 40);
    ASSERT_EQ(input.Layers.size(), 1u);
    EXPECT_EQ(input.Layers[0].Code, 12);
    EXPECT_EQ(input.Layers[0].Top, -2);
    EXPECT_EQ(input.Layers[0].Property(0, 0), 110);
    EXPECT_EQ(input.Layers[0].Property(0, 1), 0); // the test type is a list, not a value
    EXPECT_EQ(input.Layers[0].Property(0, 2), 14);
    EXPECT_EQ(input.Layers[0].Property(1, 5), 900);
    // A column beyond the table reads as 0, so a caller may ask for a property that the layer's
    // model does not have.
    EXPECT_EQ(input.Layers[0].Property(1, 40), 0);
}

} // namespace
