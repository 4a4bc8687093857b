#include "results/ResultLoading.h"

#include "components/files/TextFile.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "results/GraphTitleFile.h"

#include "ResultFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

namespace {

class ResultLoading : public ::testing::Test {
protected:
    std::string WriteFile(const std::string& name, const std::string& text)
    {
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path, std::ios::binary) << text;
        written_.push_back(path);
        return path.string();
    }
    void TearDown() override
    {
        for (const auto& path : written_)
            std::filesystem::remove(path);
    }

    bool Read(const std::string& path, bool report)
    {
        return ReadPlotData(path, report, plots, store, inputs);
    }
    std::vector<std::string> Messages() const { return services.messages.Texts(); }

    ResultPlots plots;
    ResultStore store;
    ResultInputs inputs = GoldenInputs();
    TestServices services;
    std::vector<std::filesystem::path> written_;
};

TEST_F(ResultLoading, GoldenFileFillsEveryResultPlot)
{
    SetDecimalSeparator(',');
    ASSERT_TRUE(Read(GoldenPlotPath(), true));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(DecimalSeparator(), ',');
    SetDecimalSeparator('.');

    // p-y curves: depth in feet in the name, with the side of the curve.
    ASSERT_EQ(plots.pltPY.LineCount(), 2);
    EXPECT_EQ(plots.pltPY.Lines(0).LineName(), "Depth = 10,00 ft (+)");
    EXPECT_EQ(plots.pltPY.Lines(1).LineName(), "Depth = 20,00 ft (-)");
    EXPECT_EQ(plots.pltPY.Data(1, 2).y, -90);

    // Section plots and interaction diagrams.
    ASSERT_EQ(plots.pltMomEI.LineCount(), 2);
    EXPECT_EQ(plots.pltMomEI.Lines(1).LineName(), "Thrust = 100 kips");
    EXPECT_EQ(plots.pltMomEI.Data(1, 1).x, 300);
    EXPECT_EQ(plots.pltMomEI.Data(1, 1).y, 600);
    EXPECT_EQ(plots.pltMomCurv2.Data(0, 1).x, 0.0004L);
    EXPECT_EQ(plots.pltMomCurv2.Data(0, 1).y, 150);
    EXPECT_EQ(plots.pltMomEI3.LineCount(), 0);
    ASSERT_EQ(plots.pltMomEI_All_Sections.LineCount(), 3);
    EXPECT_EQ(plots.pltMomEI_All_Sections.Lines(2).LineName(), "Section 2, Thrust = 50 kips");
    ASSERT_EQ(plots.pltInter_All.LineCount(), 2);
    EXPECT_EQ(plots.pltInter_All.Lines(1).LineName(), "  Pile Section No. 2");
    EXPECT_EQ(plots.pltInter_All.Data(0, 0).x, 40);
    ASSERT_EQ(plots.pltInter2.LineCount(), 1);
    EXPECT_EQ(plots.pltInter2.Data(0, 0).y, 50);
    EXPECT_EQ(plots.pltInter3.LineCount(), 0);
    ASSERT_EQ(plots.pltInter_Factored.LineCount(), 8);
    EXPECT_EQ(plots.pltInter_Factored.Lines(1).LineName(), "  Pile Section No. 1, Rf =0,65");
    EXPECT_EQ(plots.pltInter_Factored.Data(3, 1).x, 350 * 0.75L);

    // Depth plots: two result cases, named from their file positions 1 and 3.
    for (TGraphPlot* plot : {&plots.pltDef, &plots.pltMom, &plots.pltShear, &plots.pltSoil, &plots.plt_EI_vs_Depth}) {
        ASSERT_GE(plot->LineCount(), 2) << plot->Name;
        EXPECT_EQ(plot->Lines(0).LineName(), "Load Case 1") << plot->Name;
        EXPECT_EQ(plot->Lines(1).LineName(), "Load Case 3") << plot->Name;
        EXPECT_EQ(plot->Data(1, 2).y, 20) << plot->Name;
        EXPECT_EQ(plot->LayerLineCount(), 3) << plot->Name;
    }
    EXPECT_EQ(plots.pltMom.Data(0, 1).x, 2.5L);
    EXPECT_EQ(plots.pltShear.Data(1, 0).x, 20);
    EXPECT_EQ(plots.plt_EI_vs_Depth.Data(1, 2).x, 0);
    EXPECT_EQ(plots.pltDef.LayerLines(1).LineName(), "User p-y");
    // Both load tests have a measured deflection profile; only the first has a moment profile.
    ASSERT_EQ(plots.pltDef.LineCount(), 4);
    EXPECT_EQ(plots.pltDef.Lines(2).LineName(), "Measured in Load Test");
    EXPECT_EQ(plots.pltDef.Data(2, 1).x, 0.1L);
    EXPECT_EQ(plots.pltDef.Data(2, 1).y, 10);
    ASSERT_EQ(plots.pltMom.LineCount(), 3);
    EXPECT_EQ(plots.pltMom.Data(2, 1).x, 2);

    // Combination plots: graphs 2 and 3; the curvature M/EI x 1000 skips the node without EI.
    const TGraphPlot& combo = plots.y_Curv_M_ComboPlot;
    ASSERT_EQ(combo.LineCount2(), 2);
    EXPECT_EQ(combo.Lines2(0).Count(), 3);
    EXPECT_EQ(combo.Lines2(1).Count(), 2);
    EXPECT_EQ(combo.Lines2(0).Data(1).x, 2.5L / 2e10L * 1000);
    EXPECT_EQ(plots.V_M_y_ComboPlot.Lines3(1).Data(0).x, 20);
    EXPECT_EQ(plots.V_M_y_ComboPlot.Lines(1).LineName(), "Load Case 3");

    // Top deflection against pile length.
    ASSERT_EQ(plots.plt_Ytop_vs_L.LineCount(), 2);
    EXPECT_EQ(plots.plt_Ytop_vs_L.Lines(1).LineName(), "Loading Case 3");
    EXPECT_EQ(plots.plt_Ytop_vs_L.Lines(1).Count(), 2);
    EXPECT_EQ(plots.plt_Ytop_vs_L.Data(1, 1).x, 40);

    // Load summary with |Mmax|, and the measured load-deflection line.
    ASSERT_EQ(plots.pltLM.LineCount(), 1);
    EXPECT_EQ(plots.pltLM.Data(0, 0).x, 10);
    EXPECT_EQ(plots.pltLM.Data(0, 0).y, 250);
    EXPECT_EQ(plots.plt_Moment_Deflection.Data(0, 1).y, 480);
    ASSERT_EQ(plots.plt_Load_Deflection.LineCount(), 2);
    EXPECT_EQ(plots.plt_Load_Deflection.Lines(0).LineName(), "Computed by Kalno");
    EXPECT_EQ(plots.plt_Load_Deflection.Lines(0).Count(), 2);
    EXPECT_EQ(plots.plt_Load_Deflection.Data(1, 1).y, 19);

    // Stiffness plots and their availability.
    EXPECT_EQ(plots.pltK33vsRota.Data(0, 1).x, 0.02L);
    EXPECT_EQ(plots.pltK33vsRota.Data(0, 1).y, 5500);
    EXPECT_EQ(plots.plt_K32vsMoment.Data(0, 0).x, 2000);
    EXPECT_TRUE(store.StiffVsDisplacementAvailable);
    EXPECT_TRUE(store.StiffVsForceAvailable);

    // Pushover in mode 2.
    for (TGraphPlot* plot : {&plots.plt_Pushover_Deflection, &plots.plt_Pushover_Moment}) {
        EXPECT_EQ(plot->UserCaption, "Pushover Analysis with Pinned-head and Fixed-head Conditions");
        EXPECT_TRUE(plot->UserCaptionOnTop);
        ASSERT_EQ(plot->LineCount(), 2);
        EXPECT_EQ(plot->Lines(1).LineName(), "Fixed-head");
        EXPECT_EQ(plot->Lines(1).Count(), 2);
    }
    EXPECT_EQ(plots.plt_Pushover_Deflection.Data(1, 0).y, 1500);
    EXPECT_EQ(plots.plt_Pushover_Moment.Data(1, 0).y, 7000);

    // Buckling: computed, fitted d / (a d + b), capacity line.
    const TGraphPlot& buckling = plots.plt_Pile_Buckling;
    ASSERT_EQ(buckling.LineCount(), 3);
    EXPECT_EQ(buckling.Lines(0).LineName(), "Computed Top Deflection ");
    EXPECT_EQ(buckling.Data(1, 0).y, 100000);
    EXPECT_NEAR(static_cast<double>(buckling.Data(1, 1).y), 0.1 / (0.001 * 0.1 + 0.0005), 1e-9);
    EXPECT_EQ(buckling.Lines(2).LineName(), "Buckling Capacity = 1.234.568 lbs, Southwell fit governs");
    EXPECT_EQ(buckling.Data(2, 1).x, 0.15L);

    // Axis titles by the file's units, and every plot in those units.
    EXPECT_EQ(plots.pltDef.XCaption, "Lateral Pile Deflection (inches)");
    EXPECT_EQ(plots.pltSoil.YCaption, "Depth (ft)");
    EXPECT_EQ(plots.y_Curv_M_ComboPlot.YCaption3, "Depth (ft)");
    EXPECT_EQ(AxisTitle(plots.V_M_y_ComboPlot.YCaption3, plots.V_M_y_ComboPlot.YUnits3, 1), "Depth (ft)");
    for (TGraphPlot* plot : plots.All()) {
        EXPECT_EQ(plot->Units(), 1) << plot->Name;
        // Every title shown writes its unit once, with no stray comma or double blank.
        for (const std::string& title :
             {AxisTitle(plot->XCaption, plot->XUnits, 1), AxisTitle(plot->YCaption, plot->YUnits, 1),
              AxisTitle(plot->XCaption2, plot->XUnits2, 1), AxisTitle(plot->YCaption2, plot->YUnits2, 1),
              AxisTitle(plot->XCaption3, plot->XUnits3, 1), AxisTitle(plot->YCaption3, plot->YUnits3, 1)}) {
            EXPECT_LE(std::count(title.begin(), title.end(), '('), 1) << plot->Name << ": " << title;
            EXPECT_EQ(title.find("  "), std::string::npos) << plot->Name << ": " << title;
            EXPECT_EQ(title.find(", ("), std::string::npos) << plot->Name << ": " << title;
        }
    }
    // User-input p-y curves from the second soil layer.
    ASSERT_EQ(plots.plt_User_py_Curves.LineCount(), 2);
    EXPECT_EQ(plots.plt_User_py_Curves.Lines(0).LineName(), "Layer 2, Upper p-y Curve   ");
    EXPECT_EQ(plots.plt_User_py_Curves.Lines(1).Count(), 3);
}

TEST_F(ResultLoading, GoldenFileInSiUnits)
{
    inputs.Units = inputs.EngrUnits = 2;
    ASSERT_TRUE(Read(WriteFile("golden_si.kn10p", GoldenPlotText(2)), false));
    EXPECT_EQ(plots.pltPY.Lines(0).LineName(), "Depth = 120.00 m (+)");
    EXPECT_EQ(plots.pltMomEI.Lines(1).LineName(), "Thrust = 100 kN");
    EXPECT_EQ(plots.pltMom.Data(0, 1).x, 2500);
    EXPECT_EQ(plots.pltMom.Data(2, 1).x, 2000); // the measured moment is not scaled in SI
    EXPECT_EQ(plots.pltDef.XCaption, "Lateral Pile Deflection (meters)");
    EXPECT_EQ(plots.pltMomCurv.YCaption, "Bending Moment (m-kN)");
    EXPECT_EQ(plots.y_Curv_M_ComboPlot.Lines2(0).Data(1).x, 2500 / 2e10L);
    EXPECT_EQ(plots.plt_Load_Deflection.Data(1, 1).y, 19000);
    EXPECT_EQ(plots.plt_Pile_Buckling.Lines(2).LineName(), "Buckling Capacity = 1,234,568 kN, Southwell fit governs");
    for (TGraphPlot* plot : plots.All())
        EXPECT_EQ(plot->Units(), 2) << plot->Name;
}

TEST_F(ResultLoading, FailuresAnswerFalseAndShowTheirMessageOnlyWhenAsked)
{
    const std::string golden = GoldenPlotText();
    const std::string cases[] = {
        golden.substr(0, golden.find("2 0\r\n")),                     // cut inside the pile response
        std::string(golden).replace(golden.find("0.5 100"), 3, "x.5"), // a word that is not a number
        "3 1 1\r\n22\r\n",                                             // more sections than the store holds
    };
    for (const std::string& text : cases) {
        std::string path = WriteFile("defective.kn10p", text);
        services.messages.Clear();
        EXPECT_FALSE(Read(path, false));
        EXPECT_TRUE(Messages().empty());
        // The plots hold no results, only the user-input p-y curves.
        for (TGraphPlot* plot : plots.All())
            EXPECT_EQ(plot->LineCount(), plot == &plots.plt_User_py_Curves ? 2 : 0) << plot->Name;
        EXPECT_FALSE(store.StiffVsForceAvailable);
        EXPECT_FALSE(Read(path, true));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
        EXPECT_EQ(DecimalSeparator(), '.');
    }
    services.messages.Clear();
    EXPECT_FALSE(Read(std::string(KALNO_FIXTURES) + "/missing.kn10p", true));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("An error occurred when reading the graphics output file.", 0), 0u);
}

TEST_F(ResultLoading, EmptyFileAndKindTwo)
{
    plots.pltDef.SetLineCount(2);
    EXPECT_TRUE(Read(WriteFile("empty.kn10p", ""), true));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(plots.pltDef.LineCount(), 0);
    EXPECT_EQ(plots.plt_User_py_Curves.LineCount(), 2);

    ASSERT_TRUE(Read(WriteFile("kind2.kn10p", "2 3 0\n3\n1\n1 5 0\n1 2 3\n1\n1 6 7\n4 5 6\n1\n1 8 9\n7 8 9\n"), false));
    EXPECT_EQ(plots.pltMomEI_All_Sections.LineCount(), 3);
    EXPECT_EQ(plots.pltMomEI3.LineCount(), 1);
    EXPECT_EQ(plots.pltInter3.LineCount(), 1);
    for (TGraphPlot* plot : {&plots.pltPY, &plots.pltDef, &plots.plt_Ytop_vs_L, &plots.pltLM, &plots.plt_Load_Deflection})
        EXPECT_EQ(plot->LineCount(), 0) << plot->Name;
    // Generic units: titles without a generic form stay as they were.
    EXPECT_EQ(plots.pltSoil.XCaption, "Mobilized Soil Reaction");
    EXPECT_EQ(plots.plt_Ytop_vs_L.XCaption, "Pile Length");
    EXPECT_EQ(plots.pltMomEI_All_Sections.XCaption, "Bending Moment");
    EXPECT_EQ(plots.pltMomEI.XCaption, "Bending Moment (F-L)");
    // The thrusts are named in the units of the file, as its captions are, whatever the input's units.
    EXPECT_EQ(plots.pltMomEI3.Lines(0).LineName(), "Thrust = 8");
    EXPECT_EQ(plots.pltDef.Units(), 3);
}

TEST_F(ResultLoading, GraphTitlesComeBackOnTheirPlots)
{
    ASSERT_TRUE(Read(GoldenPlotPath(), false));
    plots.pltDef.Lines(1).SetLineName("Design load");
    plots.pltDef.UserCaption = "My deflections at 20 °C";
    plots.pltLM.Lines(0).SetLineName("Envelope");
    // The data model's save writes the text as a Windows-1252 file.
    const std::string titles = WriteFile("golden.kn10t", "");
    WriteTextFile(titles, GraphTitleFileText(plots));
    EXPECT_NE(ReadTextFile(titles).find("20 °C"), std::string::npos);

    ResultPlots reopened;
    ASSERT_TRUE(ReadCapData(titles, true, reopened));
    inputs.b_CaptionValid = true;
    ASSERT_TRUE(ReadPlotData(GoldenPlotPath(), false, reopened, store, inputs));
    EXPECT_EQ(reopened.pltDef.UserCaption, "My deflections at 20 °C");
    EXPECT_EQ(reopened.pltDef.Lines(0).LineName(), "Load Case 1");
    EXPECT_EQ(reopened.pltDef.Lines(1).LineName(), "Design load");
    EXPECT_EQ(reopened.pltLM.Lines(0).LineName(), "Envelope");

    // Without a valid title file the default names are dropped.
    inputs.b_CaptionValid = false;
    ASSERT_TRUE(ReadPlotData(GoldenPlotPath(), false, reopened, store, inputs));
    EXPECT_EQ(reopened.pltDef.Lines(1).LineName(), "Load Case 3");
    EXPECT_TRUE(reopened.pltLM.DefLineNames.empty());
    EXPECT_EQ(reopened.pltLM.Lines(0).LineName(), "Case 1");
}

TEST_F(ResultLoading, TitlesSavedWithTheInputFileReadBack)
{
    ASSERT_TRUE(Read(GoldenPlotPath(), false));
    plots.pltPY.UserCaption = "Curves at the piers";
    plots.pltPY.Lines(1).SetLineName("Lower curve, edited");
    plots.pltK33vsRota.UserCaption = "";
    TProgramData data;
    InputTables tables;
    data.FileName = WriteFile("saved.kn10d", "");
    written_.push_back(std::filesystem::path(data.FileName).replace_extension(".kn10t"));
    SaveInputFile(data, tables, GraphTitleFileText(plots), nullptr);

    ResultPlots reopened;
    ASSERT_TRUE(ReadCapData(data.TitleFileName, true, reopened));
    for (std::size_t r = 0; r < GraphTitlePlots(plots).size(); ++r) {
        const TGraphPlot& saved = *GraphTitlePlots(plots)[r];
        const TGraphPlot& read = *GraphTitlePlots(reopened)[r];
        EXPECT_EQ(read.UserCaption, saved.UserCaption) << saved.Name;
        ASSERT_EQ(read.DefLineNames.size(), static_cast<std::size_t>(saved.LineCount())) << saved.Name;
        for (int i = 0; i < saved.LineCount(); ++i)
            EXPECT_EQ(read.DefLineNames[static_cast<std::size_t>(i)], saved.Lines(i).LineName()) << saved.Name;
    }
    EXPECT_EQ(reopened.pltPY.DefLineNames[1], "Lower curve, edited");
}

TEST_F(ResultLoading, ARunAfterAChangeOfTheInputNamesTheLinesAnewAndKeepsTheEditedNames)
{
    ASSERT_TRUE(Read(GoldenPlotPath(), false));
    plots.pltPY.Lines(1).SetLineName("Lower curve, edited");
    const std::string titles = WriteFile("changed.kn10t", "");
    WriteTextFile(titles, GraphTitleFileText(plots));

    ResultPlots reopened;
    ASSERT_TRUE(ReadCapData(titles, false, reopened));
    inputs.b_CaptionValid = true;
    ASSERT_TRUE(ReadPlotData(GoldenPlotPath(), false, reopened, store, inputs));
    EXPECT_EQ(reopened.pltPY.Lines(1).LineName(), "Lower curve, edited");

    // The problem goes over to SI units and runs again, twice: the depths and thrusts of the names change.
    inputs.Units = 2;
    const std::string siRun = WriteFile("si.kn10p", GoldenPlotText(2));
    ResultPlots fresh;
    ResultStore freshStore;
    ResultInputs freshInputs = inputs;
    freshInputs.b_CaptionValid = false;
    ASSERT_TRUE(ReadPlotData(siRun, false, fresh, freshStore, freshInputs));
    for (int run = 1; run <= 2; ++run) {
        InitPlotData(reopened);
        ASSERT_TRUE(ReadPlotData(siRun, false, reopened, store, inputs));
        for (std::size_t r = 0; r < GraphTitlePlots(fresh).size(); ++r) {
            const TGraphPlot& expected = *GraphTitlePlots(fresh)[r];
            const TGraphPlot& shown = *GraphTitlePlots(reopened)[r];
            ASSERT_EQ(shown.LineCount(), expected.LineCount()) << expected.Name;
            for (int i = 0; i < shown.LineCount(); ++i)
                if (&shown != &reopened.pltPY || i != 1) {
                    EXPECT_EQ(shown.Lines(i).LineName(), expected.Lines(i).LineName())
                        << expected.Name << " line " << i << " run " << run;
                }
        }
        EXPECT_EQ(reopened.pltPY.Lines(0).LineName(), fresh.pltPY.Lines(0).LineName());
        EXPECT_NE(fresh.pltPY.Lines(0).LineName(), plots.pltPY.Lines(0).LineName());
        EXPECT_EQ(reopened.pltPY.Lines(1).LineName(), "Lower curve, edited") << "run " << run;
    }
}

TEST_F(ResultLoading, ReadCapDataReportsOnlyWhenAsked)
{
    const std::string bad = WriteFile("bad.kn10t", "Title\r\nx\r\n");
    EXPECT_FALSE(ReadCapData(bad, false, plots));
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(ReadCapData(bad, true, plots));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "An error occurred when reading the graphics title (.kn10t) file");
}

} // namespace
