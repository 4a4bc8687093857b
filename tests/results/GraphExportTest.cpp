#include "results/GraphExport.h"

#include "tests/support/FailingSaves.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

TEST(GraphExport, ColumnLetters)
{
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"}, {52, "AZ"},
                                                 {53, "BA"}, {702, "ZZ"}, {703, ""},  {0, ""}};
    for (auto [index, letters] : cases)
        EXPECT_EQ(GetExcelCol(index), letters) << index;
}

TEST(GraphExport, EveryExportablePlotHasItsNumberAndCommand)
{
    const auto plots = ExportablePlots();
    ASSERT_EQ(plots.size(), 27u);
    for (std::size_t k = 0; k < plots.size(); ++k)
        EXPECT_EQ(plots[k].number, static_cast<int>(k) + 1);
    EXPECT_EQ(plots[2].plot, "pltDef");
    EXPECT_EQ(plots[2].command, "GraphicsDeflection");
    EXPECT_EQ(plots[26].plot, "plt_SoilMovement_vs_Depth");
}

void AddLine(TGraphPlot& plot, const std::string& name, std::vector<TFloatPoint> points)
{
    TLine& line = plot.AddLine();
    line.SetLineName(name);
    line.SetCount(static_cast<int>(points.size()));
    for (std::size_t j = 0; j < points.size(); ++j)
        line.Data(static_cast<int>(j)) = points[j];
}

TEST(GraphExport, ModelChartsAtMost255LinesWithPointsOverTheLongestLine)
{
    TGraphPlot wide;
    wide.Caption = "p-y Curves";
    for (int k = 0; k < 300; ++k)
        AddLine(wide, "curve " + std::to_string(k), {{0, 0}, {1, static_cast<Real>(k)}});
    TGraphPlot uneven;
    uneven.Caption = "uneven";
    uneven.XOnTop = false;
    AddLine(uneven, "short", {{0, 0}});
    AddLine(uneven, "empty", {});
    AddLine(uneven, "long", {{0, 0}, {1, 1}, {2, 4}});
    TGraphPlot empty;
    empty.Caption = "nothing";
    AddLine(empty, "no points", {});

    const ExportModel model = BuildExportModel({&wide, &uneven, &empty});
    ASSERT_EQ(model.sheets.size(), 2u);
    EXPECT_TRUE(model.truncated);
    EXPECT_EQ(model.skipped, std::vector<std::string>{"nothing"});

    const ExportSheet& first = model.sheets[0];
    EXPECT_EQ(first.lines.size(), 300u); // the data sheet keeps every line: 600 columns, up to WB
    EXPECT_EQ(GetExcelCol(2 * 300), "WB");
    EXPECT_EQ(first.chartedLines.size(), 255u);
    EXPECT_EQ(first.chartedLines.back(), 254);
    EXPECT_TRUE(first.truncated);

    const ExportSheet& second = model.sheets[1];
    EXPECT_EQ(second.maxPoints, 3);
    EXPECT_EQ(second.chartedLines, (std::vector<int>{0, 2}));
    EXPECT_FALSE(second.truncated);
    EXPECT_FALSE(second.depthDown);
}

TEST(GraphExport, AxisTitlesExpandTheUnitTemplates)
{
    TGraphPlot plot;
    plot.XCaption = "Stress";
    plot.XUnits = "F/L^2";
    plot.YCaption = "Count";
    AddLine(plot, "a", {{1, 1}});
    for (auto [units, title] : {std::pair{1, "Stress (lbs/in^2)"}, std::pair{2, "Stress (kN/m^2)"}}) {
        plot.SetUnits(units);
        const ExportSheet sheet = BuildExportModel({&plot}).sheets.at(0);
        EXPECT_EQ(sheet.xTitle, title);
        EXPECT_EQ(sheet.yTitle, "Count");
    }
}

// The workbook written here is read back with an independent reader, which checks its layout.
TEST(GraphExport, WrittenWorkbookReadsBackWithItsSheetsNumbersLinksAndCharts)
{
    TGraphPlot deflection;
    deflection.Caption = "Lateral Pile Deflection";
    deflection.XCaption = "Lateral Pile Deflection";
    deflection.XUnits = "L1";
    deflection.YCaption = "Depth";
    deflection.YUnits = "L2";
    AddLine(deflection, "=x", {{0.25L, 0}, {0.125L, 5}, {-0.0625L, 10}});
    AddLine(deflection, "Load Case 2", {{0.5L, 0}, {0.25L, 5}});
    TGraphPlot load;
    load.Caption = "Load vs Top Deflection";
    load.XOnTop = false;
    AddLine(load, "Load", {{0, 0}, {1, 1000}});
    TGraphPlot empty;
    empty.Caption = "empty";

    TempFolder temp;
    const fs::path file = temp / "run_graphs.xlsx";
    WriteExportWorkbook(BuildExportModel({&deflection, &load, &empty}), file, true);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);

    const std::string command = "/usr/bin/python3 \"" KALNO_TEST_SOURCE_DIR "/check_export_workbook.py\" \"" +
                                file.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(GraphExport, AWriteThatFailsSaysWhyAndLeavesNoFile)
{
    TGraphPlot plot;
    plot.Caption = "plot";
    AddLine(plot, "a", {{0, 0}, {1, 1}});
    const ExportModel model = BuildExportModel({&plot});
    TempFolder temp;

    // A folder that does not exist.
    EXPECT_THROW(
        {
            try {
                WriteExportWorkbook(model, temp / "missing/graphs.xlsx", true);
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
                throw;
            }
        },
        std::runtime_error);

    // A target that is a folder: the complete workbook cannot take its place, and nothing is left behind.
    fs::create_directory(temp / "taken.xlsx");
    EXPECT_THROW(WriteExportWorkbook(model, temp / "taken.xlsx", true), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(temp / "taken.xlsx"));
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);

    // Replacing a workbook keeps the old file's permissions.
    const fs::path old = temp / "old.xlsx";
    temp.WriteBytes("old.xlsx", "old");
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);
    WriteExportWorkbook(model, old, true);
    EXPECT_EQ(fs::status(old).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_GT(fs::file_size(old), 3u);
}

// A write that fails at any of its system calls (a full disc) leaves the old workbook and says which file.
TEST(GraphExport, AFailingWriteAnywhereKeepsTheOldWorkbook)
{
    TGraphPlot plot;
    plot.Caption = "plot";
    AddLine(plot, "a", {{0, 0}, {1, 1}});
    const ExportModel model = BuildExportModel({&plot});
    TempFolder temp;
    temp.WriteBytes("graphs.xlsx", "old");
    std::string message;
    ForEachFailingFileCall(
        [&] {
            message.clear();
            try {
                WriteExportWorkbook(model, temp / "graphs.xlsx", true);
            } catch (const std::runtime_error& e) {
                message = e.what();
            }
        },
        [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_NE(message.find((temp / "graphs.xlsx").string()), std::string::npos) << message;
            EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
            EXPECT_EQ(temp.ReadBytes("graphs.xlsx"), "old");
            EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
        });
    EXPECT_EQ(temp.ReadBytes("graphs.xlsx").substr(0, 2), "PK");
}

} // namespace
