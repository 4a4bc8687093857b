#include "tests/app/AnalysisRunSupport.h"

#include "app/ModelDocument.h"
#include "app/ResultSession.h"
#include "model/InputTables.h"
#include "model/UnitSystem.h"
#include "results/PlotFileReader.h"
#include "results/StiffnessWindowCharts.h"
#include "results/SummaryCharts.h"
#include "tests/support/PlantedFiles.h"

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Example(const std::string& name) { return fs::path(KALNO_FIXTURES) / ".." / ".." / "examples" / name; }

// The run's view of a document of the program, with the program's own Save.
class DocumentRun : public RunDocument {
public:
    explicit DocumentRun(DataDocument& document) : document_(document) {}
    TProgramData& Data() override { return document_.Data(); }
    RunTableValues TableValues() const override { return document_.RunTables(); }
    bool FileSaveClick() override
    {
        document_.Save();
        return true;
    }
    std::string DefaultNewFileName() const override { return DefaultUSCSFileName; }
    std::string UserName() const override { return "Jo Engineer"; }
    std::string UserCompany() const override { return "Pile Works"; }
    void SetDataChanged() override {}

private:
    DataDocument& document_;
};

// The program's result plots, read as the main window reads them.
class SessionResults : public RunResults {
public:
    explicit SessionResults(DataDocument& document) : document_(document) {}
    void InitPlotData() override {}
    bool ReadPlotData(const std::string& plotFile) override
    {
        ResultInputs inputs;
        document_.FillResultInputs(inputs, PlotFileUnits(plotFile));
        read = session.ReadPlotData(plotFile, inputs);
        return read;
    }

    ResultSession session;
    bool read = false;

private:
    DataDocument& document_;
};

// An example copied into a folder of its own under the name given and read as the program reads it.
struct ExampleCopy {
    TempFolder temp;
    TestServices services;
    ModelDocumentFactory documents;
    fs::path input;
    std::unique_ptr<DataDocument> document;

    explicit ExampleCopy(const std::string& example = "ElasticShaftSoftClayOverApiSand.kn10d",
                         const std::string& name = "pile.kn10d")
        : input(temp.Path() / name)
    {
        fs::copy_file(Example(example), input);
        document = documents.Read(input.string(), TKalnoVersion::KNvKalno10);
    }
};

TEST(AnalysisRunEngine, SavedInputKeepsEverySectionForTheEngine)
{
    ExampleCopy copy("Example1.kn10d", "Example1.kn10d");
    auto& [temp, services, documents, input, document] = copy;
    document->Save();
    EXPECT_EQ(ReadWholeFile(input), ReadWholeFile(Example("Example1.kn10d")));
}

// A run of a document through the program's own engine, as Run Analysis makes it; the messages it shows go
// to the test's services.
struct ProgramRun {
    ProgramRun(DataDocument& document, TestServices& services) : run(document), results(document), window(events)
    {
        AnalysisRunContext context{run, results, window, services.messages, batch, EngineLibraryPath(KALNO_BIN_DIR)};
        CompRunClick(context);
        for (const RecordedMessage& m : services.messages.Messages())
            EXPECT_NE(m.kind, MessageKind::Error) << m.text;
    }
    DocumentRun run;
    SessionResults results;
    RunEvents events;
    FakeRunWindow window;
    BatchRunState batch;
};

TEST(AnalysisRunEngine, EngineOfTheProgramRunsAnExampleIntoTheResultPlots)
{
    ExampleCopy copy;
    auto& [temp, services, documents, input, document] = copy;

    ProgramRun program(*document, services);
    SessionResults& results = program.results;
    EXPECT_TRUE(results.read);
    EXPECT_TRUE(results.session.Plots().pltDef.HasSomethingToDraw());
    EXPECT_TRUE(fs::exists(temp.Path() / "pile.kn10o"));
    EXPECT_FALSE(fs::exists(temp.Path() / NamesFileName));
    EXPECT_EQ(results.session.RunFinishedStatus(), "Analysis completed: 3 of 3 load cases converged");
}

// The report of the run names its input, report and plot files with their paths, and the date and time of the run,
// as the project information promises.
TEST(AnalysisRunEngine, TheReportNamesItsFilesAndWhenItWasRun)
{
    ExampleCopy copy;
    auto& [temp, services, documents, input, document] = copy;
    auto stamp = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        return std::string(text);
    };
    const std::string before = stamp();
    ProgramRun program(*document, services);
    const std::string after = stamp();

    std::ifstream report(temp.Path() / "pile.kn10o");
    std::vector<std::string> lines;
    for (std::string line; std::getline(report, line) && lines.size() < 12;)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    auto value = [&](const std::string& label) {
        for (const std::string& line : lines)
            if (line.rfind(label, 0) == 0)
                return line.substr(label.size());
        return std::string("(none)");
    };
    EXPECT_EQ(value("Input file: "), input.string());
    EXPECT_EQ(value("Report file: "), (temp.Path() / "pile.kn10o").string());
    EXPECT_EQ(value("Plot file: "), (temp.Path() / "pile.kn10p").string());
    const std::string started = value("Run date and time: ");
    EXPECT_GE(started, before);
    EXPECT_LE(started, after);
}

// Results keep the units they were computed in when the problem goes over to the other system: the summary
// and stiffness charts of a USCS run still name inches and pounds, and a run of the same problem in SI gives
// the same curves in metres and kilonewtons under the SI names.
TEST(AnalysisRunEngine, ResultChartsNameTheUnitsOfTheirRun)
{
    ExampleCopy copy;
    auto& [temp, services, documents, input, document] = copy;
    document->Data().b_ComputeFoundationStiffness = true;
    document->Data().i_Num_K_points = 5;
    document->Data().i_Kmatrix_Computation_Method = 2; // up to the given deflection and rotation
    document->Data().Kmatrix_Max_Deflection = 0.5L;
    document->Data().Kmatrix_Max_Rotation = 0.005L;
    const auto charts = [](const ResultStore& store) {
        const ChartDescription deflection =
            BuildSummaryChart(SummaryChart::Deflection, RunChartSources(store, {2, false}), false);
        const auto stiffness = StiffnessWindowCharts(store, 2);
        EXPECT_TRUE(stiffness);
        return std::pair{deflection, stiffness ? (*stiffness)[0] : ChartDescription{}};
    };

    ProgramRun us(*document, services);
    ASSERT_TRUE(us.results.read);
    const auto [usDeflection, usK22] = charts(us.results.session.Store());
    ASSERT_FALSE(usDeflection.Series.empty());
    ASSERT_FALSE(usK22.Series.empty());
    ASSERT_FALSE(usK22.Series[0].Points.empty());

    document->SetUnits(SIUnits);
    const auto [shownDeflection, shownK22] = charts(us.results.session.Store());
    EXPECT_EQ(shownDeflection.Axis(ChartAxisId::Top).Caption, "Deflection, inches");
    EXPECT_EQ(shownK22.Axis(ChartAxisId::Left).Caption, "K22, lb/inch");
    EXPECT_EQ(shownK22.Axis(ChartAxisId::Bottom).Caption, "Pile-head Deflection, inches");
    EXPECT_EQ(shownDeflection.Series[0].Points, usDeflection.Series[0].Points);
    EXPECT_EQ(shownK22.Series[0].Points, usK22.Series[0].Points);

    ProgramRun si(*document, services);
    ASSERT_TRUE(si.results.read);
    const auto [siDeflection, siK22] = charts(si.results.session.Store());
    EXPECT_EQ(siDeflection.Axis(ChartAxisId::Top).Caption, "Deflection, m");
    EXPECT_EQ(siK22.Axis(ChartAxisId::Left).Caption, "K22, kN/m");
    // The same curves within the digits the plot file keeps, measured against each curve's largest value.
    const auto expectConverted = [](const std::vector<ChartPoint>& si, const std::vector<ChartPoint>& us, double xFactor,
                                    double yFactor) {
        ASSERT_EQ(si.size(), us.size());
        double xScale = 0, yScale = 0;
        for (const ChartPoint& p : us) {
            xScale = std::max(xScale, std::fabs(p.x * xFactor));
            yScale = std::max(yScale, std::fabs(p.y * yFactor));
        }
        for (std::size_t i = 0; i < si.size(); ++i) {
            EXPECT_NEAR(si[i].x, us[i].x * xFactor, 1e-6 * xScale) << i;
            EXPECT_NEAR(si[i].y, us[i].y * yFactor, 1e-6 * yScale) << i;
        }
    };
    const double metresPerInch = 0.0254, kilonewtonsPerPound = 0.004448222, metresPerFoot = 0.3048;
    expectConverted(siDeflection.Series[0].Points, usDeflection.Series[0].Points, metresPerInch, metresPerFoot);
    expectConverted(siK22.Series[0].Points, usK22.Series[0].Points, metresPerInch, kilonewtonsPerPound / metresPerInch);
}

// Results drawn after the problem went over to the other system, was saved so and opened again: the soil
// layers beside the depth graphs and the summary's depths stand where the run had them, in the plot file's
// units, and not at the input file's numbers on the run's axis.
TEST(AnalysisRunEngine, ResultsOpenedAfterAUnitSwitchDrawTheLayersOfTheRun)
{
    ExampleCopy copy;
    auto& [temp, services, documents, input, document] = copy;
    ASSERT_EQ(document->Data().Units(), USCSUnits);
    const auto layerBottoms = [](const TGraphPlot& plot) {
        std::vector<double> bottoms;
        for (int i = 0; i < plot.LayerLineCount(); ++i)
            bottoms.push_back(static_cast<double>(plot.LayerLines(i).Data(0).y));
        return bottoms;
    };

    ProgramRun run(*document, services);
    ASSERT_TRUE(run.results.read);
    const std::vector<double> ran = layerBottoms(run.results.session.Plots().pltDef);
    ASSERT_GE(ran.size(), 2u);
    const auto ranSummary = BuildSummaryChart(SummaryChart::Deflection,
                                              RunChartSources(run.results.session.Store(), {2, false}), false);

    document->SetUnits(SIUnits);
    document->Save();
    auto reopened = documents.Read(input.string(), TKalnoVersion::KNvKalno10);
    ASSERT_EQ(reopened->Data().Units(), SIUnits);
    const std::string plotFile = (temp.Path() / "pile.kn10p").string();
    EXPECT_EQ(PlotFileUnits(plotFile), USCSUnits);
    SessionResults shown(*reopened);
    ASSERT_TRUE(shown.ReadPlotData(plotFile));

    const std::vector<double> drawn = layerBottoms(shown.session.Plots().pltDef);
    ASSERT_EQ(drawn.size(), ran.size());
    for (std::size_t i = 0; i < ran.size(); ++i)
        EXPECT_NEAR(drawn[i], ran[i], 1e-9 * std::max(1.0, std::fabs(ran[i]))) << i;
    const ResultInputs& inputs = shown.session.Store().RunInputs;
    EXPECT_EQ(inputs.Units, USCSUnits);
    ASSERT_EQ(inputs.SoilLayers.size(), run.results.session.Store().RunInputs.SoilLayers.size());
    for (std::size_t i = 0; i < inputs.SoilLayers.size(); ++i)
        EXPECT_NEAR(static_cast<double>(inputs.SoilLayers[i].Bottom),
                    static_cast<double>(run.results.session.Store().RunInputs.SoilLayers[i].Bottom), 1e-9);
    const auto summary =
        BuildSummaryChart(SummaryChart::Deflection, RunChartSources(shown.session.Store(), {2, false}), false);
    EXPECT_EQ(summary.Axis(ChartAxisId::Left).Caption, ranSummary.Axis(ChartAxisId::Left).Caption);
    EXPECT_EQ(summary.Series[0].Points, ranSummary.Series[0].Points);
    // The data on screen keep the units the user chose.
    EXPECT_EQ(reopened->Data().Units(), SIUnits);
}

// The engine runs the file it is given whatever its name holds: a character Windows-1252 has not, or bytes
// that are no UTF-8. The file whose name a Windows-1252 list would have given instead is left alone.
TEST(AnalysisRunEngine, EveryNameRunsItsOwnInput)
{
    for (const std::string name : {"\xCE\xA9mega pile", "caf\xE9 pile"}) {
        SCOPED_TRACE(name);
        TempFolder temp;
        TestServices services;
        ModelDocumentFactory documents;
        fs::copy_file(Example("ElasticShaftSoftClayOverApiSand.kn10d"), temp.Path() / "? pile.kn10d");
        const fs::path input = temp.Path() / (name + ".kn10d");
        fs::copy_file(Example("ElasticShaftSoftClayOverApiSand.kn10d"), input);
        auto document = documents.Read(input.string(), TKalnoVersion::KNvKalno10);

        EXPECT_TRUE(ProgramRun(*document, services).results.read);
        for (const char* extension : {".kn10o", ".kn10p", ".kn10r"}) {
            EXPECT_TRUE(fs::exists(temp.Path() / (name + extension))) << extension;
            EXPECT_FALSE(fs::exists(temp.Path() / (std::string("? pile") + extension))) << extension;
        }
        EXPECT_FALSE(fs::exists(temp.Path() / NamesFileName));
    }
}

// A positional file of the given fixture, saved in the current format, reopened and run through the engine:
// the reopened document, and whether the run's results were read with no error message on the way.
struct PositionalRun {
    TestServices services;
    ModelDocumentFactory documents;
    std::unique_ptr<DataDocument> document;
    bool resultsRead = false;
};

void RunPositionalFile(PositionalRun& out, const fs::path& folder, const std::string& fixture)
{
    TestServices& services = out.services;
    ModelDocumentFactory& documents = out.documents;
    const fs::path old = folder / "old.knd";
    fs::copy_file(fs::path(KALNO_FIXTURES) / "legacy" / fixture, old);
    auto document = documents.Read(old.string(), TKalnoVersion::KNvKalno5);
    const fs::path input = folder / "old.kn10d";
    document->Data().FileName = input.string();
    document->Save();
    services.messages.Clear();

    out.document = documents.Read(input.string(), TKalnoVersion::KNvKalno10);
    out.resultsRead = ProgramRun(*out.document, services).results.read;
}

// A rectangular section of a file of format 5 keeps its width and depth: saved in the current format and
// reopened it holds them still, and the engine computes it.
TEST(AnalysisRunEngine, RectangularSectionOfAPositionalFileRuns)
{
    TempFolder temp;
    PositionalRun r;
    RunPositionalFile(r, temp.Path(), "RectangularPile5.knd");
    const SectionRec& section = r.document->Data().SectionData[1];
    EXPECT_EQ(section.i_SectionType, 0);
    EXPECT_EQ(section.SectRectWidth, 18);
    EXPECT_EQ(section.SectRectDepth, 24);
    EXPECT_TRUE(r.resultsRead);
}

// The section-only analysis of a positional file gives its sections no length, which the run needs none of.
TEST(AnalysisRunEngine, SectionOnlyPositionalFileRuns)
{
    TempFolder temp;
    PositionalRun r;
    RunPositionalFile(r, temp.Path(), "SectionOnly5.knd");
    EXPECT_EQ(r.document->Data().SectionData[1].SectLength, 0);
    EXPECT_TRUE(r.resultsRead);
}

// A project folder with links planted at every name a save and a run derive from the input, and the input
// itself a link: the save writes the input where its link points, every derived file replaces its link with
// a file of its own, and nothing outside the folder changes. The temporary file a killed run left goes.
TEST(AnalysisRunEngine, LinksPlantedBesideTheInputChangeNothingOutside)
{
    TempFolder temp;
    TestServices services;
    ModelDocumentFactory documents;
    const fs::path outside = temp.Path() / "outside";
    const fs::path project = temp.Path() / "project";
    fs::create_directories(outside);
    fs::create_directories(project);
    fs::copy_file(Example("ElasticShaftSoftClayOverApiSand.kn10d"), outside / "pile.kn10d");
    const std::vector<std::string> derived = {"pile.kn10o", "pile.kn10r", "pile.kn10p", "pile.kn10t", NamesFileName};
    for (const std::string& name : derived) {
        temp.WriteBytes("outside/" + name, "precious");
        fs::create_symlink(outside / name, project / name);
    }
    fs::create_symlink("../outside/pile.kn10d", project / "pile.kn10d");
    const fs::path leftover = TemporaryNameOf(project / "pile.kn10o", EndedProcessId());
    temp.WriteBytes("project/" + leftover.filename().string(), "left by a killed run");

    auto document = documents.Read((project / "pile.kn10d").string(), TKalnoVersion::KNvKalno10);
    document->Data().Title1 = "Project Name: Saved through its link";
    const auto before = FolderSnapshot(outside);
    EXPECT_TRUE(ProgramRun(*document, services).results.read);
    auto after = FolderSnapshot(outside);
    EXPECT_NE(after.at("pile.kn10d"), before.at("pile.kn10d"));
    EXPECT_NE(ReadWholeFile(outside / "pile.kn10d").find("Saved through its link"), std::string::npos);
    after.erase("pile.kn10d");
    auto unchanged = before;
    unchanged.erase("pile.kn10d");
    EXPECT_EQ(after, unchanged);
    EXPECT_TRUE(fs::is_symlink(project / "pile.kn10d"));
    for (const char* name : {"pile.kn10o", "pile.kn10r", "pile.kn10p", "pile.kn10t"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(project / name))) << name;
    EXPECT_FALSE(fs::exists(fs::symlink_status(project / NamesFileName)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(leftover)));
}

TEST(AnalysisRunEngine, ARunWithoutLoadCasesCountsNone)
{
    ResultSession session;
    EXPECT_EQ(session.RunFinishedStatus(), "Analysis completed");
}

} // namespace

// A file that gives a section a negative shear capacity, which the section editor refuses, is refused by the
// engine's checks as well, and the program shows that refusal as it shows the engine's others, where an LRFD
// run would have taken the capacity for none given.
TEST(AnalysisRunEngine, ANegativeShearCapacityOfAFileIsRefused)
{
    TempFolder temp;
    TestServices services;
    ModelDocumentFactory documents;
    const fs::path input = temp.Path() / "shaft.kn10d";
    std::string text = ReadWholeFile(Example("Example1.kn10d"));
    const std::string zero = " 0.00000000000000E+0000 = Shear capacity at top of section (lbs)";
    const std::size_t second = text.find(zero, text.find(zero) + 1);
    ASSERT_NE(second, std::string::npos);
    text.replace(second, zero.size(), "-200000 = Shear capacity at top of section (lbs)");
    WriteWholeFile(input, text);
    auto document = documents.Read(input.string(), TKalnoVersion::KNvKalno10);
    ASSERT_EQ((*document->Data().SectionData)[2].SectTopShearCapacity, -200000);

    DocumentRun run(*document);
    SessionResults results(*document);
    RunEvents events;
    FakeRunWindow window(events);
    BatchRunState batch;
    AnalysisRunContext context{run, results, window, services.messages, batch, EngineLibraryPath(KALNO_BIN_DIR)};
    CompRunClick(context);

    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_TRUE(services.messages.Messages()[0].text.starts_with(
        "Runtime Error No. 50 \r\rPROBLEM:  A value of a pile section lies beyond the range of any pile: a shear "
        "capacity is negative"))
        << services.messages.Messages()[0].text;
    EXPECT_FALSE(results.read);
    const std::string report = ReadWholeFile(temp.Path() / "shaft.kn10o");
    EXPECT_NE(report.find("Section 2: the shear capacity, -200000 lbs, is negative"), std::string::npos) << report;
}
