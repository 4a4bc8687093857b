#include "EngineTestSupport.h"

#include "engine/EngineRun.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/report/ReportWriter.h"
#include "engine/report/SectionReport.h"
#include "engine/section/SectionFibers.h"
#include "engine/input/Validation.h"
#include "model/SectionRec.h"
#include "results/PlotFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <fstream>
#include <iterator>
#include <map>
#include <unistd.h>

using namespace kalno::engine;
using namespace kalno::engine::testing;
namespace fs = std::filesystem;

namespace {

struct ExampleRun {
    int code = 0;
    std::string notes;
    std::string plot;
    std::string report;
    bool plotRead = false;
    std::vector<int> levels; // thrust levels of each section in the plot file's block 1
    std::vector<std::vector<std::pair<Real, Real>>> diagram; // (thrust, capacity) of every level, per section
    bool positiveStiffness = true;
};

std::string Slurp(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

fs::path ExamplePath(const std::string& name)
{
    return fs::path(KALNO_FIXTURES) / ".." / ".." / "examples" / (name + ".kn10d");
}

// Runs the example, its text first changed by `edit`.
ExampleRun RunExample(const std::string& name, const std::function<void(std::string&)>& edit = {})
{
    fs::path folder = fs::temp_directory_path() / ("kalno-nonlinear-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(folder);
    fs::path source = ExamplePath(name);
    {
        std::string text = Slurp(source);
        if (edit)
            edit(text);
        std::ofstream(folder / (name + ".kn10d"), std::ios::binary) << text;
    }
    RunFiles files;
    files.input = (folder / (name + ".kn10d")).string();
    files.report = (folder / (name + ".kn10o")).string();
    files.plot = (folder / (name + ".kn10p")).string();
    files.notes = (folder / (name + ".kn10r")).string();
    ExampleRun r;
    r.code = Run(files);
    r.notes = Slurp(files.notes);
    r.plot = Slurp(files.plot);
    r.report = Slurp(files.report);
    ResultStore store;
    r.plotRead = ReadPlotFile(files.plot, store).Ok();
    for (const auto& section : store.Mc) {
        r.levels.push_back(static_cast<int>(section.Levels.size()));
        r.diagram.emplace_back();
        for (const auto& level : section.Levels)
            r.diagram.back().push_back({level.Thrust, level.MomentCapacity});
        for (const auto& level : section.Levels)
            for (const auto& point : level.Points)
                r.positiveStiffness = r.positiveStiffness && point.EI > 0 && point.Curvature > 0;
    }
    fs::remove_all(folder);
    return r;
}

TEST(NonlinearSectionRun, DrilledShaftPipeAndPrestressedExamplesRunToSuccessOrAWarning)
{
    for (const char* name : {"Example1", "Example2", "Example3"}) {
        ExampleRun r = RunExample(name);
        EXPECT_LE(r.code, 0) << name << "\n" << r.notes;
        EXPECT_EQ(r.plot.substr(0, 2), "3 ") << name;
        EXPECT_TRUE(r.plotRead) << name;
        EXPECT_TRUE(r.positiveStiffness) << name;
        EXPECT_FALSE(r.levels.empty()) << name;
    }
    // The drilled shaft's two cases share one thrust: one level for each of its two sections.
    EXPECT_EQ(RunExample("Example1").levels, (std::vector<int>{1, 1}));
}

// The shaft of the first example (36 in, twelve 1 in2 bars at 3 in cover, f'c 4000 psi, 400 kip thrust):
// where the moment stays below the cracking moment (fr + P/Atr) Itr / yt of its transformed section the
// mobilized EI is the uncracked one (within the few percent by which the concrete laws soften under the
// thrust's precompression); where it passes it the stiffness falls.
TEST(NonlinearSectionRun, DrilledShaftStiffnessFallsWhereTheMomentPassesTheCrackingMoment)
{
    EngineInput in;
    std::string message;
    ASSERT_EQ(ReadEngineInput(ExamplePath("Example1").string(), in, message), 0) << message;
    AnalysisData data = BuildAnalysis(in);
    ASSERT_EQ(data.sectionError, 0) << data.sectionProblem;
    LateralResults results = RunLateralAnalysis(data);
    ASSERT_EQ(results.sectionCurves.error, 0);

    const Real pi = std::numbers::pi_v<Real>, inch = 0.0254L, lbin = 4.4482216152605L * inch;
    Real ec = 57000 * std::sqrt(Real(4000)), n = 29e6L / ec, fr = 7.5L * std::sqrt(Real(4000));
    Real r = 18 - 3 - 1.128L / 2;
    Real itr = pi * std::pow(36.0L, 4) / 64 + (n - 1) * 1.0L * 6 * r * r;
    Real atr = pi * 36 * 36 / 4 + (n - 1) * 12;
    Real mcr = (fr + 400000 / atr) * itr / 18 * lbin;
    Real ei0 = ec * itr * 6894.757293168361L * std::pow(inch, 4);

    int below = 0, above = 0;
    for (const CaseOutcome& c : results.cases) {
        ASSERT_TRUE(c.result.ok());
        for (std::size_t i = 0; i < c.result.x.size(); ++i) {
            if (c.result.x[i] >= 20 * 0.3048L)
                break;
            Real m = std::fabs(c.result.moment[i]);
            if (m < 0.9L * mcr) {
                ++below;
                EXPECT_NEAR(c.result.ei[i] / ei0, 1, 0.05L) << i;
            } else if (m > 1.1L * mcr) {
                ++above;
                EXPECT_LT(c.result.ei[i], 0.9L * ei0) << i;
            }
        }
    }
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);
}

// A 36 in unconfined shaft, 80 ft long, with twelve #10 bars (1.27 in2) at 3 in cover, f'c 4000 psi, on an
// elastic subgrade of 50 pci, with free-head shears of 44 to 50 kips and no thrust. Its curve carries less
// moment just after cracking than at it: from the cracking moment (fr Itr / yt of the transformed section, by
// hand) it dips by more than a sixth before it rises again. The nodes' stiffness follows one curvature for each
// moment, so the head deflection grows with every step of the load, while the curve that the plot file and the
// report show keeps its dip, point for point the computed curve.
TEST(NonlinearSectionRun, ShaftDeflectionGrowsWithTheLoadAcrossTheDipAfterCracking)
{
    EngineInput in;
    std::string message;
    ASSERT_EQ(ReadEngineInput(ExamplePath("Example1").string(), in, message), 0) << message;
    in.sections.resize(1);
    auto shaft = std::make_shared<SectionRec>(*in.sections[0].record);
    shaft->SectLength = 80;
    shaft->SectBarDiam = 1.27L;
    shaft->SectBarArea = 1.27L;
    shaft->b_SectConfined = false;
    in.sections[0].length = 80;
    in.sections[0].record = shaft;
    SoilProperties subgrade;
    subgrade.unitWeight = 110;
    subgrade.subgradeK = 50;
    in.layers = {Layer(16, 0, 100, subgrade, subgrade)};
    in.loads.clear();
    for (int k = 0; k <= 12; ++k)
        in.loads.push_back({1, 44000 + 500.0L * k, 0, 0, false});
    // The example's 100 increments and tolerance of 1e-5 in, and a finer solution.
    for (auto [increments, tolerance] : {std::pair{100, 1e-5L}, std::pair{400, 1e-8L}}) {
        in.increments = increments;
        in.tolerance = tolerance;
        LateralResults finer = RunLateralAnalysis(BuildAnalysis(in));
        ASSERT_EQ(finer.sectionCurves.error, 0);
        Real previous = 0;
        for (const CaseOutcome& c : finer.cases) {
            ASSERT_TRUE(c.result.ok());
            EXPECT_GT(c.result.headDeflection, previous) << increments << " increments, " << c.result.headShear;
            previous = c.result.headDeflection;
        }
    }
    AnalysisData data = BuildAnalysis(in);
    ASSERT_EQ(data.sectionError, 0) << data.sectionProblem;
    LateralResults results = RunLateralAnalysis(data);

    const MomentCurvatureCurve* shown = results.sectionCurves.At(0, 0);
    ASSERT_NE(shown, nullptr);
    const SectionFibers& f = data.fiberSections[static_cast<std::size_t>(data.sections[0].fibers)];
    MomentCurvatureCurve computed = ComputeMomentCurvature(f.section, 0, f.limits);
    ASSERT_EQ(shown->points.size(), computed.points.size());
    for (std::size_t i = 0; i < computed.points.size(); ++i) {
        EXPECT_EQ(shown->points[i].moment, computed.points[i].moment) << i;
        EXPECT_EQ(shown->points[i].curvature, computed.points[i].curvature) << i;
    }

    const Real pi = std::numbers::pi_v<Real>, lbin = 4.4482216152605L * 0.0254L;
    const Real n = 29e6L / (57000 * std::sqrt(Real(4000))), r = 18 - 3 - 1.27L / 2;
    const Real itr = pi * std::pow(36.0L, 4) / 64 + (n - 1) * 1.27L * 6 * r * r;
    const Real mcr = 7.5L * std::sqrt(Real(4000)) * itr / 18 * lbin;
    Real peak = 0, dip = 0;
    bool falling = false;
    for (const CurvePoint& p : shown->points) {
        falling = falling || p.moment < peak;
        if (!falling)
            peak = p.moment;
        else
            dip = dip == 0 ? p.moment : std::min(dip, p.moment);
    }
    EXPECT_NEAR(peak / mcr, 1, 0.03L);
    EXPECT_LT(dip, 0.85L * peak);

    // The report says how the dip is treated.
    OutputText report;
    SectionCurvesReport(report, data, results.sectionCurves, false);
    EXPECT_NE(report.str().find("non-decreasing envelope"), std::string::npos);
}

// A steel pipe far from yield behaves as the elastic section of the same E and I.
TEST(NonlinearSectionRun, VeryStiffNonlinearSectionGivesTheElasticResult)
{
    const Real d = 610, t = 12.7L, e = 2e8L;
    const Real i = std::numbers::pi_v<Real> * (std::pow(d, 4) - std::pow(d - 2 * t, 4)) / 64;
    EngineInput elastic = ElasticPileInput(20, d, e, i, 100);
    elastic.tolerance = 1e-9L;
    elastic.layers.push_back(Layer(1, 0, 20, Clay(8, 30), Clay(8, 60)));
    elastic.loads.push_back({1, 100, 50, 500, false});
    EngineInput fibre = elastic;
    MakeSteelPipe(fibre, d, t, 1e8L, e); // fy 100 GPa: never yields here

    LateralResults a = RunLateralAnalysis(BuildAnalysis(elastic));
    AnalysisData fibreData = BuildAnalysis(fibre);
    LateralResults b = RunLateralAnalysis(fibreData);
    ASSERT_TRUE(a.cases[0].result.ok());
    ASSERT_TRUE(b.cases[0].result.ok());
    EXPECT_NEAR(b.cases[0].result.headDeflection / a.cases[0].result.headDeflection, 1, 2e-3L);
    EXPECT_NEAR(b.cases[0].result.maxMoment / a.cases[0].result.maxMoment, 1, 2e-3L);
}

} // namespace

namespace {

// The first example as a section-only run, its soil and loads cut away as the program writes such a file: the
// soil checks do not apply; the interaction diagram of each shaft runs from 0.9 of the tension capacity
// fy Ast to 0.9 of the squash load 0.85 f'c (Ag - Ast) + fy Ast, through zero, and bends out in between.
// A section-only file of an earlier format carries no section lengths: the run needs none.
class SectionOnlyRun : public ::testing::TestWithParam<bool> {};

TEST_P(SectionOnlyRun, WritesTheInteractionDiagramsWithoutSoil)
{
    const bool withoutLengths = GetParam();
    ExampleRun r = RunExample("Example1", [withoutLengths](std::string& text) {
        text.replace(text.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
        std::size_t soil = text.find("SOIL LAYERS"), end = text.rfind("END");
        text.erase(soil, end - soil);
        for (const char* length : {" 2.00000000000000E+0001 = Section length", " 4.00000000000000E+0001 = Section length"})
            if (withoutLengths)
                text.replace(text.find(length), 23, " 0.00000000000000E+0000");
    });
    // Under a small tension the cracking of the bottom fibres leaves the top concrete pulling above the axis: the
    // moment dips below zero there, and those points are left out with warning -306.
    ASSERT_EQ(r.code, -306) << r.notes;
    EXPECT_TRUE(r.positiveStiffness);
    EXPECT_EQ(r.plot.substr(0, 2), "2 ");
    ASSERT_TRUE(r.plotRead);
    ASSERT_EQ(r.diagram.size(), 2u);
    const Real pi = std::numbers::pi_v<Real>;
    for (std::size_t s = 0; s < 2; ++s) {
        const Real bars = s == 0 ? 12 : 8;
        const Real tension = 60 * bars, squash = 0.85L * 4 * (pi * 18 * 18 - bars) + 60 * bars; // kips
        const auto& d = r.diagram[s];
        ASSERT_EQ(d.size(), 21u);
        EXPECT_NEAR(d.front().first, -0.9L * tension, 1e-3L * tension);
        EXPECT_NEAR(d.back().first, 0.9L * squash, 2e-3L * squash);
        Real atZero = 0, largest = 0;
        for (const auto& [thrust, capacity] : d) {
            EXPECT_GT(capacity, 0);
            if (thrust == 0)
                atZero = capacity;
            largest = std::max(largest, capacity);
        }
        EXPECT_GT(atZero, d.front().second);
        EXPECT_GT(largest, atZero);
        EXPECT_GT(largest, d.back().second);
    }
    EXPECT_NE(r.report.find("Mcr"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(NonlinearSectionRun, SectionOnlyRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SectionsWithoutLength" : "SectionsWithLength"; });

// Given bending stiffness: at a level's own thrust the curve is the table; between two levels EI is the
// mean of theirs at a shared moment.
TEST(NonlinearSectionRun, GivenStiffnessReproducesItsTable)
{
    auto r = std::make_shared<SectionRec>();
    r->SetDefaults();
    r->i_SectionType = 13;
    r->SectWidthDiameter = 600;
    r->b_InpNLEI_InputMvsEI = true;
    r->i_InpNLEI_Num_AxialThrusts = 2;
    const Real thrust[] = {0, 1000};
    const Real moment[] = {100, 400, 800};
    const Real ei[2][3] = {{2e5L, 1.5e5L, 0.8e5L}, {3e5L, 2.2e5L, 1.2e5L}};
    for (int t = 1; t <= 2; ++t) {
        r->rd_InpNLEI_AxialThrust[t] = thrust[t - 1];
        r->i_InpNLEI_NumPointsPerThrust[t] = 3;
        for (int p = 1; p <= 3; ++p) {
            r->Sect_InpNLEI_Moment[p][t] = moment[p - 1];
            r->Sect_InpNLEI_EI[p][t] = ei[t - 1][p - 1];
        }
    }
    SectionFibers f;
    ASSERT_EQ(BuildSectionFibers(*r, UnitScale::ForUnits(2), 0.003L, f), 0) << f.problem;
    for (int t = 0; t < 2; ++t) {
        MomentCurvatureCurve c = InterpolateTable(f.table, thrust[t] * 1000);
        ASSERT_EQ(c.points.size(), 3u);
        for (int p = 0; p < 3; ++p) {
            EXPECT_NEAR(c.points[std::size_t(p)].moment, moment[p] * 1000, 1e-9L);
            EXPECT_NEAR(c.points[std::size_t(p)].Stiffness(), ei[t][p] * 1000, 1e-6L);
        }
    }
    MomentCurvatureCurve mid = InterpolateTable(f.table, 500e3L);
    ASSERT_EQ(mid.points.size(), 3u);
    EXPECT_NEAR(mid.points[1].Stiffness(), (1.5e5L + 2.2e5L) / 2 * 1000, 1e-6L);
    Real e = 0;
    ASSERT_TRUE(mid.StiffnessAtCurvature(mid.points[1].curvature, e));
    EXPECT_NEAR(e, (1.5e5L + 2.2e5L) / 2 * 1000, 1e-3L);
}

// A table of EI against M that starts at zero moment: (0, 150 000), (500, 120 000), (1000, 60 000) kN-m and
// kN-m2 on a 0.6 m pile 20 m long in an elastic subgrade of Epy = 30 000 kN/m2. Under a small shear at a free
// head the moments stay below 2 kN-m, EI within 0.1 % of 150 000, and the head deflects as Hetényi's long beam
// 2 V λ / Epy with λ = (Epy / 4 EI)^¼ of that stiffness; a larger shear bends the upper pile by up to 450 kN-m,
// where EI is the table's 150 000 − 60 M. The curve shows the table from the origin.
TEST(NonlinearSectionRun, GivenStiffnessFromZeroMomentUsesEveryPoint)
{
    auto r = std::make_shared<SectionRec>();
    r->SetDefaults();
    r->i_SectionType = SectionType::NonlinearEI;
    r->SectWidthDiameter = 600;
    r->b_InpNLEI_InputMvsEI = true;
    r->i_InpNLEI_Num_AxialThrusts = 1;
    r->rd_InpNLEI_AxialThrust[1] = 0;
    r->i_InpNLEI_NumPointsPerThrust[1] = 3;
    const Real moment[] = {0, 500, 1000}, ei[] = {1.5e5L, 1.2e5L, 0.6e5L};
    for (int p = 1; p <= 3; ++p) {
        r->Sect_InpNLEI_Moment[p][1] = moment[p - 1];
        r->Sect_InpNLEI_EI[p][1] = ei[p - 1];
    }
    EngineInput in = ElasticPileInput(20, 600, 2e8L, 1e9L, 200);
    in.tolerance = 1e-10L;
    in.sections[0].type = SectionType::NonlinearEI;
    in.sections[0].record = r;
    in.layers.push_back(Layer(16, 0, 20, Subgrade(50000), Subgrade(50000)));
    const Real small = 2.9L, large = 450 * 0.4729L / 0.3224L; // kN
    in.loads.push_back({HeadCondition::ShearMoment, small, 0, 0, false});
    in.loads.push_back({HeadCondition::ShearMoment, large, 0, 0, false});
    const ValidationResult checks = ValidateInput(in);
    ASSERT_EQ(checks.FirstError(), 0) << (checks.errors.empty() ? "" : checks.errors.front().text);
    LateralResults results = RunLateralAnalysis(BuildAnalysis(in));
    ASSERT_EQ(results.cases.size(), 2u);

    const CaseResult& elastic = results.cases[0].result;
    ASSERT_TRUE(elastic.ok());
    const Real lambda = std::pow(30000 / (4 * 1.5e5L), 0.25L);
    EXPECT_NEAR(elastic.headDeflection, 2 * small * lambda / 30000, 0.005L * 2 * small * lambda / 30000);

    const CaseResult& bent = results.cases[1].result;
    ASSERT_TRUE(bent.ok());
    EXPECT_GT(std::fabs(bent.maxMoment), 400e3L);
    for (std::size_t k = 0; k < bent.x.size(); ++k) {
        const Real m = std::fabs(bent.moment[k]) / 1000;
        EXPECT_NEAR(bent.ei[k] / 1000, 1.5e5L - 60 * m, 0.005L * 1.5e5L) << "node " << k << ", M " << m << " kN-m";
    }

    const MomentCurvatureCurve& shown = results.sectionCurves.sections[0].levels.at(0);
    EXPECT_LT(shown.points.front().moment, 1e-3L * 500e3L);
    EXPECT_NEAR(shown.points.front().Stiffness(), 1.5e8L, 1);
    for (int p = 1; p < 3; ++p) {
        auto at = std::find_if(shown.points.begin(), shown.points.end(),
                               [&](const CurvePoint& c) { return c.moment == moment[p] * 1000; });
        ASSERT_NE(at, shown.points.end()) << moment[p];
        EXPECT_NEAR(at->Stiffness(), ei[p] * 1000, 1e-3L);
    }
}

} // namespace

namespace {

// The checks of a section's record, each change against an example's first section alone: the drilled shaft
// of the first example, the square prestressed pile of the third (16 strands of 0.153 in2 at 270 ksi, so 594.9
// kips of yield capacity against its 496 kips), and a given bending stiffness of two levels put in the first
// example's place.
TEST(NonlinearSectionRun, SectionInputChecksGiveTheirCodes)
{
    auto given = [](SectionRec& r) {
        r.i_SectionType = SectionType::NonlinearEI;
        r.SectWidthDiameter = 36;
        r.b_InpNLEI_InputMvsEI = true;
        r.b_InpNLEI_InputMvsCurv = false;
        r.i_InpNLEI_Num_AxialThrusts = 2;
        for (int t = 1; t <= 2; ++t) {
            r.rd_InpNLEI_AxialThrust[t] = t == 1 ? 0 : 4e5L;
            r.i_InpNLEI_NumPointsPerThrust[t] = 3;
            for (int p = 1; p <= 3; ++p) {
                r.Sect_InpNLEI_Moment[p][t] = 1e6L * p;
                r.Sect_InpNLEI_EI[p][t] = 1e12L / p;
            }
        }
    };
    struct Case {
        const char* what;
        const char* example;
        std::function<void(SectionRec&)> change;
        int code;
    };
    const Case cases[] = {
        {"too many bars", "Example1", [](SectionRec& r) { r.i_SectNumBars = 151; r.i_SectNumBarsInBundle = 2; }, 126},
        {"bars times bundles beyond int", "Example1",
         [](SectionRec& r) { r.i_SectNumBars = 110; r.i_SectNumBarsInBundle = 29000000; }, 126},
        {"unknown transverse bars", "Example1", [](SectionRec& r) { r.b_SectConfined = true; r.i_SectConfRebarType = 3; }, 132},
        {"cover beyond the radius", "Example1", [](SectionRec& r) { r.SectRebarCover = 19; }, 134},
        {"no concrete strength", "Example1", [](SectionRec& r) { r.SectFpc = 0; }, 127},
        {"weak concrete", "Example1", [](SectionRec& r) { r.SectFpc = 1500; }, -3091},
        {"strong bars", "Example1", [](SectionRec& r) { r.SectFyBar = 90000; }, -3111},
        {"soft bars", "Example1", [](SectionRec& r) { r.SectRebarModulus = 20e6L; }, -3101},
        {"thin cover", "Example1", [](SectionRec& r) { r.SectRebarCover = 0.5L; }, -3121},
        {"loss above a quarter", "Example3", [](SectionRec& r) { r.SectPrestressLoss = 0.3L; }, -313},
        {"negative loss", "Example3", [](SectionRec& r) { r.SectPrestressLoss = -0.1L; }, -313},
        {"force beyond yield", "Example3", [](SectionRec& r) { r.SectPrestressForce = 6e5L; }, -314},
        {"no force", "Example3", [](SectionRec& r) { r.SectPrestressForce = 0; }, -314},
        {"stiffness varies 200 times", "Example1",
         [&](SectionRec& r) { given(r); r.Sect_InpNLEI_EI[3][2] = 5e9L; }, 151},
        {"stiffness at zero moment 300 times the last", "Example1",
         [&](SectionRec& r) { given(r); r.Sect_InpNLEI_Moment[1][1] = 0; r.Sect_InpNLEI_EI[1][1] = 1e14L; }, 151},
        {"stiffness rises", "Example1", [&](SectionRec& r) { given(r); r.Sect_InpNLEI_EI[2][1] = 2e12L; }, 152},
        {"moments not increasing", "Example1", [&](SectionRec& r) { given(r); r.Sect_InpNLEI_Moment[3][1] = 1e6L; }, -307},
        {"one level, two thrusts", "Example1", [&](SectionRec& r) { given(r); r.i_InpNLEI_Num_AxialThrusts = 1; }, 174},
    };
    std::map<std::string, EngineInput> bases;
    for (const char* example : {"Example1", "Example3"}) {
        std::string message;
        ASSERT_EQ(ReadEngineInput(ExamplePath(example).string(), bases[example], message), 0) << message;
        ValidationResult v = ValidateInput(bases[example]);
        ASSERT_TRUE(v.errors.empty() && v.warnings.empty()) << example;
    }
    // The examples' two load cases share one axial thrust; 174 needs them to differ.
    bases["Example1"].loads[1].axial = 2e5L;
    for (const Case& c : cases) {
        EngineInput in = bases[c.example];
        auto record = std::make_shared<SectionRec>(*in.sections[0].record);
        c.change(*record);
        in.sections[0].record = record;
        in.sections[0].type = record->i_SectionType;
        ValidationResult v = ValidateInput(in);
        bool found = false;
        for (const auto* list : {&v.errors, &v.warnings})
            for (const InputIssue& issue : *list)
                found = found || issue.code == c.code;
        EXPECT_TRUE(found) << c.what;
    }
    // The given stiffness itself passes every check.
    EngineInput in = bases["Example1"];
    auto record = std::make_shared<SectionRec>(*in.sections[0].record);
    given(*record);
    in.sections[0].record = record;
    in.sections[0].type = record->i_SectionType;
    ValidationResult v = ValidateInput(in);
    EXPECT_TRUE(v.errors.empty() && v.warnings.empty());
}

// A steel pipe whose wall reaches half its diameter has no bore: the checks refuse it rather than take it
// as a solid bar.
TEST(NonlinearSectionRun, APipeWallOfHalfTheDiameterIsRefused)
{
    EngineInput base;
    std::string message;
    ASSERT_EQ(ReadEngineInput(ExamplePath("Example1").string(), base, message), 0) << message;
    struct Case {
        Real wall;
        bool refused;
    };
    for (const Case c : {Case{0.5L, false}, Case{17.9L, false}, Case{18, true}, Case{20, true}}) {
        SCOPED_TRACE(static_cast<double>(c.wall));
        EngineInput in = base;
        auto record = std::make_shared<SectionRec>(*in.sections[0].record);
        record->i_SectionType = SectionType::SteelPipe;
        record->SectWidthDiameter = 36;
        record->SectCasingWallThick = c.wall;
        record->SectFyCasing = 36000;
        record->SectPileCasingModulus = 29e6L;
        in.sections[0].record = record;
        in.sections[0].type = record->i_SectionType;
        const ValidationResult v = ValidateInput(in);
        bool wallRefused = false;
        for (const InputIssue& issue : v.errors)
            wallRefused = wallRefused || (issue.code == 127 && issue.text.find("wall thickness") != std::string::npos);
        EXPECT_EQ(wallRefused, c.refused);
    }
}

// The casing of a cased shaft, with or without a core, is refused as the pipe is: a wall of half the diameter
// or more leaves no room for the concrete inside it.
TEST(NonlinearSectionRun, ACasingWallOfHalfTheDiameterIsRefused)
{
    EngineInput base;
    std::string message;
    ASSERT_EQ(ReadEngineInput(ExamplePath("Example1").string(), base, message), 0) << message;
    for (int type : {SectionType::CasedShaft, SectionType::CasedShaftWithCore}) {
        for (auto [wall, refused] : {std::pair{0.5L, false}, std::pair{17.9L, false}, std::pair{18.0L, true},
                                     std::pair{20.0L, true}}) {
            SCOPED_TRACE(std::to_string(type) + ", wall " + std::to_string(static_cast<double>(wall)));
            EngineInput in = base;
            auto record = std::make_shared<SectionRec>(*in.sections[0].record);
            record->i_SectionType = type;
            record->SectWidthDiameter = 36;
            record->SectCasingWallThick = wall;
            record->SectFyCasing = 36000;
            record->SectPileCasingModulus = 29e6L;
            in.sections[0].record = record;
            in.sections[0].type = type;
            const ValidationResult v = ValidateInput(in);
            bool wallRefused = false;
            for (const InputIssue& issue : v.errors)
                wallRefused = wallRefused ||
                              (issue.code == 127 && issue.text.find("wall thickness of the casing") != std::string::npos);
            EXPECT_EQ(wallRefused, refused);
        }
    }
}

} // namespace
