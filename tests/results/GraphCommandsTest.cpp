#include "results/GraphCommands.h"

#include <gtest/gtest.h>

namespace {

// A section whose levels have the given thrusts and capacities, three curve points each.
ResultStore::McSection Section(std::vector<std::pair<Real, Real>> levels)
{
    ResultStore::McSection section;
    for (auto [thrust, capacity] : levels) {
        ResultStore::McLevel level{thrust, capacity, {}};
        for (int j = 0; j < 3; ++j)
            level.Points.push_back({capacity * j / 2, Real(1000 - 100 * j), 0.001L * j});
        section.Levels.push_back(level);
    }
    return section;
}

ResultStore StoreOfSections(int count)
{
    ResultStore store;
    for (int s = 0; s < count; ++s)
        store.Mc.push_back(Section({{100.0L * s, 50 + s}, {200.0L * s + 100, 80 + s}}));
    return store;
}

void SetPoints(TGraphPlot& plot, std::vector<TFloatPoint> points)
{
    plot.SetLineCount(0);
    TLine& line = plot.AddLine();
    line.SetCount(static_cast<int>(points.size()));
    for (int j = 0; j < line.Count(); ++j)
        line.Data(j) = points[static_cast<std::size_t>(j)];
}

class GraphCommandsTest : public ::testing::Test {
protected:
    GraphOutcome Run(std::string_view item) { return RunGraphCommand(*FindGraphCommand(item), context); }

    ResultPlots plots;
    ResultStore store;
    GraphSession session;
    ResultInputs inputs;
    GraphContext context{plots, store, session, inputs};
};

TEST(PlotRangeIsEmpty, RefusesDegenerateRanges)
{
    struct Case {
        const char* what;
        std::vector<TFloatPoint> points;
        bool empty;
    };
    for (const Case& c : {Case{"one point", {{1, 2}}, true},
                          Case{"same depth, different deflections", {{0.1L, 5}, {0.4L, 5}, {0.2L, 5}}, true},
                          Case{"same deflection along the pile", {{0, 0}, {0, 10}}, true},
                          Case{"a real curve", {{0, 0}, {0.5L, 10}}, false},
                          Case{"no points", {}, true}}) {
        TGraphPlot plot;
        SetPoints(plot, c.points);
        EXPECT_EQ(PlotRangeIsEmpty(plot), c.empty) << c.what;
    }
    TGraphPlot noLines;
    EXPECT_FALSE(PlotRangeIsEmpty(noLines));

    // The range is taken over every line together.
    TGraphPlot two;
    SetPoints(two, {{1, 1}});
    two.AddLine().SetCount(1);
    two.Data(1, 0) = {2, 3};
    EXPECT_FALSE(PlotRangeIsEmpty(two));
}

TEST(CheckInteractionDiagram, NeedsTwoLevelsWithRanges)
{
    ResultStore store;
    store.Mc.push_back(Section({{100, 50}}));
    store.Mc.push_back(Section({{0, 40}, {100, 60}, {200, 55}}));
    store.Mc.push_back(Section({{100, 40}, {100, 60}})); // no thrust range
    EXPECT_TRUE(CheckInteractionDiagram(store, 0));
    EXPECT_FALSE(CheckInteractionDiagram(store, 1));
    EXPECT_TRUE(CheckInteractionDiagram(store, 2));
    EXPECT_FALSE(CheckInteractionDiagram(store, 3));
    EXPECT_FALSE(CheckInteractionDiagram(store, 4));
    EXPECT_FALSE(CheckInteractionDiagram(ResultStore{}, 0));
}

TEST_F(GraphCommandsTest, RangeTestedPlotsAreRefusedWithTheirMessage)
{
    SetPoints(plots.pltDef, {{0.1L, 5}, {0.4L, 5}});
    GraphOutcome outcome = Run("GraphicsDeflection");
    EXPECT_EQ(outcome.Plot, nullptr);
    EXPECT_EQ(outcome.Error, "The graph cannot be displayed because there is only one data point or the range of "
                             "either the x or y data is zero.");

    SetPoints(plots.pltMom, {{7, 0}});
    outcome = Run("GraphicsMoment");
    EXPECT_EQ(outcome.Plot, nullptr);
    EXPECT_EQ(outcome.Error, "The graph cannot be displayed because there is either only one data point to display "
                             "or the range of either the x or y data is zero.");

    SetPoints(plots.pltDef, {{0, 0}, {0.4L, 20}});
    outcome = Run("GraphicsDeflection");
    EXPECT_EQ(outcome.Plot, &plots.pltDef);
    EXPECT_TRUE(outcome.Error.empty());

    // Plots without the test are shown whatever their range.
    SetPoints(plots.plt_Load_Deflection, {{1, 1}});
    EXPECT_EQ(Run("CompLD").Plot, &plots.plt_Load_Deflection);
}

TEST_F(GraphCommandsTest, EveryCommandNamesAnExistingPlot)
{
    for (const GraphCommand& command : GraphCommandList()) {
        if (!command.Plot.empty()) {
            EXPECT_NE(plots.Find(command.Plot), nullptr) << command.Item;
        }
        EXPECT_EQ(FindGraphCommand(command.Item), &command);
    }
    EXPECT_EQ(FindGraphCommand("ViewAllResultsSpeedButton")->Kind, GraphCommandKind::Summary);
    EXPECT_EQ(FindGraphCommand("FileOpen"), nullptr);
}

TEST_F(GraphCommandsTest, WindowsAndStiffnessMode)
{
    EXPECT_EQ(Run("AllKsvsDeflectandRot1").Window, GraphWindow::Stiffness);
    EXPECT_EQ(session.StiffGraphMode, 2);
    EXPECT_EQ(Run("AllKsvsShearandMoment1").Window, GraphWindow::Stiffness);
    EXPECT_EQ(session.StiffGraphMode, 1);
    EXPECT_EQ(Run("CompLayers").Window, GraphWindow::SideView);
    EXPECT_EQ(Run("DepthChart1").Window, GraphWindow::Presentation);
}

TEST_F(GraphCommandsTest, UserCurvesShowOnlyWhenTheLayersHaveSome)
{
    EXPECT_EQ(Run("UserInputpyCurves1").Plot, nullptr);
    inputs.SoilLayers = {{17, 0, 10, {{0, 0}, {1, 50}}, {{0, 0}, {1, 70}}}};
    EXPECT_EQ(Run("UserInputpyCurves1").Plot, &plots.plt_User_py_Curves);
}

TEST_F(GraphCommandsTest, SectionGraphsOfASingleSectionNeedNoQuestion)
{
    store = StoreOfSections(1);
    EXPECT_EQ(Run("CompMomEi").Plot, &plots.pltMomEI);
    EXPECT_EQ(session.SectionGraphKind, 2);
    EXPECT_EQ(Run("CompMomCurv").Plot, &plots.pltMomCurv);
    EXPECT_EQ(session.SectionGraphKind, 1);
    // The interaction diagram of one section is shown only when it can be drawn; a failed check is silent.
    GraphOutcome outcome = Run("GraphicsInteractionDiagram");
    EXPECT_EQ(outcome.Plot, &plots.pltInter_All);
    store.Mc[0] = Section({{100, 50}});
    outcome = Run("GraphicsInteractionDiagram");
    EXPECT_EQ(outcome.Plot, nullptr);
    EXPECT_TRUE(outcome.Error.empty());
    EXPECT_FALSE(outcome.AskSection);
}

TEST_F(GraphCommandsTest, SectionChoicesServeEverySectionOfTheResults)
{
    store = StoreOfSections(7);
    EXPECT_TRUE(Run("CompMomCurv").AskSection);
    EXPECT_EQ(ChooseSection(GraphCommandKind::MomentCurvature, 0, context).Plot, &plots.pltMomCurv_All_Sections);
    EXPECT_EQ(ChooseSection(GraphCommandKind::MomentCurvature, 2, context).Plot, &plots.pltMomCurv2);

    const std::string firstCaption = plots.pltMomCurv.Caption;
    TGraphPlot* seventh = ChooseSection(GraphCommandKind::MomentCurvature, 7, context).Plot;
    ASSERT_NE(seventh, nullptr);
    EXPECT_EQ(seventh->Caption, "Moment vs. Curvature for Section 7");
    ASSERT_EQ(seventh->LineCount(), 2);
    EXPECT_DOUBLE_EQ(double(seventh->Data(1, 2).y), double(store.Mc[6].Levels[1].Points[2].Moment));
    EXPECT_EQ(session.SelectedSection, 7);
    // Section 1 keeps its own plot and title.
    EXPECT_EQ(plots.pltMomCurv.Caption, firstCaption);
    EXPECT_EQ(ChooseSection(GraphCommandKind::MomentCurvature, 1, context).Plot, &plots.pltMomCurv);

    TGraphPlot* ei = ChooseSection(GraphCommandKind::EIvsMoment, 6, context).Plot;
    ASSERT_NE(ei, nullptr);
    EXPECT_EQ(ei->Caption, "Bending Stiffness, EI, vs. Moment for Section 6");
    EXPECT_EQ(ei->LineCount(), 2);
    EXPECT_EQ(ChooseSection(GraphCommandKind::EIvsMoment, 0, context).Plot, &plots.pltMomEI_All_Sections);

    TGraphPlot* interaction = ChooseSection(GraphCommandKind::Interaction, 7, context).Plot;
    ASSERT_NE(interaction, nullptr);
    EXPECT_EQ(interaction->LineCount(), 1);
    EXPECT_EQ(ChooseSection(GraphCommandKind::Interaction, 3, context).Plot, &plots.pltInter3);

    // Choices the results do not hold show nothing.
    for (int choice : {-1, -2, 8, 21})
        EXPECT_EQ(ChooseSection(GraphCommandKind::MomentCurvature, choice, context).Plot, nullptr) << choice;
}

TEST(GraphicsMenuStates, FollowResultsPlotsAndInputs)
{
    GraphicsMenuState s;
    s.plotsWithLines = {"pltDef", "pltMom", "plt_Load_Deflection", "pltLM", "pltInter_All", "pltInter_Factored",
                        "pltK33vsRota", "pltMomEI"};
    s.numResultCases = 2;
    s.interactionDiagramSection1 = true;

    // Results read but the plot file no longer beside the input: every result item is off.
    auto on = GraphicsMenuStates(s);
    for (const char* item : {"GraphicsDeflection", "GraphicsMoment", "CompLD", "CompMD", "CompMomEi",
                             "GraphicsInteractionDiagram", "FactoredInteractionDiagram1", "AllKsvsDeflectandRot1",
                             "ExportGraphstoExcel1", "DepthChart1"})
        EXPECT_FALSE(on.at(item)) << item;
    EXPECT_TRUE(on.at("CompLayers"));

    s.resultsPresent = true;
    on = GraphicsMenuStates(s);
    for (const char* item : {"GraphicsDeflection", "GraphicsMoment", "CompLD", "CompLM", "CompMD", "CompMomEi",
                             "GraphicsInteractionDiagram", "FactoredInteractionDiagram1", "K33vsPileHeadRotation1",
                             "AllKsvsDeflectandRot1", "AllKsvsShearandMoment1", "DepthChart1"})
        EXPECT_TRUE(on.at(item)) << item;
    for (const char* item : {"GraphicsPYCurves", "CompMomCurv", "K22vsPileHeadDeflection1", "GraphicsPushoverShear",
                             "SoilMovementvsDepth1", "UserInputpyCurves1"})
        EXPECT_FALSE(on.at(item)) << item;
    EXPECT_EQ(on.count("GraphicsMenuDistributedLateralLoadsvsDepth"), 0u);

    // The load plots also need result cases and a range; the combined item needs both.
    s.plotsWithEmptyRange = {"pltLM"};
    on = GraphicsMenuStates(s);
    EXPECT_TRUE(on.at("CompLD"));
    EXPECT_FALSE(on.at("CompLM"));
    EXPECT_FALSE(on.at("CompMD"));
    s.interactionDiagramSection1 = false;
    on = GraphicsMenuStates(s);
    EXPECT_FALSE(on.at("GraphicsInteractionDiagram"));
    EXPECT_FALSE(on.at("FactoredInteractionDiagram1"));

    s.analysisType = 2;
    s.soilLayerHasUserCurves = true;
    s.computeUsingOneSoilMovement = true;
    s.soilMovementRows = 2;
    s.resultsPresent = false;
    on = GraphicsMenuStates(s);
    EXPECT_FALSE(on.at("CompLayers"));
    EXPECT_FALSE(on.at("SummaryChartsofSoilProperties1"));
    EXPECT_TRUE(on.at("UserInputpyCurves1"));
    EXPECT_TRUE(on.at("SoilMovementvsDepth1"));
}

} // namespace
