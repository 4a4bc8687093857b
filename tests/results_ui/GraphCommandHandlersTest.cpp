#include "results/ResultLoading.h"
#include "results/ui/GraphCommandHandlers.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotWindows.h"

#include "platform/TestServices.h"

#include "../results/ResultFixtures.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class GraphCommandHandlersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ReadPlotData(GoldenPlotPath(), true, plots, store, inputs));
        area.resize(1100, 800);
        area.show();
    }

    GraphCommandHandlers Handlers()
    {
        return GraphCommandHandlers({plots, store, windows, [this] { return inputs; },
                                     [this] { return store.McNumSections(); },
                                     [this](int count) {
                                         offered.push_back(count);
                                         return answer;
                                     }});
    }

    TestServices services;
    ResultPlots plots;
    ResultStore store;
    ResultInputs inputs = GoldenInputs();
    QMdiArea area;
    PlotWindows windows{&area};
    std::optional<int> answer;
    std::vector<int> offered;
};

TEST_F(GraphCommandHandlersTest, EachPlotCommandOpensItsPlotWindow)
{
    GraphCommandHandlers handlers = Handlers();
    for (const GraphCommand& command : GraphCommandList()) {
        if (command.Plot.empty() || command.Kind == GraphCommandKind::UserPyCurves ||
            command.Kind == GraphCommandKind::DistributedLoads || command.Kind == GraphCommandKind::PYModifiers)
            continue;
        TGraphPlot& plot = *plots.Find(command.Plot);
        services.messages.Clear();
        handlers.Run(command.Item);
        const bool refused = command.Kind == GraphCommandKind::ShowPlotRangeTested && PlotRangeIsEmpty(plot);
        EXPECT_EQ(windows.FormExists(plot), !refused) << command.Item;
        EXPECT_EQ(services.messages.Messages().size(), refused ? 1u : 0u) << command.Item;
    }
    for (const TGraphPlot* plot : {&plots.pltDef, &plots.pltMom, &plots.pltPY, &plots.V_M_y_ComboPlot})
        EXPECT_TRUE(windows.FormExists(*plot)) << plot->Name;
    // The user-input curves come from the soil layers of the input.
    handlers.Run("UserInputpyCurves1");
    EXPECT_TRUE(windows.FormExists(plots.plt_User_py_Curves));
}

TEST_F(GraphCommandHandlersTest, AnEmptyRangeGivesTheMessageAndOpensNothing)
{
    GraphCommandHandlers handlers = Handlers();
    for (int i = 0; i < plots.pltDef.LineCount(); ++i)
        for (int j = 0; j < plots.pltDef.Lines(i).Count(); ++j)
            plots.pltDef.Data(i, j).y = 12;
    handlers.Run("GraphicsDeflection");
    EXPECT_FALSE(windows.AnyOpen());
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(services.messages.Messages()[0].text,
              "The graph cannot be displayed because there is only one data point or the range of either the x or y "
              "data is zero.");
}

TEST_F(GraphCommandHandlersTest, SectionGraphsAskForASection)
{
    GraphCommandHandlers handlers = Handlers();
    ASSERT_GE(store.McNumSections(), 2);
    handlers.Run("CompMomCurv"); // cancelled
    EXPECT_EQ(offered, (std::vector<int>{store.McNumSections()}));
    EXPECT_FALSE(windows.AnyOpen());
    EXPECT_TRUE(services.messages.Messages().empty());

    answer = 2;
    handlers.Run("CompMomCurv");
    EXPECT_TRUE(windows.FormExists(plots.pltMomCurv2));
    EXPECT_EQ(handlers.Session().SectionGraphKind, 1);
    answer = 0;
    handlers.Run("CompMomEi");
    EXPECT_TRUE(windows.FormExists(plots.pltMomEI_All_Sections));
    EXPECT_EQ(handlers.Session().SectionGraphKind, 2);
    answer = 0;
    handlers.Run("GraphicsInteractionDiagram");
    EXPECT_TRUE(windows.FormExists(plots.pltInter_All));
}

TEST_F(GraphCommandHandlersTest, OnlyCommandsWithTheirWindowsAreRouted)
{
    GraphCommandHandlers handlers = Handlers();
    std::vector<std::string> routed;
    handlers.RegisterAll([&](const std::string& name, std::function<void()>) { routed.push_back(name); });
    EXPECT_NE(std::find(routed.begin(), routed.end(), "GraphicsDeflection"), routed.end());
    EXPECT_EQ(std::find(routed.begin(), routed.end(), "CompLayers"), routed.end());

    int opened = 0;
    handlers.SetWindowOpener(GraphWindow::Stiffness, [&] { ++opened; });
    EXPECT_TRUE(handlers.Handles("AllKsvsShearandMoment1"));
    handlers.Run("AllKsvsShearandMoment1");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(handlers.Session().StiffGraphMode, 1);
}

// With KALNO_PLOT_SNAPSHOTS naming a folder, the depth, moment and p-y windows of the golden results
// are saved there as screen grabs and as pictures, for people to look at.
TEST_F(GraphCommandHandlersTest, SnapshotsOfTheMainPlots)
{
    const char* folder = std::getenv("KALNO_PLOT_SNAPSHOTS");
    if (!folder)
        GTEST_SKIP() << "KALNO_PLOT_SNAPSHOTS not set";
    GraphCommandHandlers handlers = Handlers();
    for (const char* item : {"GraphicsDeflection", "GraphicsMoment", "GraphicsPYCurves",
                             "GraphicsDeflectionMomentShear"}) {
        handlers.Run(item);
        TPlotForm* form = windows.Form(*plots.Find(FindGraphCommand(item)->Plot));
        ASSERT_NE(form, nullptr);
        const QString name = QString("%1/%2").arg(folder, item);
        EXPECT_TRUE(area.grab().save(name + "-window.png"));
        PlotView view = form->View();
        view.LegendPlace = form->LegendPlace();
        EXPECT_TRUE(RenderPlotImage(form->Data(), view, 1100, 850, 100).save(name + "-picture.png"));
    }
}

} // namespace
