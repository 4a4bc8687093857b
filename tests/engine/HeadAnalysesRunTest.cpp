#include "EngineTestSupport.h"

#include "engine/EngineRun.h"
#include "engine/common/OutputText.h"
#include "results/BucklingCapacityCaption.h"
#include "results/PlotFileReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

using namespace kalno::engine;
using namespace kalno::engine::testing;
namespace fs = std::filesystem;

namespace {

struct RunOutput {
    int code = 0;
    std::string report;
    bool plotWritten = false;
    PlotReadStatus status;
    ResultStore store;
};

// Runs the engine on `in`, or, when `fileText` is given, on that input file.
RunOutput RunIn(const EngineInput& in, const std::string& name, const std::string& fileText = {})
{
    fs::path folder = fs::temp_directory_path() / ("kalno-head-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(folder);
    RunFiles files;
    files.input = (folder / "pile.kn10d").string();
    files.report = (folder / "pile.kn10o").string();
    files.plot = (folder / "pile.kn10p").string();
    files.notes = (folder / "pile.kn10r").string();
    RunOutput out;
    if (fileText.empty()) {
        out.code = RunWithInput(files, in);
    } else {
        std::ofstream(files.input, std::ios::binary) << fileText;
        out.code = Run(files);
    }
    std::ifstream report(files.report, std::ios::binary);
    out.report.assign(std::istreambuf_iterator<char>(report), std::istreambuf_iterator<char>());
    out.plotWritten = fs::exists(files.plot);
    if (out.plotWritten)
        out.status = ReadPlotFile(files.plot, out.store);
    fs::remove_all(folder);
    return out;
}

// The pile of 30 m on an elastic subgrade (EI 2e5 kN m2, Epy 12000 kN/m2) with every head analysis, in SI and in
// USCS: block 5 is announced in the header, the program's reader takes blocks 5 to 7, and their values are in the
// file's units (kN and m, or lb and in).
EngineInput AllHeadAnalyses(int units)
{
    EngineInput in = ElasticPileInput(30, 600, 2e8L, 1e9L, 200);
    in.layers.push_back(Layer(16, 0, 30, Subgrade(20000), Subgrade(20000)));
    in.loads = {{1, 100, 50, 0, false}};
    in.tolerance = 1e-10L;
    in.computeStiffnessMatrix = in.computePushover = in.computeBuckling = true;
    in.stiffness = {0, 1, 101, 0, 0};
    in.pushover.head = 2;
    in.pushover.distribution = 1;
    in.pushover.steps = 101;
    in.pushover.minDeflection = 0.001L;
    in.pushover.maxDeflection = 0.05L;
    in.buckling = {0, 101, 100, 0, 0, 0, 46500};
    if (units == 2)
        return in;
    const Real ft = 0.3048L, inch = 0.0254L, lb = 4.4482216152605e-3L; // m, m, kN
    in.units = 1;
    in.tolerance = 1e-5L;
    in.deflectionLimit = 400;
    SectionInput& s = in.sections[0];
    s.length = 30 / ft;
    s.modulus = 2e8L / 6.894757293168L;
    s.widthTop = s.widthBottom = 600 / 25.4L;
    s.areaTop = s.areaBottom = 1e5L / (25.4L * 25.4L);
    s.inertiaTop = s.inertiaBottom = 1e9L / std::pow(25.4L, 4);
    in.layers[0].bottom = 30 / ft;
    in.layers[0].atTop.subgradeK = in.layers[0].atBottom.subgradeK = 20000 / 271.4471375263L;
    in.layers[0].atTop.unitWeight = in.layers[0].atBottom.unitWeight = 10 / 0.157087464L;
    in.loads = {{1, 100 / lb, 50 / (lb * inch), 0, false}};
    in.pushover.minDeflection = 0.001L / inch;
    in.pushover.maxDeflection = 0.05L / inch;
    in.buckling.shear = 100 / lb;
    in.buckling.maxLoad = 46500 / lb;
    return in;
}

TEST(HeadAnalysesRun, BlocksFiveToSevenReachTheProgramsStoreInTheFilesUnits)
{
    const Real ei = 2e5L, lambda = std::pow(12000 / (4 * ei), Real(0.25)); // kN m2, 1/m
    const Real lb = 4.4482216152605e-3L, inch = 0.0254L;
    for (int units : {2, 1}) {
        SCOPED_TRACE(units);
        RunOutput r = RunIn(AllHeadAnalyses(units), "all" + std::to_string(units));
        ASSERT_EQ(r.code, 0) << r.report;
        ASSERT_TRUE(r.status.Ok()) << r.status.Line << " " << r.status.Message;
        EXPECT_TRUE(r.status.Header.Stiffness);
        // 101 points and 2 × 101 pushover rows: the whole of what the controls allow.
        ASSERT_EQ(r.store.StiffNumPoints(), 101);
        ASSERT_EQ(r.store.PushoverPinnedCount, 101);
        ASSERT_EQ(r.store.PushoverFixedCount, 101);
        EXPECT_EQ(r.store.PushoverHeadMode, 2);
        // The buckling rows: the head loads without thrust, then the 101 steps.
        ASSERT_EQ(r.store.BucklingCount(), 102);
        // Back to kN and m.
        const Real force = units == 1 ? lb : 1, length = units == 1 ? inch : 1;
        const ResultStore::StiffnessRow& k = r.store.Stiffness.back();
        EXPECT_NEAR(k.Shear * force, 100, 1e-6);
        EXPECT_NEAR(k.K22 * force / length / (4 * ei * std::pow(lambda, 3)), 1, 0.005);
        EXPECT_NEAR(k.K23 * force / (-2 * ei * lambda * lambda), 1, 0.005);
        EXPECT_NEAR(k.K32 * force * length / length / (-2 * ei * lambda * lambda), 1, 0.005);
        EXPECT_NEAR(k.K33 * force * length / (2 * ei * lambda), 1, 0.005);
        const ResultStore::PushoverRow& pinned = r.store.Pushover.front();
        const ResultStore::PushoverRow& fixed = r.store.Pushover.back();
        EXPECT_NEAR(pinned.TopDeflection * length, 0.001, 1e-12);
        EXPECT_NEAR(fixed.TopDeflection * length, 0.05, 1e-12);
        EXPECT_NEAR(pinned.Shear * force / (pinned.TopDeflection * length) / (2 * ei * std::pow(lambda, 3)), 1, 0.005);
        EXPECT_NEAR(fixed.Shear * force / (fixed.TopDeflection * length) / (4 * ei * std::pow(lambda, 3)), 1, 0.005);
        // √(Epy EI) = 48990 kN; the steps end at 46500 kN. Without thrust the free head deflects 2Vλ/Epy.
        EXPECT_EQ(r.store.Buckling.front().Thrust, 0);
        EXPECT_NEAR(r.store.Buckling.front().TopDeflection * length / (2 * 100 * lambda / 12000), 1, 0.002);
        EXPECT_NEAR(r.store.Buckling[1].Thrust * force, 46500.0 / 101, 1e-6);
        EXPECT_NEAR(r.store.Buckling.back().Thrust * force, 46500, 1e-5);
        EXPECT_NEAR(r.store.BucklingCapacity * force / std::sqrt(12000 * ei), 1, 0.03);
        // The curve the program draws, thrust = d/(a d + b) with d from the first row, passes near every row, in
        // the file's units.
        for (std::size_t j = 1; j < r.store.Buckling.size(); ++j) {
            const ResultStore::BucklingRow& row = r.store.Buckling[j];
            Real d = row.TopDeflection - r.store.Buckling.front().TopDeflection;
            EXPECT_NEAR(d / (r.store.BucklingFitA * d + r.store.BucklingFitB) / row.Thrust, 1, 0.03) << j;
        }
        for (const char* title : {"PILE-HEAD STIFFNESS MATRIX", "PUSHOVER ANALYSIS", "PILE BUCKLING ANALYSIS"})
            EXPECT_NE(r.report.find(title), std::string::npos) << title;
        // An elastic pile has no axial capacity, and the series stays below the buckling load: the fit governs.
        EXPECT_EQ(r.report.find("Axial capacity of the pile"), std::string::npos);
        EXPECT_NE(r.report.find(", Southwell fit governs\r\n"), std::string::npos);
        ResultInputs inputs;
        inputs.Units = units;
        EXPECT_TRUE(BucklingCapacityCaption(r.store, inputs).ends_with(", Southwell fit governs"));
    }
}

TEST(HeadAnalysesRun, FailedAnalysesGiveTheirRuntimeCodesAndNoPlotFile)
{
    struct Case {
        const char* name;
        void (*change)(EngineInput&);
        int code;
    };
    const Case cases[] = {
        {"buckling without lateral load", [](EngineInput& in) { in.buckling.shear = 0; }, 247},
        {"pushover beyond the deflection limit",
         [](EngineInput& in) { in.pushover.minDeflection = in.pushover.maxDeflection = 20; }, 248},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineInput in = AllHeadAnalyses(2);
        in.stiffness.points = in.pushover.steps = in.buckling.steps = 5;
        c.change(in);
        RunOutput r = RunIn(in, "fail");
        EXPECT_EQ(r.code, c.code);
        EXPECT_FALSE(r.plotWritten);
        EXPECT_NE(r.report.find("Return code " + std::to_string(c.code)), std::string::npos);
        // A buckling analysis with no capacity names none.
        if (c.code == 247) {
            EXPECT_EQ(r.report.find("Buckling capacity ="), std::string::npos) << r.report;
        }
    }
}

// A buckling series fails with 247 both where it has no load to take and where no step's deflection grows; with a
// distributed load on load case 1 the report says that each step carries it only where the series had steps.
TEST(HeadAnalysesRun, BucklingReportSaysWhatTheStepsCarryOnlyWhereThereWereSteps)
{
    struct Case {
        const char* name;
        void (*change)(EngineInput&);
        bool carried;
    };
    const Case cases[] = {
        {"no compression load", [](EngineInput& in) { in.buckling.maxLoad = 0; }, false},
        {"no lateral load", [](EngineInput& in) { in.buckling.shear = 0; }, true},
    };
    const std::string carried = "Each step carries the distributed lateral load of load case 1.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineInput in = AllHeadAnalyses(2);
        in.computeStiffnessMatrix = false;
        in.pushover.steps = in.buckling.steps = 5;
        in.distributedLoads = ProfileUse::One;
        in.distributedProfiles = {{{0, 30}, {30, 30}}}; // kN/m
        c.change(in);
        RunOutput r = RunIn(in, "carried");
        EXPECT_EQ(r.code, 247);
        const std::size_t pushover = r.report.find("PUSHOVER ANALYSIS"), buckling = r.report.find("PILE BUCKLING");
        ASSERT_NE(buckling, std::string::npos) << r.report;
        EXPECT_LT(r.report.find(carried, pushover), buckling);
        EXPECT_EQ(r.report.find(carried, buckling) != std::string::npos, c.carried) << r.report.substr(buckling);
    }
}

// A 36 in drilled shaft 60 ft long on a subgrade of 1 pci, its cracked stiffness following the moment-curvature
// curve of each thrust, buckling under 5 kips at the head: three steps to 4E6 lb solve the first alone, yet with the
// row of no thrust and the thrust where the series ends, located within the second step, they give a capacity, the
// same within 3 % as twenty steps give, with a plot file and no runtime code.
TEST(HeadAnalysesRun, ANonlinearShaftHasOneBucklingCapacityForAnyNumberOfSteps)
{
    std::ifstream fixture(fs::path(KALNO_FIXTURES) / "engine" / "buckling-shaft-USCS.kn10d", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    Real capacities[2] = {};
    for (int k = 0; k < 2; ++k) {
        std::string input = text;
        if (k == 1)
            input.replace(input.find("3 = Number of buckling axial loads"), 1, "20");
        RunOutput r = RunIn(EngineInput{}, "shaft" + std::to_string(k), input);
        ASSERT_EQ(r.code, 0) << r.report;
        ASSERT_TRUE(r.status.Ok()) << r.status.Message;
        ASSERT_GE(r.store.BucklingCount(), 2);
        capacities[k] = r.store.BucklingCapacity;
        EXPECT_NE(r.report.find(" lb, unstable thrust governs"), std::string::npos) << r.report;
        // One stable step has no fit, and the report gives none.
        EXPECT_EQ(r.report.find("Southwell's fit needs two load steps with a solution; the series has 1.") !=
                      std::string::npos,
                  k == 0);
        EXPECT_EQ(r.report.find("Southwell fit thrust") == std::string::npos, k == 0);
    }
    EXPECT_NEAR(capacities[0] / capacities[1], 1, 0.03);
    // Below the thrusts of the second of three steps, 2.67E6 lb, above the first.
    EXPECT_GT(capacities[0], 4e6 / 3);
    EXPECT_LT(capacities[0], 8e6 / 3);
}

// The head held from turning, on the long pile of 30 m: its free tip buckles at √(Epy EI) = 48990 kN whatever
// holds the head, so steps of 0.18 of it end after 0.9, found unstable at 1.08 √(Epy EI); the thrust where the
// series ends is located between them, at √(Epy EI) within the error of the differences, and is the capacity,
// though the fit of the rows lies far above; the report names that thrust, the plot file and the caption give it.
TEST(HeadAnalysesRun, BucklingReportNamesTheThrustAtWhichThePileWasFoundUnstable)
{
    const Real unstable = 1.08L * std::sqrt(12000 * 2e5L), lb = 4.4482216152605e-3L; // kN, kN per lb
    for (int units : {2, 1}) {
        SCOPED_TRACE(units);
        EngineInput in = AllHeadAnalyses(units);
        in.computeStiffnessMatrix = in.computePushover = false;
        in.buckling.condition = 1;
        in.buckling.steps = 6;
        in.buckling.maxLoad = units == 1 ? unstable / lb : unstable;
        RunOutput r = RunIn(in, "unstable" + std::to_string(units));
        ASSERT_EQ(r.code, 0) << r.report;
        const std::string force = units == 1 ? " lb" : " kN";
        ASSERT_EQ(r.store.BucklingCount(), 6);
        EXPECT_NEAR(r.store.BucklingCapacity * (units == 1 ? lb : 1) / std::sqrt(12000 * 2e5L), 1, 0.005);
        const std::string thrust = OutputText::Number(r.store.BucklingCapacity, 6) + force;
        EXPECT_NE(r.report.find("  At " + thrust + " the pile was found unstable;"), std::string::npos) << r.report;
        EXPECT_NE(r.report.find("  Buckling capacity = " + thrust + ", unstable thrust governs"), std::string::npos);
        EXPECT_LT(r.store.BucklingCapacity * r.store.BucklingFitA, 0.9);
        ResultInputs inputs;
        inputs.Units = units;
        inputs.i_BucklingNumberSteps = 6;
        inputs.BucklingMaxCompressionLoad = in.buckling.maxLoad;
        EXPECT_TRUE(BucklingCapacityCaption(r.store, inputs).ends_with(", unstable thrust governs"))
            << BucklingCapacityCaption(r.store, inputs);
    }
}

// Method 0 inverts the flexibility of a shear alone and a moment alone, so its K22 is 4EIλ³ while the listed y is
// that of the shear alone, 2Vλ/Epy: K22 y/V = 8EIλ⁴/Epy = 2, not the 1 of K22 = V/y, which the imposed
// displacements of methods 1 and 2 give. The report says which its columns are. A distributed load on load
// case 1 is carried by the pushover and buckling steps and left out of the stiffness matrix, and the report
// says both.
TEST(HeadAnalysesRun, ReportsSayWhatEachStiffnessColumnIsAndWhichLoadsEachSeriesCarries)
{
    struct Case {
        StiffnessInput stiffness;
        Real k22TimesYOverV;
        const char* says;
        const char* saysNot;
    };
    const Case cases[] = {
        {{0, 1, 3, 0, 0}, 2, "the inverse of the flexibility F", "K22 = V/y"},
        {{2, 1, 3, 0.01L, 0.002L}, 1, "K22 = V/y and K32 = M/y from a run with the deflection y imposed", "flexibility"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stiffness.method);
        EngineInput in = AllHeadAnalyses(2);
        in.stiffness = c.stiffness;
        in.pushover.steps = in.buckling.steps = 5;
        in.distributedLoads = ProfileUse::One;
        in.distributedProfiles = {{{0, 30}, {30, 30}}}; // kN/m
        RunOutput r = RunIn(in, "columns" + std::to_string(c.stiffness.method));
        ASSERT_EQ(r.code, 0) << r.report;
        ASSERT_EQ(r.store.StiffNumPoints(), 3);
        for (const ResultStore::StiffnessRow& row : r.store.Stiffness)
            EXPECT_NEAR(row.K22 * row.Deflection / row.Shear, c.k22TimesYOverV, 0.01);
        const std::string stiffness = r.report.substr(0, r.report.find("PUSHOVER ANALYSIS"));
        EXPECT_NE(stiffness.find(c.says), std::string::npos) << stiffness;
        EXPECT_EQ(stiffness.find(c.saysNot), std::string::npos);
        EXPECT_NE(stiffness.find("The distributed lateral load of load case 1 is left out"), std::string::npos);
        const std::size_t pushover = r.report.find("PUSHOVER ANALYSIS"), buckling = r.report.find("PILE BUCKLING");
        const std::string carried = "Each step carries the distributed lateral load of load case 1.";
        EXPECT_LT(r.report.find(carried, pushover), buckling);
        EXPECT_NE(r.report.find(carried, buckling), std::string::npos);
    }
}

// A point of the stiffness matrix without a solution ends its series with a warning whose text says so: the
// points before it, the load cases, the pushover and the buckling are written to the plot file and can be drawn.
TEST(HeadAnalysesRun, StiffnessPointWithoutASolutionKeepsWhatWasComputed)
{
    for (int units : {2, 1}) {
        SCOPED_TRACE(units);
        EngineInput in = AllHeadAnalyses(units);
        in.stiffness.points = in.pushover.steps = in.buckling.steps = 5;
        // Deflections of 4, 8, ... 20 m (or the same in inches) against a limit of 10 m.
        in.stiffness = {2, 1, 5, units == 1 ? 20 / 0.0254L : 20, 0.01L};
        in.deflectionLimit = units == 1 ? 10 / 0.0254L : 10;
        RunOutput r = RunIn(in, "stiffness" + std::to_string(units));
        EXPECT_EQ(r.code, EngineCode::StiffnessIncomplete);
        ASSERT_TRUE(r.plotWritten);
        ASSERT_TRUE(r.status.Ok()) << r.status.Line << " " << r.status.Message;
        EXPECT_EQ(r.store.StiffNumPoints(), 2);
        EXPECT_NEAR(r.store.Stiffness.back().Deflection * (units == 1 ? 0.0254L : 1), 8, 1e-9);
        EXPECT_EQ(r.store.PushoverPinnedCount, 5);
        EXPECT_EQ(r.store.BucklingCount(), 6);
        const std::string reason = "The pile-head stiffness matrix cannot be computed at point 3: the pile-head "
                                   "deflection alone has no solution: the pile-head deflection exceeds the deflection "
                                   "limit.";
        EXPECT_NE(r.report.find("  " + reason), std::string::npos);
        EXPECT_NE(r.report.find("Return code -357"), std::string::npos);
    }
}

// The blocks of the three analyses as the program writes them, read by the engine from the file: the drilled
// shafts of the first example, its case 1 giving shear and moment; pushover deflections from the user's list
// (given unsorted), buckling steps up to a load beyond the shafts' axial capacity.
TEST(HeadAnalysesRun, ControlsAreReadFromTheInputFile)
{
    std::ifstream example(fs::path(KALNO_FIXTURES) / ".." / ".." / "examples" / "Example1.kn10d", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    for (const char* option : {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"}) {
        std::size_t at = text.find(std::string(option) + " NO");
        ASSERT_NE(at, std::string::npos) << option;
        text.replace(at + std::string(option).size() + 1, 2, "YES");
    }
    text.erase(text.rfind("END"));
    text += "FOUNDATION STIFFNESS\r\n"
            "0 = K-matrix computation option = use loads from load case 1\r\n"
            "7 = Number of K-matrix points to compute\r\n"
            "1 = K-matrix point distribution method = arithmetic\r\n"
            "PILE PUSHOVER ANALYSIS DATA\r\n"
            "0 = Pile-head fixity condition = pinned head\r\n"
            "2 = Displacement distribution = user-defined values\r\n"
            "3 = Number of user-defined pushover displacements\r\n"
            " 5.0E-0001 = user-defined pushover displacement point 1 (inches)\r\n"
            " 1.0E-0001 = user-defined pushover displacement point 2 (inches)\r\n"
            " 2.5E-0001 = user-defined pushover displacement point 3 (inches)\r\n"
            " 4.0E+0005 = Pushover axial thrust (lbs)\r\n"
            "PILE BUCKLING ANALYSIS DATA\r\n"
            "0 = pile-head fixity condition = shear and moment\r\n"
            "8 = Number of buckling axial loads\r\n"
            " 2.0E+0004 = Buckling shear force (lbs)\r\n"
            " 0.0E+0000 = Buckling pilehead moment (in-lbs)\r\n"
            " 0.0E+0000 = Buckling pilehead slope (radian)\r\n"
            " 0.0E+0000 = Buckling pilehead rotational stiffness (in-lb/rad)\r\n"
            " 5.0E+0006 = Buckling maximum compression load (lbs)\r\n"
            "END\r\n";
    RunOutput r = RunIn(EngineInput{}, "file", text);
    EXPECT_EQ(r.code, -356) << r.report;
    ASSERT_TRUE(r.status.Ok()) << r.status.Message;
    ASSERT_EQ(r.store.StiffNumPoints(), 7);
    // Case 1 is 50 kips and 1.2E6 in-lb; arithmetic points from 1/7 of them.
    EXPECT_NEAR(r.store.Stiffness.front().Shear, 50000.0 / 7, 1e-6);
    EXPECT_NEAR(r.store.Stiffness.back().Moment, 1.2e6, 1e-3);
    EXPECT_EQ(r.store.PushoverHeadMode, 0);
    ASSERT_EQ(r.store.PushoverPinnedCount, 3);
    EXPECT_EQ(r.store.PushoverFixedCount, 0);
    EXPECT_NEAR(r.store.Pushover[0].TopDeflection, 0.1, 1e-12);
    EXPECT_NEAR(r.store.Pushover[1].TopDeflection, 0.25, 1e-12);
    EXPECT_NEAR(r.store.Pushover[2].TopDeflection, 0.5, 1e-12);
    // 5E6 lb exceeds the squash load of the shafts: the steps end at their capacity instead.
    ASSERT_GE(r.store.BucklingCount(), 2);
    EXPECT_LT(r.store.Buckling.back().Thrust, 5e6);
    EXPECT_NE(r.report.find("Warning -356"), std::string::npos);

    // The pinned head's moment is zero by its condition, and the report says so rather than print round-off.
    std::istringstream report(r.report.substr(r.report.find("  Pinned head (zero moment):")));
    std::string line;
    std::getline(report, line);
    std::getline(report, line);
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(std::getline(report, line));
        std::istringstream words(line);
        std::string word, headMoment;
        while (words >> word)
            headMoment = word;
        EXPECT_EQ(headMoment, "0") << line;
    }

    // The squash load of the weaker (lower) shaft, 0.85 f'c (Ag - As) + fy As with 36 in, 4000 psi and 8 bars of
    // 1 in2 at 60 ksi. In 20 steps to it Southwell's fit lies above it, and the last step, at the squash load
    // itself, has no solution; between it and the step before, the moment capacity of the shaft, which falls to
    // nothing at the squash load, is passed under the head loads: the thrust located there governs, and the report,
    // the plot file and the graphs' caption give it and say so.
    const Real area = std::numbers::pi_v<Real> * 18 * 18, steel = 8;
    const Real squash = 0.85L * 4000 * (area - steel) + 60000 * steel;
    auto after = [](const std::string& report, const std::string& words) {
        const std::size_t at = report.find(words);
        return at == std::string::npos ? 0.0 : std::stod(report.substr(at + words.size()));
    };
    text.replace(text.find("8 = Number of buckling axial loads"), 1, "20");
    RunOutput longer = RunIn(EngineInput{}, "file20", text);
    EXPECT_EQ(longer.code, -356) << longer.report;
    EXPECT_GT(after(longer.report, "Fitted capacity 1/a = "), squash);
    EXPECT_NEAR(after(longer.report, "Axial capacity of the pile = ") / squash, 1, 1e-3);
    const Real located = after(longer.report, "Buckling capacity = ");
    EXPECT_GT(located, 0.95 * squash * (1 + 1e-3));
    EXPECT_LT(located, squash * (1 - 1e-3));
    const std::size_t ends = longer.report.find("the pile was found unstable; the series ends there");
    ASSERT_NE(ends, std::string::npos) << longer.report;
    EXPECT_EQ(longer.report.find("the bending moment exceeds the moment capacity of a nonlinear section.", ends),
              longer.report.find('\n', ends) + 5);
    EXPECT_NE(longer.report.find(" lb, unstable thrust governs"), std::string::npos);
    EXPECT_NEAR(longer.store.BucklingCapacity / located, 1, 1e-5);
    ResultInputs inputs;
    inputs.i_BucklingNumberSteps = 20;
    inputs.BucklingMaxCompressionLoad = 5e6;
    EXPECT_TRUE(BucklingCapacityCaption(longer.store, inputs).ends_with(" lbs, unstable thrust governs"))
        << BucklingCapacityCaption(longer.store, inputs);

    // A largest rotation of 0.01 rad with no deflection needs more moment than the shafts carry: the matrix ends
    // before its last point, for that reason, and the rest is written as before.
    text.replace(text.find("0 = K-matrix computation option = use loads from load case 1\r\n7"),
                 std::string("0 = K-matrix computation option = use loads from load case 1\r\n7").size(),
                 "2 = K-matrix computation option = use specified maximum displacements\r\n10");
    text.replace(text.find("1 = K-matrix point distribution method = arithmetic\r\n"),
                 std::string("1 = K-matrix point distribution method = arithmetic\r\n").size(),
                 "0 = K-matrix point distribution method = logarithmic\r\n"
                 " 1.0E+0000 = Maximum pile-head deflection (inches)\r\n"
                 " 1.0E-0002 = Maximum pile-head rotation (radians)\r\n");
    RunOutput rotation = RunIn(EngineInput{}, "rotation", text);
    EXPECT_EQ(rotation.code, EngineCode::MultipleWarnings) << rotation.report;
    ASSERT_TRUE(rotation.status.Ok()) << rotation.status.Message;
    EXPECT_GE(rotation.store.StiffNumPoints(), 2);
    EXPECT_LT(rotation.store.StiffNumPoints(), 10);
    EXPECT_LT(rotation.store.Stiffness.back().Rotation, 0.01);
    EXPECT_EQ(rotation.store.PushoverPinnedCount, 3);
    EXPECT_EQ(rotation.store.BucklingCount(), longer.store.BucklingCount());
    EXPECT_NE(rotation.report.find("the pile-head rotation alone has no solution: the bending moment exceeds the "
                                   "moment capacity of a nonlinear section."),
              std::string::npos);
    EXPECT_NE(rotation.report.find("Warning -357"), std::string::npos);
}

} // namespace
