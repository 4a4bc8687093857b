#include "EngineTestSupport.h"

#include "engine/EngineRun.h"
#include "engine/NamesFile.h"
#include "components/files/TemporaryNames.h"
#include "components/files/TextEncoding.h"
#include "components/files/TextFile.h"
#include "engine/input/Validation.h"
#include "engine/report/ReportWriter.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "results/PlotFileReader.h"
#include "tests/support/FailingSaves.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>

using namespace kalno::engine;
using namespace kalno::engine::testing;
namespace fs = std::filesystem;

namespace {

class TempFolder {
public:
    TempFolder()
    {
        path_ = fs::temp_directory_path() / ("kalno-engine-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

    RunFiles Files(const std::string& stem = "pile") const
    {
        RunFiles f;
        f.input = (path_ / (stem + ".kn10d")).string();
        f.report = (path_ / (stem + ".kn10o")).string();
        f.plot = (path_ / (stem + ".kn10p")).string();
        f.notes = (path_ / (stem + ".kn10r")).string();
        f.userName = "Jörg Engineer";
        f.company = "Soil & Co";
        return f;
    }

private:
    fs::path path_;
    static inline int counter_ = 0;
};

std::string Slurp(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::vector<std::string>> Lines(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    std::stringstream all(text);
    std::string line;
    while (std::getline(all, line)) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "every line ends with CR LF";
        std::stringstream words(line);
        std::vector<std::string> w;
        std::string word;
        while (words >> word)
            w.push_back(word);
        lines.push_back(w);
    }
    return lines;
}

SoilProperties SoftClay()
{
    SoilProperties p;
    p.unitWeight = 8;
    p.cohesion = 25;
    return p;
}

// A 15 m pile in soft clay, in SI: two load cases, p-y output at two depths, one Top-y-vs-L case.
EngineInput Example()
{
    EngineInput in = ElasticPileInput(15, 600, 2e8L, 1e9L, 60);
    in.tolerance = 1e-7L;
    in.layers.push_back(Layer(1, 0, 15, SoftClay(), SoftClay()));
    in.loads = {{1, 60, 30, 200, true}, {2, 80, 0, 0, false}};
    in.printPyCurves = true;
    in.outputDepths = {1, 3};
    return in;
}

// The same pile in USCS units.
EngineInput ExampleUscs()
{
    EngineInput in = Example();
    in.units = 1;
    in.tolerance = 1e-5L;
    in.deflectionLimit = 100;
    SectionInput& s = in.sections[0];
    s.length = 15 / 0.3048L;
    s.modulus = 2e8L / 6.894757293168L;
    s.widthTop = s.widthBottom = 600 / 25.4L;
    s.areaTop = s.areaBottom = 1e5L / (25.4L * 25.4L);
    s.inertiaTop = s.inertiaBottom = 1e9L / std::pow(25.4L, 4);
    SoilLayerInput& l = in.layers[0];
    l.bottom = 15 / 0.3048L;
    for (SoilProperties* p : {&l.atTop, &l.atBottom}) {
        p->unitWeight = 8 / 0.157087464L;
        p->cohesion = 25 / 0.0478802589L;
    }
    const Real lb = 4.4482216152605e-3L; // kN
    in.loads = {{1, 60 / lb, 30 / (lb * 0.0254L), 200 / lb, true}, {2, 80 / lb, 0, 0, false}};
    in.outputDepths = {1 / 0.3048L, 3 / 0.3048L};
    return in;
}

// An input file as the program writes it (USCS): a 24 in circular elastic pile 50 ft long in soft clay over
// API sand, a free-head case with top deflection against length and a fixed-head case.
std::string ExampleInputFile()
{
    TProgramData data;
    data.UnitsApplied = true;
    data.i_NumPileIncrements = 60;
    data.Title1 = "Project";
    SectionRec& s = (*data.SectionData)[1];
    s.i_SectionType = 11;
    s.i_Geometric_Shape = 2;
    s.SectLength = 50;
    s.ElasticSectionModulus = 4e6L;
    s.SectEWidthTop = s.SectEWidthBot = 24;
    s.SectEAreaTop = s.SectEAreaBot = 452.4L;
    s.SectEInertiaTop = s.SectEInertiaBot = 16286;
    InputTables tables;
    TGridTable& layers = tables.SoilLayer;
    layers.SetRowCount(2);
    const Real rows[2][6] = {{1, 0, 15, 55, 500, 600}, {7, 15, 50, 60, 34, 36}};
    for (int r = 0; r < 2; ++r) {
        layers.SetIntValue(0, r, static_cast<int>(rows[r][0]));
        layers.SetFloatValue(1, r, rows[r][1]);
        layers.SetFloatValue(2, r, rows[r][2]);
        TGridTable* props = layers.GetDataValue(3, r);
        for (int end = 0; end < 2; ++end) {
            props->SetFloatValue(0, end, rows[r][3]);
            props->SetFloatValue(1, end, rows[r][4 + end]);
        }
    }
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    loads.SetRowCount(2);
    const Real cases[2][5] = {{1, 15000, 100000, 50000, 2}, {2, 20000, 0, 0, 1}};
    for (int r = 0; r < 2; ++r) {
        loads.SetIntValue(0, r, static_cast<int>(cases[r][0]));
        for (int c = 1; c <= 3; ++c)
            loads.SetFloatValue(c, r, cases[r][c]);
        loads.SetIntValue(4, r, static_cast<int>(cases[r][4]));
    }
    return InputFileText(data, tables);
}

// Whether a temporary file of a write is left in the folder of `file`.
bool TemporaryLeftBeside(const std::string& file)
{
    const fs::path path(file);
    std::error_code error;
    if (!fs::is_directory(path.parent_path(), error))
        return false;
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (IsTemporaryName(entry.path().filename().string()))
            return true;
    return false;
}

} // namespace

TEST(EngineRun, InputFileIsReadByTheProgramsReader)
{
    TempFolder folder;
    RunFiles files = folder.Files();
    {
        std::ofstream input(files.input, std::ios::binary);
        input << ExampleInputFile();
    }
    EngineInput in;
    std::string message;
    ASSERT_EQ(ReadEngineInput(files.input, in, message), 0) << message;
    EXPECT_EQ(in.units, 1);
    EXPECT_EQ(in.increments, 60);
    EXPECT_EQ(in.titles[0], "Project");
    ASSERT_EQ(in.sections.size(), 1u);
    EXPECT_EQ(in.sections[0].length, 50);
    EXPECT_EQ(in.sections[0].inertiaBottom, 16286);
    ASSERT_EQ(in.layers.size(), 2u);
    EXPECT_EQ(in.layers[0].model, 1);
    EXPECT_EQ(in.layers[0].atBottom.cohesion, 600);
    EXPECT_EQ(in.layers[1].model, 7);
    EXPECT_EQ(in.layers[1].top, 15);
    EXPECT_EQ(in.layers[1].atBottom.frictionAngle, 36);
    ASSERT_EQ(in.loads.size(), 2u);
    EXPECT_TRUE(in.loads[0].topDeflectionVsLength);
    EXPECT_EQ(in.loads[0].axial, 50000);
    EXPECT_EQ(in.loads[1].condition, 2);
    EXPECT_FALSE(in.loads[1].topDeflectionVsLength);
    EXPECT_EQ(kalno::engine::Run(files), 0);
    ResultStore store;
    ASSERT_EQ(ReadPlotFile(files.plot, store).Outcome, PlotReadOutcome::Read);
    EXPECT_EQ(store.LoadSummaries.size(), 2u);

    {
        std::ofstream input(files.input, std::ios::binary | std::ios::trunc);
        input << "KALNOP10\r\nLOADING\r\n1\r\n1\t9\t0\t0\t0\t1\r\n";
    }
    EXPECT_EQ(ReadEngineInput(files.input, in, message), 199);
    EXPECT_NE(message.find("line"), std::string::npos) << message;
    // The reader's message reaches the report in whole lines: no bare CR is left in it.
    EXPECT_EQ(kalno::engine::Run(files), 199);
    std::string report = Slurp(files.report);
    EXPECT_NE(report.find("outside 1 to 5"), std::string::npos);
    for (std::size_t i = 0; i < report.size(); ++i)
        if (report[i] == '\r') {
            ASSERT_EQ(report[i + 1], '\n') << "at " << i;
        }
    EXPECT_EQ(ReadEngineInput((folder.path() / "missing.kn10d").string(), in, message), 203);
    // A folder opens as a file but cannot be read: it is no empty input file.
    fs::create_directories(folder.path() / "folder.kn10d");
    EXPECT_EQ(ReadEngineInput((folder.path() / "folder.kn10d").string(), in, message), 203);
}

// Faults of the file itself, which the program's reader shows in a box and reads past: the engine refuses each
// with the code of its kind and names the line in the report.
TEST(EngineRun, FileFaultsGiveTheirCodes)
{
    const std::string good = ExampleInputFile();
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    auto cutAfter = [&](const std::string& mark) { return good.substr(0, good.find(mark) + mark.size()); };
    auto cutBefore = [&](const std::string& mark) { return good.substr(0, good.find(mark)); };
    struct Fault {
        const char* name;
        std::string text;
        int code;
        const char* reported;
    };
    const std::vector<Fault> faults = {
        {"the file as written", good, 0, "Return code 0"},
        {"unknown OPTIONS line", replaced("PrintPYCurves NO\r\n", "PrintPYCurves PERHAPS\r\n"), 199, "PrintPYCurves PERHAPS"},
        {"two unknown OPTIONS lines",
         replaced("UseDistributedLoading NO\r\n", "UseDistributedLoading SOME\r\nShowEverything YES\r\n"), 199,
         "ShowEverything YES"},
        // A switch of its own code with a value it does not have gives that code.
        {"unknown unit system", replaced("Units USCS\r\n", "Units METRIC\r\n"), 176, "Units METRIC"},
        {"unit system without its space", replaced("Units USCS\r\n", "UnitsUSCS\r\n"), 176, "UnitsUSCS"},
        {"unit system with a space after it", replaced("Units USCS\r\n", "Units USCS \r\n"), 176, "Units USCS "},
        {"unknown stiffness matrix switch", replaced("ComputeKmatrix NO\r\n", "ComputeKmatrix 2\r\n"), 177, "ComputeKmatrix 2"},
        {"unknown tip shear switch", replaced("UseTipShear NO\r\n", "UseTipShear MAYBE\r\n"), 178, "UseTipShear MAYBE"},
        {"unknown soil movement switch", replaced("UseSoilMovement NO\r\n", "UseSoilMovement SOME\r\n"), 179,
         "UseSoilMovement SOME"},
        {"unknown p-y modifier switch", replaced("UsePYModifiers NO\r\n", "UsePYModifiers 3\r\n"), 180, "UsePYModifiers 3"},
        {"unknown LRFD switch before an unknown tip shear switch",
         replaced("UseLRFD NO\r\nUseLayeringCorrection YES\r\n", "UseLRFD PERHAPS\r\nUseTipShear 2\r\n"), 193,
         "LRFD analysis option was not recognized"},
        {"the first faulty switch in file order",
         replaced("UsePYModifiers NO\r\nUseTipShear NO\r\n", "UsePYModifiers 3\r\nUseTipShear 4\r\n"), 180, "UsePYModifiers 3"},
        {"no Units line", replaced("Units USCS\r\n", ""), 176, "Code 176:"},
        {"non-number where a number is needed", replaced("NumberPileIncrements\r\n60\r\n", "NumberPileIncrements\r\nsixty\r\n"),
         199, "sixty"},
        {"a missing word", replaced("NumberPileIncrements\r\n60\r\n", "NumberPileIncrements\r\n\r\n"), 199, "line"},
        {"end of file inside OPTIONS", cutAfter("Units USCS\r\n"), 199, "line"},
        {"end of file inside SECTIONS", cutAfter("SECTIONS\r\n"), 199, "line"},
        // A count of sections beyond the table's range is refused on its count, before the sections are read.
        {"21 sections", replaced("\r\n1 = Total Number of Sections", "\r\n21 = Total Number of Sections"), 135,
         "The pile has 21 sections; at most 20 are allowed."},
        {"0 sections", replaced("\r\n1 = Total Number of Sections", "\r\n0 = Total Number of Sections"), 136,
         "The pile has no section."},
        {"a negative number of sections", replaced("\r\n1 = Total Number of Sections", "\r\n-3 = Total Number of Sections"),
         136, "The pile has no section."},
        // Cut where a block begins, every block before it whole: no loading would be a load case of nothing.
        {"cut short between two blocks", cutBefore("LOADING\r\n"), 199, "without the END line"},
        {"only the END line missing", good.substr(0, good.rfind("END\r\n")), 199, "without the END line"},
        {"text after the END line", good + "Notes of the engineer\r\n", 0, "Return code 0"},
        // The reader reads on past a section of undefined shape with zero properties; its note reaches the report.
        {"section of undefined shape", replaced("\r\n2 = Elastic circular section", "\r\n-2 = Elastic circular section"),
         127, "The structural shape for this data file is undefined."},
        {"text without any block", "Pile notes\r\nnothing here is input data\r\n", 125, "no block"},
        {"empty file", "", 125, "empty"},
        {"blank lines only", "\r\n  \r\n", 125, "empty"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        TempFolder folder;
        RunFiles files = folder.Files();
        {
            std::ofstream input(files.input, std::ios::binary);
            input << f.text;
        }
        EXPECT_EQ(kalno::engine::Run(files), f.code);
        const std::string report = Slurp(files.report);
        EXPECT_NE(report.find(f.reported), std::string::npos) << report;
        EXPECT_NE(report.find("Return code " + std::to_string(f.code)), std::string::npos);
        EXPECT_NE(Slurp(files.notes).find("Return code " + std::to_string(f.code)), std::string::npos);
        EXPECT_EQ(fs::exists(files.plot), f.code == 0);
    }
}

// The input echo of a nonlinear section: no single modulus or moment of inertia, but the width that meets the
// soil and the uncracked bending stiffness, here of a steel pipe by hand, E pi/64 (D^4 - (D - 2t)^4); also when
// an input error stops the run before any analysis.
TEST(EngineRun, ReportEchoesWhatANonlinearSectionHas)
{
    const Real d = 610, t = 12.7L, e = 2e8L; // mm, kPa
    const Real handEI = e * std::numbers::pi_v<Real> / 64 * (std::pow(d, 4) - std::pow(d - 2 * t, 4)) * 1e-12L; // kN-m2
    for (int increments : {60, 10}) {
        SCOPED_TRACE(increments);
        TempFolder folder;
        RunFiles files = folder.Files();
        EngineInput in = Example();
        MakeSteelPipe(in, d, t, 248000, e);
        in.increments = increments;
        EXPECT_EQ(RunWithInput(files, in), increments == 60 ? 0 : 155);
        const auto lines = Lines(Slurp(files.report));
        auto row = std::find_if(lines.begin(), lines.end(), [](const std::vector<std::string>& w) {
            return w.size() == 9 && w[0] == "1" && w[1] == "4";
        });
        ASSERT_NE(row, lines.end());
        EXPECT_EQ((*row)[2], "-");      // shape
        EXPECT_EQ((*row)[3], "15");     // length m
        EXPECT_EQ((*row)[4], "-");      // E
        EXPECT_EQ((*row)[5], "610");    // b top mm
        EXPECT_EQ((*row)[6], "610");    // b bottom mm
        EXPECT_EQ((*row)[7], "-");      // I
        const std::vector<std::string>& next = *(row + 1);
        auto ei = std::find(next.begin(), next.end(), "EI");
        ASSERT_NE(ei, next.end());
        ASSERT_NE(ei + 1, next.end());
        EXPECT_NEAR(std::stold(*(ei + 1)), handEI, 1e-3L * handEI);
        EXPECT_EQ(*(ei + 2), "kN-m2");
    }
}

// The echo of the input shows each value the user gave with the digits the file gives it, where six digits
// would round it; the values the engine works out keep their six.
TEST(EngineRun, ReportEchoesTheInputWithItsDigits)
{
    TempFolder folder;
    RunFiles files = folder.Files();
    EngineInput in = Example();
    in.sections[0].modulus = 200000123.25L;
    in.sections[0].inertiaTop = in.sections[0].inertiaBottom = 1.23456789012345e15L;
    in.layers[0].atTop.cohesion = 25.1234567L;
    in.layers[0].atBottom.unitWeight = 8.0625L;
    in.loads[0].value1 = 60.1234567L;
    in.loads[0].axial = 200.654321L;
    in.tolerance = 1.23456789e-7L;
    ASSERT_EQ(RunWithInput(files, in), 0);
    const std::string report = Slurp(files.report);
    for (const char* given : {"convergence tolerance: 1.23456789E-7 m", "      top:    gamma' 8 kN/m3, c 25.1234567 kPa",
                              "      bottom: gamma' 8.0625 kN/m3, c 25 kPa",
                              "    Case 1: shear and moment, 60.1234567 kN, 30 kN-m, axial load 200.654321 kN"})
        EXPECT_NE(report.find(given), std::string::npos) << given << "\n" << report.substr(0, 3000);
    // A value longer than its column stays apart from the one before it.
    const auto lines = Lines(report);
    auto row = std::find_if(lines.begin(), lines.end(), [](const std::vector<std::string>& w) {
        return w.size() == 9 && w[0] == "1" && w[1] == "11";
    });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ((*row)[4], "200000123.25");
    EXPECT_EQ((*row)[7], "1.23456789012345E15");
    EXPECT_EQ((*row)[8], "1.23456789012345E15");
}

TEST(EngineRun, PlotFileLayoutAndReaderRoundTrip)
{
    TempFolder folder;
    RunFiles files = folder.Files();
    ASSERT_EQ(RunWithInput(files, Example()), 0);
    ASSERT_FALSE(TemporaryLeftBeside(files.plot));
    std::string text = Slurp(files.plot);
    auto lines = Lines(text);

    // Header, p-y block (2 curves of 18 points), response block, summary, pushover "0 0", buckling "0".
    std::size_t at = 0;
    EXPECT_EQ(lines[at++], (std::vector<std::string>{"1", "2", "0"}));
    EXPECT_EQ(lines[at++], (std::vector<std::string>{"2"}));
    for (const char* depth : {"1", "3"}) {
        EXPECT_EQ(lines[at++], (std::vector<std::string>{depth, "18", "0"}));
        EXPECT_EQ(lines[at], (std::vector<std::string>{"0", "0"}));
        for (int p = 0; p < 18; ++p)
            EXPECT_EQ(lines[at++].size(), 2u);
    }
    EXPECT_EQ(lines[at++], (std::vector<std::string>{"2", "61"}));
    for (const char* number : {"1", "2"}) {
        EXPECT_EQ(lines[at++], (std::vector<std::string>{number, "1"}));
        for (int n = 0; n < 61; ++n)
            EXPECT_EQ(lines[at++].size(), 15u);
        // Top deflection against length from the full length down, until the first length without solution.
        std::size_t rows = std::stoul(lines[at++].at(0));
        if (std::string(number) == "1") {
            EXPECT_GT(rows, 10u);
            EXPECT_LE(rows, 20u);
            EXPECT_EQ(lines[at].at(0), "15");
        } else {
            EXPECT_EQ(rows, 0u);
        }
        at += rows;
    }
    EXPECT_EQ(lines[at++].size(), 5u);
    EXPECT_EQ(lines[at++].size(), 5u);
    EXPECT_EQ(lines[at++], (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(lines[at++], (std::vector<std::string>{"0"}));
    EXPECT_EQ(at, lines.size());

    // The program's reader takes the whole file, EI from every node line.
    ResultStore store;
    PlotReadStatus status = ReadPlotFile(files.plot, store);
    ASSERT_EQ(status.Outcome, PlotReadOutcome::Read) << status.Line << " " << status.Message;
    EXPECT_EQ(status.Header.Units, 2);
    ASSERT_EQ(store.LoadCases.size(), 2u);
    ASSERT_EQ(store.LoadSummaries.size(), 2u);
    EXPECT_EQ(store.NumNodes, 61);
    ASSERT_EQ(store.Py.size(), 2u);
    EXPECT_NEAR(static_cast<double>(store.Py[1].Depth), 3.0, 1e-12);
    for (const auto& c : store.LoadCases) {
        ASSERT_TRUE(c.HasResponse);
        EXPECT_NEAR(static_cast<double>(c.Nodes.back().Depth), 15.0, 1e-9);
        for (const auto& node : c.Nodes)
            EXPECT_NEAR(static_cast<double>(node.EI), 2e5, 1e-3);
    }
    EXPECT_TRUE(store.LoadCases[0].YtopVsLPresent);
    // Rows stop before the short, overloaded piles whose head would move against the load: every row written
    // keeps the sign of the full-length deflection, so the reader counts them all.
    EXPECT_EQ(static_cast<std::size_t>(store.LoadCases[0].YtopVsLCount), store.LoadCases[0].YtopRows.size());
    EXPECT_GT(store.LoadSummaries[0].TopDeflection, 0);
}

TEST(EngineRun, HeadValuesTheConditionGivesArePrintedExactlyInTheNodeTables)
{
    // Each condition's given values (kN, kN-m, m, rad) are integers or exact in the output units, so the
    // tables can show them digit for digit; the solution meets them only to round-off.
    struct Given {
        int condition;
        Real shear, moment, deflection, slope; // NaN where the condition leaves the value free
    };
    const Real free = std::numeric_limits<Real>::quiet_NaN();
    const std::vector<Given> given = {{1, 60, 30, free, free},
                                      {2, 80, free, free, 0},
                                      {4, free, 30, 0.01L, free},
                                      {5, free, free, 0.01L, 0}};
    EngineInput in = Example();
    in.loads.clear();
    for (const Given& g : given) {
        const bool byShear = g.condition <= 3;
        const Real second = std::isnan(g.moment) ? g.slope : g.moment;
        in.loads.push_back({g.condition, byShear ? g.shear : g.deflection, second, 0, false});
    }
    TempFolder folder;
    RunFiles files = folder.Files();
    ASSERT_EQ(RunWithInput(files, in), 0);

    auto expectGiven = [](const Given& g, const std::string& y, const std::string& slope, const std::string& m,
                          const std::string& v) {
        for (auto [value, text] : {std::pair{g.deflection, y}, {g.slope, slope}, {g.moment, m}, {g.shear, v}})
            if (!std::isnan(value)) {
                EXPECT_EQ(std::stold(text), value) << text;
            }
    };
    const auto report = Lines(Slurp(files.report));
    std::size_t found = 0;
    for (std::size_t i = 0; i + 2 < report.size(); ++i)
        if (report[i].size() == 3 && report[i][0] == "LOAD" && report[i][1] == "CASE") {
            const Given& g = given.at(std::stoul(report[i][2]) - 1);
            SCOPED_TRACE("report, condition " + std::to_string(g.condition));
            auto head = std::find_if(report.begin() + static_cast<long>(i), report.end(),
                                     [](const std::vector<std::string>& w) { return !w.empty() && w[0] == "x"; });
            ASSERT_NE(head + 1, report.end());
            const std::vector<std::string>& node = *(head + 1);
            ASSERT_EQ(node.size(), 8u);
            ASSERT_EQ(node[0], "0");
            expectGiven(g, node[1], node[2], node[3], node[4]);
            ++found;
        }
    EXPECT_EQ(found, given.size());

    // The plot file's node lines: depth, y, M, V, p, EI, slope, ...
    const auto plot = Lines(Slurp(files.plot));
    auto block = std::find(plot.begin(), plot.end(), std::vector<std::string>{std::to_string(given.size()), "61"});
    ASSERT_NE(block, plot.end());
    for (std::size_t c = 0; c < given.size(); ++c) {
        SCOPED_TRACE("plot file, condition " + std::to_string(given[c].condition));
        const auto caseLine = block + 1 + static_cast<long>(c) * 63;
        ASSERT_EQ(*caseLine, (std::vector<std::string>{std::to_string(c + 1), "1"}));
        const std::vector<std::string>& node = *(caseLine + 1);
        ASSERT_EQ(node.size(), 15u);
        expectGiven(given[c], node[1], node[6], node[2], node[3]);
    }
}

TEST(EngineRun, UscsAndSiGiveTheSameResponse)
{
    TempFolder folder;
    RunFiles si = folder.Files("si"), us = folder.Files("us");
    ASSERT_EQ(RunWithInput(si, Example()), 0);
    ASSERT_EQ(RunWithInput(us, ExampleUscs()), 0);
    ResultStore a, b;
    ASSERT_TRUE(ReadPlotFile(si.plot, a).Ok());
    ASSERT_TRUE(ReadPlotFile(us.plot, b).Ok());
    // The reader turns US node depths into feet, moments into in-kips and shears into kips.
    for (std::size_t c = 0; c < 2; ++c) {
        const auto& x = a.LoadCases[c].Nodes;
        const auto& y = b.LoadCases[c].Nodes;
        double mScale = 0, vScale = 0;
        for (const auto& node : x) {
            mScale = std::max(mScale, std::fabs(static_cast<double>(node.Moment)));
            vScale = std::max(vScale, std::fabs(static_cast<double>(node.Shear)));
        }
        for (std::size_t i = 0; i < x.size(); i += 6) {
            EXPECT_NEAR(static_cast<double>(y[i].Depth * 0.3048L), static_cast<double>(x[i].Depth), 1e-9);
            EXPECT_NEAR(static_cast<double>(y[i].Deflection * 0.0254L), static_cast<double>(x[i].Deflection),
                        1e-4 * std::fabs(static_cast<double>(x[0].Deflection)));
            EXPECT_NEAR(static_cast<double>(y[i].Moment * 4.4482216152605L * 0.0254L),
                        static_cast<double>(x[i].Moment), 1e-3 * mScale);
            EXPECT_NEAR(static_cast<double>(y[i].Shear * 4.4482216152605L), static_cast<double>(x[i].Shear),
                        1e-3 * vScale);
        }
    }
}

// The base input's layer turned into weak rock (SI: qu and Eir in kPa).
void WeakRockLayer(EngineInput& in, Real qu, Real rqd, Real krm)
{
    SoilLayerInput& l = in.layers[0];
    l.model = 10;
    for (SoilProperties* p : {&l.atTop, &l.atBottom}) {
        p->uniaxialStrength = qu;
        p->rockModulus = 70000;
        p->rqd = rqd;
        p->krm = krm;
    }
}

void SandLayer(EngineInput& in, Real phi)
{
    in.layers[0].model = 7;
    for (SoilProperties* p : {&in.layers[0].atTop, &in.layers[0].atBottom})
        p->frictionAngle = phi;
}

// Cemented c-φ soil keeping the base layer's cohesion.
void SiltLayer(EngineInput& in, Real phi)
{
    SandLayer(in, phi);
    in.layers[0].model = 15;
}

void StrongRockLayer(EngineInput& in, Real qu)
{
    in.layers[0].model = 11;
    in.layers[0].atTop.uniaxialStrength = in.layers[0].atBottom.uniaxialStrength = qu;
}

// Makes section 0 a 610 mm steel pipe with the empty elastic fields of a nonlinear section read from a file.
void SteelPipeAsInFile(EngineInput& in)
{
    MakeSteelPipe(in, 610, 12.7L, 248000, 2e8L);
    SectionInput& s = in.sections[0];
    s.modulus = s.widthTop = s.widthBottom = s.areaTop = s.areaBottom = s.inertiaTop = s.inertiaBottom = 0;
}

// Makes section 0 elastic-plastic with the plastic moments (kN m) at its top and bottom.
void ElasticPlasticSection(EngineInput& in, Real top, Real bottom)
{
    auto record = std::make_shared<SectionRec>();
    record->SetDefaults();
    record->i_SectionType = 12;
    record->SectTopMomentCapacity = top;
    record->SectBotMomentCapacity = bottom;
    in.sections[0].type = 12;
    in.sections[0].record = record;
}

// Gives section 0, which has a record, the shear capacities at its top and bottom.
void GivenShearCapacities(EngineInput& in, Real top, Real bottom)
{
    auto record = std::make_shared<SectionRec>(*in.sections[0].record);
    record->SectTopShearCapacity = top;
    record->SectBotShearCapacity = bottom;
    in.sections[0].record = record;
}

TEST(EngineRun, InputFaultsGiveTheirCodes)
{
    struct Fault {
        const char* name;
        std::function<void(EngineInput&)> change;
        int code;
    };
    const std::vector<Fault> faults = {
        {"no units", [](EngineInput& in) { in.units = 0; }, 176},
        {"cyclic with one cycle", [](EngineInput& in) { in.cyclic = true; in.cycles = 1; }, 128},
        {"too few increments", [](EngineInput& in) { in.increments = 39; }, 155},
        {"too many increments", [](EngineInput& in) { in.increments = 501; }, 156},
        {"iteration limit", [](EngineInput& in) { in.iterationLimit = 29; }, 181},
        {"tolerance too fine", [](EngineInput& in) { in.tolerance = 1e-12L; }, 167},
        {"tolerance too coarse", [](EngineInput& in) { in.tolerance = 1e-4L; }, 168},
        // The limits of the tolerance in inches: the first check of a file in USCS that fails.
        {"tolerance too fine in USCS",
         [](EngineInput& in) { in.units = 1; in.deflectionLimit = 100; in.tolerance = 0.9e-10L; }, 165},
        {"tolerance too coarse in USCS",
         [](EngineInput& in) { in.units = 1; in.deflectionLimit = 100; in.tolerance = 0.0011L; }, 166},
        {"iteration limit too high", [](EngineInput& in) { in.iterationLimit = 1001; }, 181},
        {"deflection limit zero", [](EngineInput& in) { in.deflectionLimit = 0; }, 175},
        {"deflection limit small", [](EngineInput& in) { in.deflectionLimit = 0.05L; }, 169},
        // A nonlinear section carries its width in its own record, as a file gives it: 10 % of 610 mm.
        {"deflection limit small for a steel pipe",
         [](EngineInput& in) { SteelPipeAsInFile(in); in.deflectionLimit = 0.06L; }, 169},
        // An H pile on its weak axis meets the soil with its depth, 350 mm, not its flange width.
        {"deflection limit small for an H pile on its weak axis",
         [](EngineInput& in) {
             in.sections[0].shape = 5;
             in.sections[0].widthTop = 250;
             in.sections[0].depthTop = 350;
             in.deflectionLimit = 0.03L;
         },
         169},
        {"deflection limit for a steel pipe", [](EngineInput& in) { SteelPipeAsInFile(in); in.deflectionLimit = 0.062L; }, 0},
        {"zero moment of inertia", [](EngineInput& in) { in.sections[0].inertiaBottom = 0; }, 127},
        {"micropile", [](EngineInput& in) { in.sections[0].type = 14; }, 143},
        {"drilled shaft", [](EngineInput& in) { in.sections[0].type = 1; }, 300},
        {"no layers", [](EngineInput& in) { in.layers.clear(); }, 107},
        {"layer upside down", [](EngineInput& in) { in.layers[0].top = 20; }, 147},
        {"layer of no thickness", [](EngineInput& in) { in.layers[0].bottom = 0; }, 160},
        {"soil ends above the tip", [](EngineInput& in) { in.layers[0].bottom = 10; }, 118},
        // The layers are at vertical depths: 15 m along a pile battered 60° reach 7.5 m below its head.
        {"battered pile within its soil", [](EngineInput& in) { in.batter = 60; in.layers[0].bottom = 7.5L; }, 0},
        {"battered pile beyond its soil", [](EngineInput& in) { in.batter = 60; in.layers[0].bottom = 7.4L; }, 118},
        {"soft clay without cohesion", [](EngineInput& in) { in.layers[0].atBottom.cohesion = 0; }, 112},
        {"reese sand without friction angle", [](EngineInput& in) { in.layers[0].model = 6; }, 108},
        {"stiff clay with water without cohesion",
         [](EngineInput& in) { in.layers[0].model = 3; in.layers[0].atTop.cohesion = 0; }, 114},
        {"weak rock without strength", [](EngineInput& in) { WeakRockLayer(in, 0, 50, 0.0005L); }, 116},
        {"weak rock of no thickness", [](EngineInput& in) { WeakRockLayer(in, 2000, 50, 0.0005L); in.layers[0].bottom = 0; }, 154},
        {"weak rock RQD above 100", [](EngineInput& in) { WeakRockLayer(in, 300, 120, 0.0005L); }, 149},
        {"weak rock k_rm too large", [](EngineInput& in) { WeakRockLayer(in, 300, 50, 0.02L); }, 163},
        {"weak rock strength above its range", [](EngineInput& in) { WeakRockLayer(in, 5000, 50, 0.0005L); }, -3074},
        // The limits of the k_rm range as a file gives them, through double precision.
        {"weak rock k_rm at the top of its range", [](EngineInput& in) { WeakRockLayer(in, 2000, 50, 0.0005); }, 0},
        {"weak rock k_rm at the foot of its range", [](EngineInput& in) { WeakRockLayer(in, 2000, 50, 0.00005); }, 0},
        {"weak rock k_rm just above its range", [](EngineInput& in) { WeakRockLayer(in, 2000, 50, 0.000501); }, -317},
        {"liquefied sand below 6 m",
         [](EngineInput& in) {
             in.layers[0].bottom = 4;
             in.layers.insert(in.layers.begin() + 1, Layer(8, 4, 7, SoftClay(), SoftClay()));
             in.layers.push_back(Layer(1, 7, 15, SoftClay(), SoftClay()));
         },
         -354},
        {"vuggy limestone without strength", [](EngineInput& in) { StrongRockLayer(in, 0); }, 162},
        // su = 50 kPa: pu = 30 kN/m, reached at 1.44 mm, far below the head deflection under 60 kN.
        {"vuggy limestone past its failure deflection", [](EngineInput& in) { StrongRockLayer(in, 100); }, -315},
        {"modified stiff clay without cohesion",
         [](EngineInput& in) { in.layers[0].model = 5; in.layers[0].atTop.cohesion = 0; }, 113},
        {"thin layer",
         [](EngineInput& in) {
             in.layers[0].bottom = 5;
             in.layers.push_back(Layer(1, 5.1L, 5.2L, SoftClay(), SoftClay()));
             in.layers.push_back(Layer(1, 5.2L, 15, SoftClay(), SoftClay()));
         },
         229},
        {"multipliers with user curves",
         [](EngineInput& in) {
             in.layers[0].model = 17;
             in.usePyModifiers = true;
         },
         106},
        {"output depth below the tip", [](EngineInput& in) { in.outputDepths = {20}; }, 130},
        {"tip shear not from zero",
         [](EngineInput& in) {
             in.useTipShear = true;
             in.tipShear = {{0.1L, 1}, {0.2L, 2}};
         },
         150},
        {"soil movement of one point",
         [](EngineInput& in) {
             in.soilMovements = ProfileUse::One;
             in.soilMovementProfiles = {{{0, 1}}};
         },
         153},
        {"stiffness from the loads of a fixed-head case 1",
         [](EngineInput& in) {
             in.computeStiffnessMatrix = true;
             in.loads[0].condition = 2;
         },
         177},
        {"stiffness from the loads of a case 1 without moment",
         [](EngineInput& in) {
             in.computeStiffnessMatrix = true;
             in.loads[0].value2 = 0;
         },
         177},
        {"stiffness at one point", [](EngineInput& in) { in.computeStiffnessMatrix = true; in.stiffness.points = 1; }, 177},
        {"stiffness method 3", [](EngineInput& in) { in.computeStiffnessMatrix = true; in.stiffness.method = 3; }, 177},
        {"y-multiplier zero",
         [](EngineInput& in) {
             in.usePyModifiers = true;
             in.pyModifiers = {{0, 1, 0}, {15, 1, 1}};
         },
         199},
        {"Piedmont residual soil", [](EngineInput& in) { in.layers[0].model = 12; }, 300},
        {"massive rock", [](EngineInput& in) { in.layers[0].model = 13; }, 300},
        {"loess", [](EngineInput& in) { in.layers[0].model = 14; }, 300},
        {"sand slope steeper than phi", [](EngineInput& in) { SandLayer(in, 30); in.groundSlope = -31; }, 109},
        // Only the soil at the ground surface limits the slope: a looser sand deeper down does not.
        {"deeper sand looser than the slope",
         [](EngineInput& in) {
             in.groundSlope = 32;
             in.layers[0].bottom = 5;
             in.layers.push_back(Layer(7, 5, 15, Sand(10, 30), Sand(10, 30)));
         },
         0},
        {"sand slope and batter above phi", [](EngineInput& in) { SandLayer(in, 30); in.groundSlope = 20; in.batter = -11; }, 102},
        {"silt without friction angle", [](EngineInput& in) { in.layers[0].model = 15; }, 110},
        {"silt without cohesion", [](EngineInput& in) { SiltLayer(in, 30); in.layers[0].atTop.cohesion = 0; }, 148},
        {"silt slope steeper than phi", [](EngineInput& in) { SiltLayer(in, 30); in.groundSlope = 31; }, 111},
        {"silt slope and batter above phi", [](EngineInput& in) { SiltLayer(in, 30); in.groundSlope = 25; in.batter = 6; }, 223},
        {"first error in file order wins", [](EngineInput& in) { in.increments = 10; in.layers.clear(); }, 155},
        // The checks follow the file: OPTIONS (increments, deflection limit, tolerance), SECTIONS, SOIL LAYERS,
        // TIP SHEAR, GROUP EFFECT FACTORS, LOADING, DEPTHS OF PRINTED P-Y CURVES, SOIL MOVEMENTS, FOUNDATION
        // STIFFNESS.
        {"increments before the stiffness controls",
         [](EngineInput& in) { in.increments = 10; in.computeStiffnessMatrix = true; in.stiffness.method = 3; }, 155},
        {"deflection limit before the tolerance", [](EngineInput& in) { in.deflectionLimit = 0; in.tolerance = 1; }, 175},
        {"tip shear before the soil movements",
         [](EngineInput& in) {
             in.useTipShear = true;
             in.tipShear = {{0.1L, 1}, {0.2L, 2}};
             in.soilMovements = ProfileUse::One;
             in.soilMovementProfiles = {{{0, 1}}};
         },
         150},
        {"p-y multipliers before the output depths",
         [](EngineInput& in) {
             in.usePyModifiers = true;
             in.pyModifiers = {{1, 1, 1}};
             in.outputDepths = {20};
         },
         121},
        {"output depths before the soil movements",
         [](EngineInput& in) {
             in.outputDepths = {20};
             in.soilMovements = ProfileUse::One;
             in.soilMovementProfiles = {{{0, 1}}};
         },
         130},
        {"soil movements before the stiffness controls",
         [](EngineInput& in) {
             in.soilMovements = ProfileUse::One;
             in.soilMovementProfiles = {{{0, 1}}};
             in.computeStiffnessMatrix = true;
             in.stiffness.points = 1;
         },
         153},
        // User curves of no resistance leave a free-headed pile without restraint.
        {"pile that nothing restrains",
         [](EngineInput& in) {
             in.layers[0].model = 17;
             in.layers[0].atTop.curve = in.layers[0].atBottom.curve = {{0, 0}, {1, 0}};
         },
         211},
        {"no section", [](EngineInput& in) { in.sections.clear(); }, 136},
        // EI 2E5 kN m2 and b 0.6 m: a plastic moment M first yields the outer fibre at the strain 0.3 M / 2E5.
        // Beyond a strain of 1, or below 1E-6, no pile yields; 1E30 at one end and 800 at the other leave no digit
        // of the other end in the capacities between them.
        {"plastic moment beyond any pile's", [](EngineInput& in) { ElasticPlasticSection(in, 1e30L, 800); }, 250},
        {"plastic moment just beyond any pile's", [](EngineInput& in) { ElasticPlasticSection(in, 800, 6.7e5L); }, 250},
        {"plastic moment below any pile's", [](EngineInput& in) { ElasticPlasticSection(in, 800, 0.66L); }, 250},
        {"plastic moments within the range", [](EngineInput& in) { ElasticPlasticSection(in, 6.6e5L, 0.67L); }, 0},
        // A negative shear capacity is refused where the type gives one, instead of counting as none given.
        {"negative shear capacity of a steel pipe",
         [](EngineInput& in) { SteelPipeAsInFile(in); GivenShearCapacities(in, -200000, 0); }, 250},
        {"negative shear capacity at the bottom of an elastic-plastic section",
         [](EngineInput& in) { ElasticPlasticSection(in, 800, 800); GivenShearCapacities(in, 100, -5); }, 250},
        {"shear capacities of zero, none given",
         [](EngineInput& in) { ElasticPlasticSection(in, 800, 800); GivenShearCapacities(in, 0, 0); }, 0},
        // An elastic section gives no shear capacity: what its record holds is not read.
        {"shear capacity an elastic section does not give",
         [](EngineInput& in) { ElasticPlasticSection(in, 800, 800); in.sections[0].type = 11; GivenShearCapacities(in, -5, -5); }, 0},
        {"21 sections",
         [](EngineInput& in) {
             in.sections[0].length = 15.0L / 21;
             in.sections.resize(21, in.sections[0]);
         },
         135},
        {"20 sections",
         [](EngineInput& in) {
             in.sections[0].length = 15.0L / 20;
             in.sections.resize(20, in.sections[0]);
         },
         0},
        {"section of no length",
         [](EngineInput& in) {
             in.sections.push_back(in.sections[0]);
             in.sections.back().length = 0;
         },
         157},
        {"first layer above the pile head", [](EngineInput& in) { in.layers.insert(in.layers.begin(), Layer(1, -2, -1, SoftClay(), SoftClay())); }, 161},
        {"layers that overlap",
         [](EngineInput& in) {
             in.layers[0].bottom = 8;
             in.layers.push_back(Layer(1, 7, 15, SoftClay(), SoftClay()));
         },
         147},
        {"API sand without friction angle", [](EngineInput& in) { in.layers[0].model = 7; }, 101},
        {"API soft clay without cohesion",
         [](EngineInput& in) { in.layers[0].model = 2; in.layers[0].atTop.jFactor = in.layers[0].atBottom.jFactor = 0.5L; in.layers[0].atTop.cohesion = 0; },
         171},
        {"stiff clay without free water without cohesion",
         [](EngineInput& in) { in.layers[0].model = 4; in.layers[0].atTop.cohesion = 0; }, 113},
        {"output depth above the ground",
         [](EngineInput& in) {
             in.layers[0].top = 2;
             in.outputDepths = {1};
         },
         129},
        {"every case fails",
         [](EngineInput& in) {
             in.loads = {{1, 1e6L, 0, 0, false}};
             in.deflectionLimit = 1;
         },
         -501},
        {"one case fails",
         [](EngineInput& in) {
             in.loads.push_back({1, 1e6L, 0, 0, false});
             in.deflectionLimit = 1;
         },
         -500},
        {"unit weight out of range", [](EngineInput& in) { in.layers[0].atTop.unitWeight = 2; }, -352},
        {"soft clay too strong", [](EngineInput& in) { in.layers[0].atBottom.cohesion = 70; }, -3042},
        {"stiff clay too weak", [](EngineInput& in) { in.layers[0].model = 4; in.layers[0].atTop.cohesion = 20; }, -3063},
        {"stiff clay too strong",
         [](EngineInput& in) {
             in.layers[0].model = 4;
             in.layers[0].atTop.cohesion = in.layers[0].atBottom.cohesion = 400;
         },
         -3064},
        {"two distinct warnings",
         [](EngineInput& in) {
             in.layers[0].atTop.unitWeight = 2;
             in.layers.push_back(Layer(7, 15, 20, {}, {}));
             in.layers.back().atTop.unitWeight = in.layers.back().atBottom.unitWeight = 10;
             in.layers.back().atTop.frictionAngle = in.layers.back().atBottom.frictionAngle = 45;
         },
         -300},
        {"unloaded pile in soft clay", [](EngineInput& in) { in.loads = {{1, 0, 0, 0, false}}; }, -318},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        TempFolder folder;
        RunFiles files = folder.Files();
        EngineInput in = Example();
        f.change(in);
        EXPECT_EQ(RunWithInput(files, in), f.code);
        // The report and the run notes are written whatever happened; the plot file only for codes up to 0.
        std::string report = Slurp(files.report);
        EXPECT_NE(report.find("Return code " + std::to_string(f.code)), std::string::npos);
        EXPECT_TRUE(fs::exists(files.notes));
        EXPECT_EQ(fs::exists(files.plot), f.code <= 0);
        // An input check names its code in the report; the solver's own failure gives its reason.
        if (f.code == EngineCode::SmallPivot) {
            EXPECT_NE(report.find("nothing restrains the pile"), std::string::npos);
        } else if (f.code > 0) {
            EXPECT_NE(report.find("Code " + std::to_string(f.code) + ":"), std::string::npos);
        }
    }
}

TEST(EngineRun, FilesThatCannotBeWrittenGiveTheirCodes)
{
    TempFolder folder;
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        RunFiles files = folder.Files();
        std::string unreachable = (folder.path() / "no such folder" / "pile").string();
        (which == 0 ? files.report : which == 1 ? files.plot : files.notes) =
            unreachable + (which == 0 ? ".kn10o" : which == 1 ? ".kn10p" : ".kn10r");
        EXPECT_EQ(RunWithInput(files, Example()), which == 0 ? 204 : which == 1 ? 205 : 206);
        // No plot file is left behind by a run that ends with an error.
        EXPECT_FALSE(fs::exists(files.plot));
        EXPECT_FALSE(TemporaryLeftBeside(files.plot));
    }
    // An output name that is taken by a folder cannot be replaced either.
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        RunFiles files = folder.Files("taken" + std::to_string(which));
        fs::create_directories(which == 0 ? files.report : which == 1 ? files.plot : files.notes);
        EXPECT_EQ(RunWithInput(files, Example()), which == 0 ? 204 : which == 1 ? 205 : 206);
    }
}

TEST(EngineRun, FailedCaseStillPlotsTheOthers)
{
    TempFolder folder;
    RunFiles files = folder.Files();
    EngineInput in = Example();
    in.deflectionLimit = 1;
    in.loads = {{1, 60, 0, 0, false}, {1, 1e6L, 0, 0, false}, {1, 70, 0, 0, false}};
    ASSERT_EQ(RunWithInput(files, in), -500);
    ResultStore store;
    ASSERT_EQ(ReadPlotFile(files.plot, store).Outcome, PlotReadOutcome::Read);
    ASSERT_EQ(store.LoadCases.size(), 3u);
    EXPECT_TRUE(store.LoadCases[0].HasResponse);
    EXPECT_FALSE(store.LoadCases[1].HasResponse);
    EXPECT_TRUE(store.LoadCases[2].HasResponse);
    EXPECT_EQ(store.LoadSummaries.size(), 2u);
    EXPECT_NE(Slurp(files.notes).find("Load case 2"), std::string::npos);
    // A code of the warning band that stands for failed cases is not called a success.
    EXPECT_NE(Slurp(files.notes).find("Return code -500 (error: one or more load cases ended with no solution)"),
              std::string::npos);
    EXPECT_NE(Slurp(files.report).find("Return code -500 (error"), std::string::npos);
}

// A 900 mm elastic pile 11.5 m long whose head stands 10 m above the ground, in API sand or in soft clay, with
// an overload of 4 kN first and 2 kN after it; in SI or in USCS by the exact factors.
EngineInput PileStandingAboveGround(int model, int units)
{
    EngineInput in = ElasticPileInput(11.5L, 900, 2e8L, 5e9L, 200);
    in.tolerance = 2.54e-7L;
    in.deflectionLimit = 2.54L;
    in.iterationLimit = 500;
    SoilProperties soil;
    soil.unitWeight = model == 7 ? 9 : 8;
    soil.frictionAngle = model == 7 ? 30 : 0;
    soil.cohesion = model == 7 ? 0 : 20;
    in.layers.push_back(Layer(model, 10, 11.5L, soil, soil));
    in.loads = {{1, 4, 0, 0, false}, {1, 2, 0, 0, false}};
    if (units == 1) {
        const Real ft = 0.3048L, inch = 0.0254L, kip = 4.4482216152605L, psi = 6.894757293168361L;
        in.units = 1;
        in.tolerance /= inch;
        in.deflectionLimit /= inch;
        SectionInput& s = in.sections[0];
        s.length /= ft;
        s.modulus /= psi;
        s.widthTop = s.widthBottom = 900 / 25.4L;
        s.areaTop = s.areaBottom = 1e5L / (25.4L * 25.4L);
        s.inertiaTop = s.inertiaBottom = 5e9L / std::pow(25.4L, 4);
        SoilLayerInput& l = in.layers[0];
        l.top /= ft;
        l.bottom /= ft;
        for (SoilProperties* p : {&l.atTop, &l.atBottom}) {
            p->unitWeight = soil.unitWeight / (kip * 1e-3L / std::pow(ft, 3));
            p->cohesion = soil.cohesion / (kip * 1e-3L / (ft * ft));
        }
        for (LoadCaseInput& c : in.loads)
            c.value1 /= kip * 1e-3L;
    }
    return in;
}

TEST(EngineRun, OverloadOfAPileStandingAboveGroundFailsThatCaseAlone)
{
    for (int model : {7, 1}) {
        double head[2] = {0, 0};
        for (int units : {2, 1}) {
            SCOPED_TRACE("soil " + std::to_string(model) + ", units " + std::to_string(units));
            TempFolder folder;
            RunFiles files = folder.Files();
            ASSERT_EQ(RunWithInput(files, PileStandingAboveGround(model, units)), EngineCode::SomeCasesFailed);
            ResultStore store;
            ASSERT_EQ(ReadPlotFile(files.plot, store).Outcome, PlotReadOutcome::Read);
            ASSERT_EQ(store.LoadCases.size(), 2u);
            EXPECT_FALSE(store.LoadCases[0].HasResponse);
            ASSERT_TRUE(store.LoadCases[1].HasResponse);
            ASSERT_EQ(store.LoadSummaries.size(), 1u);
            // The embedded pile is restrained: the first case fails by its deflection, not for want of restraint.
            const std::string notes = Slurp(files.notes), report = Slurp(files.report);
            EXPECT_NE(notes.find("Load case 1: "), std::string::npos);
            EXPECT_NE(notes.find("the pile-head deflection exceeds the deflection limit: no solution."),
                      std::string::npos);
            EXPECT_NE(notes.find("Load case 2: "), std::string::npos);
            EXPECT_EQ(report.find("not restrained"), std::string::npos);
            EXPECT_EQ(report.find("nothing restrains"), std::string::npos);
            head[units - 1] = static_cast<double>(store.LoadSummaries[0].TopDeflection) * (units == 1 ? 0.0254 : 1);
            // The head of the 2 kN case moves with the load, far less than the limit.
            EXPECT_GT(head[units - 1], 0);
            EXPECT_LT(head[units - 1], 2.54);
        }
        EXPECT_NEAR(head[0], head[1], 1e-5 * head[1]);
    }
}

TEST(EngineRun, NamesFileChecks)
{
    TempFolder folder;
    RunFiles expected = folder.Files();
    auto write = [&](const std::vector<std::string>& lines) {
        std::ofstream f(folder.path() / "NAMES.DAT", std::ios::binary);
        for (const std::string& l : lines)
            f << l << "\r\n";
    };
    const std::string path = (folder.path() / "NAMES.DAT").string();
    RunFiles files;
    EXPECT_EQ(ReadNamesFile(path, files), 202); // missing
    write({expected.input, expected.report, expected.plot, expected.notes, "me", ""});
    ASSERT_EQ(ReadNamesFile(path, files), 0);
    EXPECT_EQ(files.plot, expected.plot);
    EXPECT_EQ(files.company, "");
    write({expected.input, expected.report, expected.plot});
    EXPECT_EQ(ReadNamesFile(path, files), 202);
    write({"", expected.report, expected.plot, expected.notes, "", ""});
    EXPECT_EQ(ReadNamesFile(path, files), 203);
    write({expected.input, expected.report, expected.plot, expected.notes});
    EXPECT_EQ(ReadNamesFile(path, files), 207);
    write({expected.input, expected.report, expected.plot, expected.notes, "me"});
    EXPECT_EQ(ReadNamesFile(path, files), 208);
    // Output names that are not the input's own name with the three extensions are refused.
    write({expected.input, "/etc/passwd", expected.plot, expected.notes, "", ""});
    EXPECT_EQ(ReadNamesFile(path, files), 217);
    write({expected.input, expected.report, (folder.path() / "other.kn10p").string(), expected.notes, "", ""});
    EXPECT_EQ(ReadNamesFile(path, files), 217);
    const std::string self = (folder.path() / "x.kn10o").string();
    write({self, self, (folder.path() / "x.kn10p").string(), (folder.path() / "x.kn10r").string(), "", ""});
    EXPECT_EQ(ReadNamesFile(path, files), 217);
}

TEST(EngineRun, EntryPointOfTheSharedLibrary)
{
    const std::string library = std::string(KALNO_BIN_DIR) + "/libKalno10CE.so";
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    using Kgo = int32_t (*)(int32_t, int32_t);
    auto kgo = reinterpret_cast<Kgo>(::dlsym(handle, "KGO"));
    ASSERT_NE(kgo, nullptr);
    EXPECT_EQ(::dlsym(handle, "_ZN5kalno6engine3RunERKNS0_8RunFilesE"), nullptr) << "only KGO is exported";

    TempFolder folder;
    RunFiles files = folder.Files();
    fs::path previous = fs::current_path();
    fs::current_path(folder.path());
    EXPECT_EQ(kgo(10003, 1), 99);
    EXPECT_EQ(kgo(10004, 1), 202);
    {
        std::ofstream input(files.input, std::ios::binary);
        input << ExampleInputFile();
        // The program writes the list as its own text files: Windows-1252.
        WriteTextFile("NAMES.DAT", files.input + "\r\n" + files.report + "\r\n" + files.plot + "\r\n" + files.notes +
                                       "\r\n" + files.userName + "\r\n" + files.company + "\r\n");
    }
    // The whole road: file list, input read by the program's reader, analysis, the three files.
    EXPECT_EQ(kgo(10004, 2), 0);
    EXPECT_NE(Slurp(files.report).find("J\xF6rg"), std::string::npos) << "the report is Windows-1252";
    EXPECT_TRUE(fs::exists(files.plot));
    EXPECT_TRUE(fs::exists(files.notes));
    // A file list aimed elsewhere touches nothing.
    fs::remove(files.plot);
    {
        std::ofstream names("NAMES.DAT", std::ios::binary | std::ios::trunc);
        names << files.input << "\r\n" << files.report << "\r\n" << (folder.path() / "elsewhere.kn10p").string()
              << "\r\n" << files.notes << "\r\n\r\n\r\n";
    }
    EXPECT_EQ(kgo(10004, 1), 217);
    EXPECT_FALSE(fs::exists(files.plot));
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere.kn10p"));
    fs::current_path(previous);
    ::dlclose(handle);
}

TEST(EngineRun, SmallPlotFileMatchesItsGoldenCopy)
{
    // A 10 m pile (b 0.5 m, EI 4e5 kN m2, 40 increments) on an elastic subgrade growing from 10000 to 30000
    // kN/m3, a free-head case and a fixed-head case with a given deflection and axial load, one p-y curve.
    // The golden copy pins the layout word by word; numbers are compared to nine significant digits.
    EngineInput in = ElasticPileInput(10, 500, 2e8L, 2e9L, 40);
    in.tolerance = 1e-9L;
    in.layers.push_back(Layer(16, 0, 10, Subgrade(10000), Subgrade(30000)));
    in.loads = {{1, 50, 20, 0, false}, {5, 0.01L, 0, 100, false}};
    in.printPyCurves = true;
    in.outputDepths = {2};
    TempFolder folder;
    RunFiles files = folder.Files();
    ASSERT_EQ(RunWithInput(files, in), 0);
    const fs::path golden = fs::path(KALNO_FIXTURES).parent_path() / "engine" / "golden" / "SmallElastic.kn10p";
    auto expected = Lines(Slurp(golden.string()));
    auto actual = Lines(Slurp(files.plot));
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(actual[i].size(), expected[i].size()) << "line " << i + 1;
        for (std::size_t w = 0; w < expected[i].size(); ++w) {
            double a = std::stod(actual[i][w]), b = std::stod(expected[i][w]);
            EXPECT_NEAR(a, b, 1e-9 * std::fabs(b) + 1e-12) << "line " << i + 1 << " word " << w + 1;
        }
    }
}

TEST(EngineRun, ShippedExampleOfClayOverReeseSandRuns)
{
    // Soft clay over Reese sand: the shipped example must give results, not the "not computed" code.
    TempFolder folder;
    RunFiles files = folder.Files();
    fs::copy_file(fs::path(KALNO_FIXTURES) / ".." / ".." / "examples" / "ElasticShaftClayOverSand.kn10d", files.input);
    int code = kalno::engine::Run(files);
    EXPECT_LE(code, 0) << Slurp(files.report);
    ResultStore store;
    ASSERT_EQ(ReadPlotFile(files.plot, store).Outcome, PlotReadOutcome::Read);
    EXPECT_FALSE(store.LoadSummaries.empty());
    EXPECT_NE(Slurp(files.report).find("Sand (Reese)"), std::string::npos);
}

// The report and the run notes name the input as the file list does: in Windows-1252 where it holds the name
// exactly, else after the UTF-8 mark with the name's own bytes, also bytes that are no UTF-8. Never as '?', the
// name of another problem in the same folder.
TEST(EngineRun, TheReportAndRunNotesNameTheirInputAsTheFileListDoes)
{
    struct Name {
        std::string stem;
        bool windows1252;
    };
    for (const Name& name : {Name{"Caf\xC3\xA9 pile", true}, Name{"\xE6\xA1\xA9", false}, Name{"\xFF\xFE\x80", false}}) {
        SCOPED_TRACE(name.stem);
        TempFolder folder;
        const RunFiles files = folder.Files(name.stem);
        for (const std::string& input : {files.input, (folder.path() / "?.kn10d").string()})
            std::ofstream(input, std::ios::binary) << ExampleInputFile();
        const std::string names = (folder.path() / "NAMES.DAT").string();
        std::ofstream(names, std::ios::binary)
            << MarkedTextBytes(files.input + "\r\n" + files.report + "\r\n" + files.plot + "\r\n" + files.notes +
                               "\r\n" + files.userName + "\r\n" + files.company + "\r\n");
        RunFiles listed;
        ASSERT_EQ(ReadNamesFile(names, listed), 0);
        ASSERT_EQ(kalno::engine::Run(listed), 0);
        for (const auto& [output, line] : {std::pair{files.report, "Input file: "}, std::pair{files.notes, "Input read: "}}) {
            const std::string bytes = Slurp(output);
            EXPECT_EQ(bytes.starts_with(Utf8Mark), !name.windows1252);
            const std::string text = MarkedTextOf(bytes);
            EXPECT_NE(text.find(line + files.input + "\r\n"), std::string::npos) << text.substr(0, 300);
            EXPECT_EQ(text.find("?.kn10d"), std::string::npos);
        }
    }
}

// A write of an output file that fails at any system call leaves no temporary file, and no output of an earlier
// run beside the failed one: the file it could not write is gone, not left as the earlier run wrote it, and a
// plot file or report this run wrote goes where the run then failed. A disk without space gives one code
// whichever file meets it first, and the outputs that were written say so, naming the folder; any other failure
// gives the code of the file it struck. The run notes are written also after a failed report, and say why; they
// end with the run's one code and name no file that is not there.
TEST(EngineRun, AFailingWriteLeavesNoOutputOfAnEarlierRun)
{
    TempFolder folder;
    const RunFiles files = folder.Files();
    {
        std::ofstream input(files.input, std::ios::binary);
        input << ExampleInputFile();
    }
    const auto writeOld = [&] {
        for (const std::string& file : {files.report, files.plot, files.notes})
            std::ofstream(file, std::ios::binary) << "old";
    };
    const std::string fullDisk = "cannot be written in the folder " + folder.path().string() + ": the disk is full.";
    for (const int error : {ENOSPC, EACCES}) {
        SCOPED_TRACE(error);
        writeOld();
        int code = 0;
        std::map<int, int> codes;
        ForEachFailingFileCall(
            [&] { code = kalno::engine::Run(files); },
            [&](int n) {
                SCOPED_TRACE(n);
                ++codes[code];
                const std::string report = Slurp(files.report), notes = Slurp(files.notes);
                for (const std::string& file : {files.report, files.plot, files.notes})
                    EXPECT_FALSE(fs::exists(file) && Slurp(file) == "old") << file;
                // A failed run leaves no plot file; its report and run notes tell its one code.
                EXPECT_FALSE(fs::exists(files.plot));
                if (fs::exists(files.notes)) {
                    std::size_t codeLines = 0;
                    for (std::size_t at = notes.find("Return code "); at != std::string::npos;
                         at = notes.find("Return code ", at + 1))
                        ++codeLines;
                    EXPECT_EQ(codeLines, 1u) << notes;
                    EXPECT_TRUE(notes.ends_with("Return code " + std::to_string(code) + " (" +
                                                DescribeReturnCode(code) + ").\r\n"))
                        << notes;
                    EXPECT_EQ(notes.find("Plot file written"), std::string::npos) << notes;
                }
                if (fs::exists(files.report)) {
                    EXPECT_NE(report.find("Return code " + std::to_string(code)), std::string::npos);
                }
                if (error == ENOSPC) {
                    EXPECT_EQ(code, EngineCode::DiskFull);
                    for (const std::string& text : {report, notes})
                        if (!text.empty()) {
                            EXPECT_NE(text.find(fullDisk), std::string::npos) << text;
                        }
                } else {
                    EXPECT_TRUE(code == EngineCode::PlotFileName || code == EngineCode::ReportFileName ||
                                code == EngineCode::RunNotesFileName)
                        << code;
                    const std::string& failed = code == EngineCode::PlotFileName     ? files.plot
                                                : code == EngineCode::ReportFileName ? files.report
                                                                                     : files.notes;
                    EXPECT_FALSE(fs::exists(failed));
                    // A report of an outcome the run did not have goes with the run notes that failed after it.
                    EXPECT_EQ(fs::exists(files.report), code != EngineCode::RunNotesFileName &&
                                                            code != EngineCode::ReportFileName);
                    if (code == EngineCode::PlotFileName) {
                        EXPECT_NE(report.find("The plot file cannot be written: " + files.plot), std::string::npos);
                    }
                    if (code == EngineCode::ReportFileName) {
                        EXPECT_NE(notes.find("The report cannot be written: " + files.report), std::string::npos);
                    }
                }
                for (const auto& entry : fs::directory_iterator(folder.path())) {
                    const std::string name = entry.path().string();
                    EXPECT_TRUE(name == files.input || name == files.report || name == files.notes) << name;
                }
                writeOld();
            },
            error);
        EXPECT_EQ(code, 0);
        // Five calls per file: create, permissions, write, close, rename (the outputs are not flushed to the disk).
        // The plot file and the report are written at the same time, so that a failing call of the first ten may
        // be either's; the run notes come after them.
        if (error == ENOSPC) {
            EXPECT_EQ(codes[EngineCode::DiskFull], 15);
        } else {
            EXPECT_EQ(codes[EngineCode::ReportFileName] + codes[EngineCode::PlotFileName], 10);
            EXPECT_EQ(codes[EngineCode::RunNotesFileName], 5);
        }
    }
}

TEST(EngineRun, SandOverSoftClayOverWeakRockPlotsEachCurve)
{
    // Reese sand 0-3 m over soft clay 3-6 m over weak rock 6-15 m (qu 2000 kPa, RQD 50 %, Eir 500 MPa,
    // krm 0.0005). At 9 m the rock is 3 m = 5b below its surface: pur = 5.2 (2/3) 2000·0.6 = 4160 kN/m,
    // Kir = 500 Eir, yrm = 0.3 mm, so each plotted point lies on min(Kir y, (pur/2)(y/yrm)^(1/4), pur).
    EngineInput in = Example();
    in.layers.clear();
    in.layers.push_back(Layer(6, 0, 3, Sand(10, 35, 16300), Sand(10, 35, 16300)));
    in.layers.push_back(Layer(1, 3, 6, SoftClay(), SoftClay()));
    SoilProperties rock;
    rock.unitWeight = 12;
    rock.uniaxialStrength = 2000;
    rock.rockModulus = 500000;
    rock.rqd = 50;
    rock.krm = 0.0005L;
    in.layers.push_back(Layer(10, 6, 15, rock, rock));
    in.outputDepths = {1.5L, 4.5L, 9};
    TempFolder folder;
    RunFiles files = folder.Files();
    ASSERT_LE(RunWithInput(files, in), 0) << Slurp(files.report);
    ResultStore store;
    ASSERT_EQ(ReadPlotFile(files.plot, store).Outcome, PlotReadOutcome::Read);
    ASSERT_EQ(store.Py.size(), 3u);
    const auto& curve = store.Py[2];
    EXPECT_NEAR(curve.Depth, 9, 1e-9);
    const Real pur = 4160, kir = 500 * 500000.0L, yrm = 0.0003L;
    Real largest = 0;
    for (const auto& pt : curve.Points) {
        Real y = pt.Y;
        Real hand = std::min({kir * y, pur / 2 * std::pow(y / yrm, Real(0.25)), pur});
        EXPECT_NEAR(pt.P, hand, 1e-3L * pur) << "y = " << static_cast<double>(pt.Y);
        largest = std::max(largest, pt.P);
    }
    EXPECT_NEAR(largest, pur, 1e-3L * pur);
    for (const auto& c : store.Py)
        EXPECT_GT(c.Points.back().P, 0);
}

TEST(EngineRun, SlopingGroundPlotsACurveForEachDirection)
{
    // API sand (φ 35°, γ' 10) on a ground falling 10° towards positive deflections: at 1.2 m (x/b = 2, so
    // A = 3 − 0.8·2 = 1.4) the downhill curve (direction 1) rises to A pst = 1.4·45.019 = 63.027 kN/m and the
    // uphill one (direction 2) to 1.4·119.698 = 167.577 kN/m. The head deflects further than on level ground.
    Real levelDeflection = 0;
    for (Real slope : {0.0L, 10.0L}) {
        EngineInput in = Example();
        in.layers = {Layer(7, 0, 15, Sand(10, 35), Sand(10, 35))};
        in.groundSlope = slope;
        in.outputDepths = {1.2L, 3};
        TempFolder folder;
        RunFiles files = folder.Files();
        ASSERT_LE(RunWithInput(files, in), 0) << Slurp(files.report);
        ResultStore store;
        ASSERT_EQ(ReadPlotFile(files.plot, store).Outcome, PlotReadOutcome::Read);
        if (slope == 0) {
            ASSERT_EQ(store.Py.size(), 2u);
            EXPECT_EQ(store.Py[0].Direction, 0);
            levelDeflection = store.LoadCases[0].Nodes.front().Deflection;
            continue;
        }
        ASSERT_EQ(store.Py.size(), 4u);
        EXPECT_EQ(store.Py[0].Direction, 1);
        EXPECT_EQ(store.Py[1].Direction, 2);
        EXPECT_NEAR(store.Py[0].Depth, 1.2L, 1e-9);
        EXPECT_NEAR(store.Py[0].Points.back().P, 63.027L, 0.01L * 63.027L);
        EXPECT_NEAR(store.Py[1].Points.back().P, 167.577L, 0.01L * 167.577L);
        EXPECT_GT(store.LoadCases[0].Nodes.front().Deflection, levelDeflection);
        EXPECT_NE(Slurp(files.report).find("loading towards negative y"), std::string::npos);
    }
}
