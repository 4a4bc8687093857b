/*
 * Pins down the fixed set of plots that a ResultPlots object holds, by constructing a fresh object
 * in each test and reading it back. The plots are reached both through the pointers of All() and
 * as named members, and Find must lead from a name to the same object. Exact strings and flags are
 * compared for a selection of plots, so changing a caption or a default there means changing the
 * table here too.
 */
#include "results/ResultPlots.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ResultPlots, FiftyTwoPlotsByName)
{
    ResultPlots plots;
    ASSERT_EQ(plots.All().size(), 52u);
    // Two plots sharing a name would still count as 52 pointers, but the set would end up smaller
    // than 52.
    std::set<std::string> names;
    for (TGraphPlot* plot : plots.All()) {
        names.insert(plot->Name);
        EXPECT_EQ(plots.Find(plot->Name), plot);
        EXPECT_EQ(plot->WidthLine, 2) << plot->Name;
        // Stops the test on an empty caption, because front() and back() below are undefined on an
        // empty string.
        ASSERT_FALSE(plot->Caption.empty()) << plot->Name;
        // A title shows its words without a blank before or after them.
        EXPECT_NE(plot->Caption.front(), ' ') << plot->Name;
        EXPECT_NE(plot->Caption.back(), ' ') << plot->Name;
    }
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(plots.Find("pltDef"), &plots.pltDef);
    EXPECT_EQ(plots.Find("nothing"), nullptr);
}

TEST(ResultPlots, Definitions)
{
    ResultPlots p;
    // Each case holds a reference into p, so p has to outlive the table.
    struct Case {
        const TGraphPlot& plot;
        const char* caption;
        const char* curveName;
        bool legend, layers, three, onTop;
    };
    // Curve names are compared exactly, trailing blank included: pltMomCurv expects "Axial Load "
    // and pltMomCurv3 expects "Axial Load".
    const Case cases[] = {
        {p.pltPY, "p-y Curves", "Depth ", true, false, false, false},
        {p.pltSoil, "Soil Reaction vs. Depth", "Load Case ", true, true, false, true},
        {p.V_M_y_ComboPlot, "Deflection, Moment, and Shear Force vs. Depth", "Load Case ", true, true, true, true},
        {p.plt_SoilMovement_vs_Depth, "Soil Movement vs. Depth", "Load Case", false, true, false, true},
        {p.p_and_y_Modifiers_vs_Depth_Chart, "p and y Modifiers vs. Depth", "Curve #", false, false, true, true},
        {p.plt_Load_Deflection, "Load vs. Top Deflection", "Case ", false, false, false, false},
        {p.PltMomEI5, "Bending Stiffness, EI, vs. Moment for Section 5", "Axial Load ", true, false, false, false},
        {p.pltMomCurv, "Moment vs. Curvature for Section 1", "Axial Load ", true, false, false, false},
        {p.pltMomCurv3, "Moment vs. Curvature for Section 3", "Axial Load", true, false, false, false},
        {p.pltInter2, "Unfactored Interaction Diagram", "Axial Load ", false, false, false, true},
        {p.pltInter5, "Unfactored Interaction Diagram", "Axial Load ", true, false, false, false},
        {p.pltK33vsRota, "K33 vs. Top Rotation", "Curve #", false, false, false, false},
        {p.plt_Pile_Buckling, "Pile Buckling Analysis", "Curve #", true, false, false, false},
        {p.pltMomEI_All_Sections, "Bending Stiffness, EI, vs. Moment for All Sections", "Axial Load ", true, false, false, false},
        {p.plt_Pushover_Deflection, "Pushover Analysis", "Curve #", true, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.plot.Caption, c.caption) << c.plot.Name;
        EXPECT_EQ(c.plot.CurveName, c.curveName) << c.plot.Name;
        EXPECT_EQ(c.plot.ShowLegend, c.legend) << c.plot.Name;
        EXPECT_EQ(c.plot.ShowLayers, c.layers) << c.plot.Name;
        EXPECT_EQ(c.plot.ShowThree, c.three) << c.plot.Name;
        EXPECT_EQ(c.plot.XOnTop, c.onTop) << c.plot.Name;
    }
    EXPECT_EQ(p.pltK33vsMoment.YUnits, "L-F/Rad.");
    EXPECT_EQ(p.plt_EI_vs_Depth.XUnits, "F-L^2");
    EXPECT_EQ(p.p_and_y_Modifiers_vs_Depth_Chart.XCaption3, "p-Multiplier/y_Multiplier");
    EXPECT_EQ(p.V_M_y_ComboPlot.LegendFont, 8);
    EXPECT_EQ(p.plt_Pile_Buckling.SizeFont, 9);
    EXPECT_TRUE(static_cast<bool>(p.pltInter.onGetCaption));
    // The text is filled beforehand so that a handler which overwrites or clears it for index 0 is
    // noticed.
    std::string text = "unchanged";
    p.pltInter.onGetCaption(0, text);
    EXPECT_EQ(text, "unchanged");
}

TEST(ResultPlots, InitPlotDataEmptiesEveryPlot)
{
    // Every plot is first given two lines, so the check covers plots that were changed after
    // construction, not just fresh ones.
    ResultPlots plots;
    for (TGraphPlot* plot : plots.All())
        plot->SetLineCount(2);
    plots.InitPlotData();
    for (TGraphPlot* plot : plots.All())
        EXPECT_FALSE(plot->HasSomethingToDraw()) << plot->Name;
}

} // namespace
