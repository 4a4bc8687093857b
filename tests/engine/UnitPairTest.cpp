// One problem written once in US customary units and once in SI with the engine's exact factors: after
// conversion both runs give the same code, the same warnings and the same plot file.

#include "EngineTestSupport.h"

#include "engine/EngineRun.h"
#include "results/PlotFileReader.h"
#include "results/ResultStore.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace kalno::engine;
namespace fs = std::filesystem;

namespace {

constexpr double Inch = 0.0254, Foot = 0.3048, Pound = 4.4482216152605e-3; // m, m, kN

struct PairRun {
    int code = 0;
    std::string report;
    ResultStore store;
};

std::string Slurp(const fs::path& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the fixture `name` in a folder of its own and reads its plot file when the code lets the program read it;
// `edit`, when given, changes the input's text first.
PairRun RunFixture(const std::string& name, const std::function<void(std::string&)>& edit = {})
{
    static int counter = 0;
    const fs::path folder = fs::temp_directory_path() /
                            ("kalno-pair-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(folder);
    const fs::path input = folder / (name + ".kn10d");
    std::string text = Slurp(fs::path(KALNO_FIXTURES) / "unit-pairs" / (name + ".kn10d"));
    if (edit)
        edit(text);
    std::ofstream(input, std::ios::binary) << text;
    RunFiles files;
    files.input = input.string();
    for (auto [field, extension] : {std::pair{&files.report, ".kn10o"}, {&files.plot, ".kn10p"}, {&files.notes, ".kn10r"}})
        *field = (folder / (name + extension)).string();
    PairRun run;
    run.code = Run(files);
    run.report = Slurp(files.report);
    if (run.code <= 0) {
        EXPECT_TRUE(ReadPlotFile(files.plot, run.store).Ok()) << name;
    }
    fs::remove_all(folder);
    return run;
}

// The warning codes that the report lists, in order, each as its US customary code.
std::vector<int> WarningCodes(const std::string& report)
{
    std::vector<int> codes;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (auto at = line.find("  Warning "); at == 0 && line.find(':', at) != std::string::npos)
            codes.push_back(kalno::engine::testing::UsWarningCode(std::stoi(line.substr(at + 10))));
    return codes;
}

// Why each load case of the report ended as it did ("solved", or the reason it has no solution), in order.
std::vector<std::string> CaseVerdicts(const std::string& report)
{
    std::vector<std::string> verdicts;
    std::istringstream lines(report);
    bool next = false;
    for (std::string line; std::getline(lines, line);) {
        if (next)
            verdicts.push_back(line.substr(0, line.find(" after ")));
        next = line.rfind("LOAD CASE ", 0) == 0;
    }
    return verdicts;
}

// Compares two series of one quantity, the US one times `factor`, to `relative` of the largest magnitude.
void ExpectSeries(const std::vector<double>& si, const std::vector<double>& us, double factor, double relative,
                  const std::string& what)
{
    ASSERT_EQ(si.size(), us.size()) << what;
    double scale = 0;
    for (double v : si)
        scale = std::max(scale, std::fabs(v));
    for (std::size_t i = 0; i < si.size(); ++i)
        EXPECT_NEAR(us[i] * factor, si[i], relative * scale + 1e-300) << what << " [" << i << "]";
}

// The soil reactions, the US ones converted, to `relative` of the largest; and at a node whose two deflections
// differ, also by what that difference makes of the reaction. A reaction is Es, the secant of the node's curve at
// the last iterate, times the deflection; on a curve that bends down, as p-y curves do, Es changes with y by at
// most Es/|y|, so a difference δ of the deflections moves the reaction by at most Es δ through each factor. Where
// the deflection passes near zero on a curve steep at the origin, deflections that agree to round-off leave the
// reaction free by that much, and nowhere else.
void ExpectReactions(const std::vector<ResultStore::Node>& si, const std::vector<ResultStore::Node>& us,
                     double relative, const std::string& what)
{
    ASSERT_EQ(si.size(), us.size()) << what;
    double scale = 0;
    for (const ResultStore::Node& n : si)
        scale = std::max(scale, std::fabs(static_cast<double>(n.SoilReaction)));
    for (std::size_t i = 0; i < si.size(); ++i) {
        const double modulus = std::max(static_cast<double>(si[i].SoilModulus),
                                        static_cast<double>(us[i].SoilModulus) * Pound / (Inch * Inch));
        const double deflections =
            std::fabs(static_cast<double>(us[i].Deflection) * Inch - static_cast<double>(si[i].Deflection));
        EXPECT_NEAR(static_cast<double>(us[i].SoilReaction) * Pound / Inch, static_cast<double>(si[i].SoilReaction),
                    relative * scale + 2 * modulus * deflections + 1e-300)
            << what << " [" << i << "]";
    }
}

template <typename Row>
std::vector<double> Column(const std::vector<Row>& rows, std::function<Real(const Row&)> get)
{
    std::vector<double> v;
    for (const Row& r : rows)
        v.push_back(static_cast<double>(get(r)));
    return v;
}

// Every block of the two plot files, the US one converted to SI as the reader stores it: depths of the nodes
// and rows in ft, moments in in-kips and shears in kips, the p-y curves' depths in in, block 1 in kips and
// in-kips, the stiffness, pushover and buckling rows in lb and in-lb.
void ExpectSameResults(const ResultStore& si, const ResultStore& us, double relative)
{
    const double moment = Pound * Inch, ei = Pound * Inch * Inch;
    ASSERT_EQ(si.Mc.size(), us.Mc.size());
    for (std::size_t s = 0; s < si.Mc.size(); ++s) {
        ASSERT_EQ(si.Mc[s].Levels.size(), us.Mc[s].Levels.size());
        for (std::size_t t = 0; t < si.Mc[s].Levels.size(); ++t) {
            const auto &a = si.Mc[s].Levels[t], &b = us.Mc[s].Levels[t];
            const std::string at = "section " + std::to_string(s + 1) + " level " + std::to_string(t + 1);
            EXPECT_NEAR(static_cast<double>(b.Thrust) * 1000 * Pound, static_cast<double>(a.Thrust),
                        1e-9 * std::fabs(static_cast<double>(a.Thrust)) + 1e-9)
                << at;
            EXPECT_NEAR(static_cast<double>(b.MomentCapacity) * 1000 * moment, static_cast<double>(a.MomentCapacity),
                        relative * static_cast<double>(a.MomentCapacity))
                << at;
            using P = ResultStore::McPoint;
            ExpectSeries(Column<P>(a.Points, &P::Moment), Column<P>(b.Points, &P::Moment), 1000 * moment, relative,
                         at + " moment");
            ExpectSeries(Column<P>(a.Points, &P::Curvature), Column<P>(b.Points, &P::Curvature), 1 / Inch, relative,
                         at + " curvature");
        }
    }
    ASSERT_EQ(si.Py.size(), us.Py.size());
    for (std::size_t c = 0; c < si.Py.size(); ++c) {
        using P = ResultStore::PyPoint;
        const std::string at = "p-y curve " + std::to_string(c + 1);
        EXPECT_NEAR(static_cast<double>(us.Py[c].Depth) * Inch, static_cast<double>(si.Py[c].Depth), 1e-9) << at;
        ExpectSeries(Column<P>(si.Py[c].Points, &P::Y), Column<P>(us.Py[c].Points, &P::Y), Inch, relative, at + " y");
        ExpectSeries(Column<P>(si.Py[c].Points, &P::P), Column<P>(us.Py[c].Points, &P::P), Pound / Inch, relative,
                     at + " p");
    }
    ASSERT_EQ(si.LoadCases.size(), us.LoadCases.size());
    for (std::size_t c = 0; c < si.LoadCases.size(); ++c) {
        const auto &a = si.LoadCases[c], &b = us.LoadCases[c];
        const std::string at = "load case " + std::to_string(c + 1);
        ASSERT_EQ(a.HasResponse, b.HasResponse) << at;
        using N = ResultStore::Node;
        ExpectSeries(Column<N>(a.Nodes, &N::Depth), Column<N>(b.Nodes, &N::Depth), Foot, 1e-12, at + " depth");
        ExpectSeries(Column<N>(a.Nodes, &N::Deflection), Column<N>(b.Nodes, &N::Deflection), Inch, relative,
                     at + " deflection");
        ExpectSeries(Column<N>(a.Nodes, &N::Moment), Column<N>(b.Nodes, &N::Moment), 1000 * moment, relative,
                     at + " moment");
        ExpectSeries(Column<N>(a.Nodes, &N::Shear), Column<N>(b.Nodes, &N::Shear), 1000 * Pound, relative,
                     at + " shear");
        ExpectReactions(a.Nodes, b.Nodes, relative, at + " soil reaction");
        ExpectSeries(Column<N>(a.Nodes, &N::EI), Column<N>(b.Nodes, &N::EI), ei, relative, at + " EI");
        ASSERT_EQ(a.YtopVsLCount, b.YtopVsLCount) << at;
        using Y = ResultStore::YtopRow;
        ExpectSeries(Column<Y>(a.YtopRows, &Y::Length), Column<Y>(b.YtopRows, &Y::Length), Foot, 1e-12,
                     at + " pile length");
        ExpectSeries(Column<Y>(a.YtopRows, &Y::Deflection), Column<Y>(b.YtopRows, &Y::Deflection), Inch, relative,
                     at + " top deflection against length");
    }
    using K = ResultStore::StiffnessRow;
    const std::vector<std::pair<Real K::*, double>> stiffness{
        {&K::Shear, Pound},      {&K::Moment, moment}, {&K::K22, Pound / Inch}, {&K::K23, Pound},
        {&K::K32, Pound},        {&K::K33, moment},    {&K::Deflection, Inch},  {&K::Rotation, 1}};
    for (auto [field, factor] : stiffness)
        ExpectSeries(Column<K>(si.Stiffness, field), Column<K>(us.Stiffness, field), factor, relative,
                     "stiffness matrix");
    using S = ResultStore::LoadSummary;
    ExpectSeries(Column<S>(si.LoadSummaries, &S::Load), Column<S>(us.LoadSummaries, &S::Load), 1000 * Pound, relative,
                 "head summary load");
    ExpectSeries(Column<S>(si.LoadSummaries, &S::TopDeflection), Column<S>(us.LoadSummaries, &S::TopDeflection), Inch,
                 relative, "head summary deflection");
    ExpectSeries(Column<S>(si.LoadSummaries, &S::MaxMoment), Column<S>(us.LoadSummaries, &S::MaxMoment), 1000 * moment,
                 relative, "head summary moment");
    EXPECT_EQ(si.PushoverPinnedCount, us.PushoverPinnedCount);
    EXPECT_EQ(si.PushoverFixedCount, us.PushoverFixedCount);
    using P = ResultStore::PushoverRow;
    for (auto [field, factor] : std::vector<std::pair<Real P::*, double>>{
             {&P::TopDeflection, Inch}, {&P::Shear, Pound}, {&P::MaxMoment, moment}})
        ExpectSeries(Column<P>(si.Pushover, field), Column<P>(us.Pushover, field), factor, relative, "pushover");
    using B = ResultStore::BucklingRow;
    ExpectSeries(Column<B>(si.Buckling, &B::Thrust), Column<B>(us.Buckling, &B::Thrust), Pound, relative,
                 "buckling thrust");
    ExpectSeries(Column<B>(si.Buckling, &B::TopDeflection), Column<B>(us.Buckling, &B::TopDeflection), Inch, relative,
                 "buckling deflection");
    const std::pair<double, double> fit[] = {
        {static_cast<double>(si.BucklingCapacity), static_cast<double>(us.BucklingCapacity) * Pound},
        {static_cast<double>(si.BucklingFitA), static_cast<double>(us.BucklingFitA) / Pound},
        {static_cast<double>(si.BucklingFitB), static_cast<double>(us.BucklingFitB) * Inch / Pound}};
    for (auto [a, b] : fit)
        ExpectSeries({a}, {b}, 1, relative, "buckling fit");
}

// Agreement of the results, relative to the largest value of each quantity: the plot file's twelve digits and
// convergence tolerances well below the deflections.
constexpr double Agreement = 1e-6;

class UnitPairs : public ::testing::TestWithParam<const char*> {};


// The input's convergence tolerance, in its own units, and an edit that divides it by `divisor`.
double Tolerance(const std::string& name)
{
    const std::string text = Slurp(fs::path(KALNO_FIXTURES) / "unit-pairs" / (name + ".kn10d"));
    const std::size_t at = text.find("ConvergenceTolerance");
    EXPECT_NE(at, std::string::npos) << name;
    return at == std::string::npos ? 0 : std::stod(text.substr(text.find('\n', at) + 1));
}

std::function<void(std::string&)> DivideTolerance(double divisor)
{
    return [divisor](std::string& text) {
        const std::size_t at = text.find('\n', text.find("ConvergenceTolerance")) + 1;
        const std::size_t end = text.find_first_of("\r\n", at);
        char value[32];
        std::snprintf(value, sizeof value, " %.14E", std::stod(text.substr(at, end - at)) / divisor);
        text.replace(at, end - at, value);
    };
}

} // namespace

// Both systems agree to Agreement; or, where a hinge's iteration carries the round-off of each system's arithmetic
// along different courses to where each is converged, the two stop apart by up to their tolerance, and then their
// deflections agree to that tolerance and the same problem converged a thousand times tighter agrees to Agreement.
TEST_P(UnitPairs, BothSystemsAgreeAfterConversion)
{
    const std::string pair = GetParam();
    const PairRun si = RunFixture(pair + "-SI");
    const PairRun us = RunFixture(pair + "-USCS");
    EXPECT_EQ(kalno::engine::testing::UsWarningCode(si.code), us.code);
    EXPECT_EQ(WarningCodes(si.report), WarningCodes(us.report));
    ::testing::TestPartResultArray loose;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &loose);
        ExpectSameResults(si.store, us.store, Agreement);
    }
    if (loose.size() == 0)
        return;
    const double tolerance = Tolerance(pair + "-SI");
    EXPECT_NEAR(Tolerance(pair + "-USCS") * Inch, tolerance, 1e-12 * tolerance);
    ASSERT_EQ(si.store.LoadCases.size(), us.store.LoadCases.size());
    for (std::size_t c = 0; c < si.store.LoadCases.size(); ++c) {
        const auto &a = si.store.LoadCases[c].Nodes, &b = us.store.LoadCases[c].Nodes;
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_NEAR(static_cast<double>(b[i].Deflection) * Inch, static_cast<double>(a[i].Deflection),
                        2 * tolerance)
                << "load case " << c + 1 << " [" << i << "]";
    }
    const PairRun tightSi = RunFixture(pair + "-SI", DivideTolerance(1000));
    const PairRun tightUs = RunFixture(pair + "-USCS", DivideTolerance(1000));
    EXPECT_EQ(kalno::engine::testing::UsWarningCode(tightSi.code), tightUs.code);
    ExpectSameResults(tightSi.store, tightUs.store, Agreement);
}

// A node on a section boundary; the stiffness matrix by the displacements of a fixed-head case; a cover on
// the limit of its warning; a concrete curve that ends at the crushing strain; the end of the stiff clay curve
// with free water; a concrete hinge under soil movement; a node on the end of a soil movement profile; hinges on
// the level top of a shaft's curve (cracking moment above Mn), loose and tight; elastic-plastic hinges under soil
// movement, whose stiffness iteration swung without settling; a thrust past the buckling load; a short stub in
// rock under a large thrust, whose swinging first iterations landed on the stable equilibrium in one system and
// on an unstable one in the other; a nominal moment whose balance falls where the concrete that a row of bars
// displaces cracks; buckling steps up to a load cut to the squash load; two random problems (a pushover and a
// pair of cases) whose pushover rows and node results disagreed; two elastic-plastic sections with a pushover, whose
// hinge iteration swung differently in each system; top deflection against length where a cut falls on a joint of
// sections of different widths; an elastic-plastic section whose iteration settles with changes of 1e-14 of its
// deflections that round-off keeps from shrinking further, alone, in a buckling series and in a series of pile
// lengths; three random problems whose series of pile lengths cut short stiff piles into hundreds of increments,
// where each node's spring is some 1e-14 of its bending terms; a steel pipe at its plastic moment under soil movement
// with a tolerance of 1e-8 in, whose secant iteration crept in one system until the limit and settled in the other.
INSTANTIATE_TEST_SUITE_P(Engine, UnitPairs,
                         ::testing::Values("section-boundary", "kmatrix-fixed-head", "cover-threshold",
                                           "rc-moment-curvature", "stiffclay-water-curve-end", "rc-hinge-soilmove",
                                           "topy-soilmove-axial", "capacity-plateau", "capacity-plateau-tight",
                                           "elastic-plastic-soilmove", "thrust-past-buckling", "short-stub-thrust",
                                           "capacity-on-cracking-jump", "buckling-to-squash-load",
                                           "random-pushover-problem", "random-two-case-problem",
                                           "elastic-plastic-pushover", "series-cut-at-joint", "cut-at-joint-alone",
                                           "roundoff-stall", "buckling-roundoff-stall", "length-series-roundoff-stall",
                                           "short-cut-piles-a", "short-cut-piles-b", "short-cut-piles-c",
                                           "hinge-at-plastic-moment"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Top deflection against length on two sections of different widths, where the cut at 0.4 of the length falls on
// their joint: that row is the pile of the first section alone, solved as a run of its own input, in either unit
// system (the cut once took the tip node's width from the section below the joint, 0.8 % off in one system).
TEST(LengthSeries, ARowWhoseCutFallsOnAJointIsThePileAboveTheJointAlone)
{
    for (const char* units : {"USCS", "SI"}) {
        SCOPED_TRACE(units);
        const PairRun series = RunFixture(std::string("series-cut-at-joint-") + units);
        const PairRun alone = RunFixture(std::string("cut-at-joint-alone-") + units);
        ASSERT_EQ(series.code, 0);
        ASSERT_EQ(alone.code, 0);
        ASSERT_GE(series.store.LoadCases.at(0).YtopVsLCount, 13);
        const auto& row = series.store.LoadCases[0].YtopRows[12];
        const auto& nodes = alone.store.LoadCases.at(0).Nodes;
        EXPECT_NEAR(static_cast<double>(row.Length), static_cast<double>(nodes.back().Depth),
                    1e-9 * static_cast<double>(nodes.back().Depth));
        // Both converged to the input's tolerance of 1e-5 in (2.54e-7 m).
        const double tolerance = std::string(units) == "SI" ? 2.54e-7 : 1e-5;
        EXPECT_NEAR(static_cast<double>(row.Deflection), static_cast<double>(nodes.front().Deflection), 2 * tolerance);
    }
}

// Head shears of 1.0 to 2.0 times one load on a shaft whose moment stays on the level top of its curve once it
// cracks: a case that fails at one load fails at every larger one, the hinges of the smaller loads hold, both
// systems solve the same cases, and the default iteration limit solves every case the largest one does (the hinges
// of the larger loads settle in a cycle of their branches).
TEST(UnitPairVerdicts, ALargerLoadNeverTurnsAFailedCaseIntoASolvedOne)
{
    std::vector<bool> verdicts[2];
    for (int system = 0; system < 2; ++system) {
        const char* name = system == 0 ? "capacity-plateau-load-series-SI" : "capacity-plateau-load-series-USCS";
        SCOPED_TRACE(name);
        const PairRun run = RunFixture(name);
        ASSERT_EQ(run.store.LoadCases.size(), 11u);
        bool failed = false;
        int solved = 0;
        for (const auto& c : run.store.LoadCases) {
            EXPECT_FALSE(failed && c.HasResponse) << "a larger load solved after a failed one";
            failed = failed || !c.HasResponse;
            solved += c.HasResponse ? 1 : 0;
            verdicts[system].push_back(c.HasResponse);
        }
        // The hinge forms from the fourth step on (the moment reaches the level top there); the last steps bend
        // the hinge beyond the curve's end.
        EXPECT_GE(solved, 4);
        EXPECT_TRUE(failed);
        // Each case the largest iteration limit solves, the default one solves too.
        const PairRun longest = RunFixture(name, [](std::string& text) {
            const std::string limit = "IterationsLimit\r\n500";
            const std::size_t at = text.find(limit);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, limit.size(), "IterationsLimit\r\n1000");
        });
        ASSERT_EQ(longest.store.LoadCases.size(), run.store.LoadCases.size());
        for (std::size_t c = 0; c < run.store.LoadCases.size(); ++c)
            EXPECT_EQ(run.store.LoadCases[c].HasResponse, longest.store.LoadCases[c].HasResponse) << "case " << c + 1;
    }
    EXPECT_EQ(verdicts[0], verdicts[1]);
}

// Eleven levels, 0.1 to 1.0, of one load on a drilled shaft in stiff clay over rock, and on an elastic pile: the
// secant iteration of some middle levels stalled (changes below the tolerance that the end rule does not accept) or
// swung until the limit, while every larger level solved. Every level solves, with the file's limit of 500 and with
// 1000 alike, and its deflections agree with the same levels converged a thousand times tighter to the tolerance.
TEST(UnitPairVerdicts, EveryLevelOfALoadSeriesSolves)
{
    for (const char* name : {"load-levels-stall-USCS", "load-levels-shaft-USCS"}) {
        SCOPED_TRACE(name);
        const PairRun run = RunFixture(name);
        const PairRun longest = RunFixture(name, [](std::string& text) {
            const std::string limit = "IterationsLimit\r\n500";
            const std::size_t at = text.find(limit);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, limit.size(), "IterationsLimit\r\n1000");
        });
        const PairRun tight = RunFixture(name, DivideTolerance(1000));
        ASSERT_EQ(run.store.LoadCases.size(), 11u);
        const double tolerance = Tolerance(name);
        for (const PairRun* other : {&longest, &tight}) {
            ASSERT_EQ(other->store.LoadCases.size(), 11u);
            for (std::size_t c = 0; c < 11; ++c) {
                ASSERT_TRUE(run.store.LoadCases[c].HasResponse) << "level " << c + 1;
                ASSERT_TRUE(other->store.LoadCases[c].HasResponse) << "level " << c + 1;
                const auto &a = run.store.LoadCases[c].Nodes, &b = other->store.LoadCases[c].Nodes;
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i)
                    EXPECT_NEAR(static_cast<double>(a[i].Deflection), static_cast<double>(b[i].Deflection),
                                2 * tolerance)
                        << "level " << c + 1 << " [" << i << "]";
            }
        }
    }
}

// The elastic-plastic pile under soil movement, its head deflection changed by 3e-14 of itself up and down: the
// same verdict and, where solved, the same results, in both unit systems.
TEST(UnitPairVerdicts, ALoadChangedInItsLastDigitsGetsTheSameVerdict)
{
    struct Change {
        const char* name;
        const char* given;
        std::vector<const char*> changed;
    };
    const Change changes[] = {
        {"elastic-plastic-soilmove-SI", "9.58552820000000E-0003", {"9.58552820000029E-0003", "9.58552819999971E-0003"}},
        {"elastic-plastic-soilmove-USCS", "3.77383000000000E-0001", {"3.77383000000011E-0001", "3.77382999999989E-0001"}}};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const PairRun plain = RunFixture(c.name);
        for (const char* value : c.changed) {
            const PairRun changed = RunFixture(c.name, [&](std::string& text) {
                const std::size_t at = text.find(c.given);
                ASSERT_NE(at, std::string::npos);
                text.replace(at, std::strlen(c.given), value);
            });
            EXPECT_EQ(changed.code, plain.code) << value;
            ASSERT_EQ(changed.store.LoadCases.size(), plain.store.LoadCases.size());
            for (std::size_t k = 0; k < plain.store.LoadCases.size(); ++k) {
                const auto &a = plain.store.LoadCases[k], &b = changed.store.LoadCases[k];
                ASSERT_EQ(a.HasResponse, b.HasResponse) << value;
                using N = ResultStore::Node;
                ExpectSeries(Column<N>(a.Nodes, &N::Deflection), Column<N>(b.Nodes, &N::Deflection), 1, Agreement,
                             "deflection");
            }
        }
    }
}

// An elastic pile whose thrust lies past its buckling load has no solution in either system (it was "solved" with
// the head 18 in against its shear). The stiffness matrix of a pile whose thrust lies past its buckling load at
// the larger points: the series ends at the first point without a stable solution (-357) in both systems, and no
// row moves the head against its shear or gives a negative lateral stiffness; the load case and that point fail as
// unstable in both systems (in SI they said the deflection limit, where the path of the loads ran away past its
// limit point).
TEST(UnitPairVerdicts, ThrustsPastTheBucklingLoadHaveNoSolution)
{
    for (const char* name : {"thrust-past-buckling-SI", "thrust-past-buckling-USCS"}) {
        const PairRun run = RunFixture(name);
        ASSERT_FALSE(run.store.LoadCases.empty()) << name;
        EXPECT_FALSE(run.store.LoadCases[0].HasResponse) << name;
        EXPECT_NE(run.report.find("exceeds the buckling load"), std::string::npos) << name;
    }

    const PairRun si = RunFixture("kmatrix-past-buckling-SI");
    const PairRun us = RunFixture("kmatrix-past-buckling-USCS");
    EXPECT_EQ(si.code, us.code);
    const std::vector<int> warnings = WarningCodes(us.report);
    EXPECT_EQ(WarningCodes(si.report), warnings);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), -357), warnings.end());
    ASSERT_EQ(si.store.Stiffness.size(), us.store.Stiffness.size());
    // The load case, and the stiffness point that fails, pass the limit point of the path of their loads, beyond
    // which the pile under the thrust snaps: unstable in both systems, before the deflection limit.
    for (const PairRun* run : {&si, &us}) {
        EXPECT_NE(run->report.find("no solution: the axial load exceeds the buckling load"), std::string::npos)
            << run->report;
        EXPECT_EQ(run->report.find("exceeds the deflection limit"), std::string::npos) << run->report;
    }
    for (const PairRun* run : {&si, &us})
        for (const auto& row : run->store.Stiffness) {
            EXPECT_GT(row.Deflection, 0);
            EXPECT_GT(row.K22, 0);
        }
}

// A pile the soil holds as a rigid body: a 24 in pipe 100 ft long on Epy = 1200 lb/in2 (50 pci over 24 in) under a
// head shear of 10,000 lb, and a 0.1 m stub of the same pipe on 13,572 kN/m3 under 1 kN. Where the arithmetic
// resolves the pile's bending (E = 3E16 psi; the stub) it is solved and moves as a rigid pile, whose head deflection
// under the trapezoid sums of the node equations is y0 = (V/Epy) (L³/3 + h² L/6) / (L (L³/3 + h² L/6) − L⁴/4), the
// rigid pile's 4V/(Epy L) but for the trapezoid rule's h²; beyond it (E = 1E40, the pile 1 mm long) the run is
// refused with the code that says so and names the bending stiffness, never as a pile that nothing restrains.
TEST(UnitPairVerdicts, ARigidPileIsSolvedWithinTheArithmeticAndRefusedBeyondIt)
{
    auto rigidHead = [](double v, double epy, double length, int increments) {
        const double h = length / increments, s2 = length * length * length / 3 + h * h * length / 6;
        return v / epy * s2 / (length * s2 - length * length * length * length / 4);
    };
    auto modulus = [](const char* value) {
        return [value](std::string& text) {
            const std::size_t at = text.find(" 1.00000000000000E+0040 = E");
            ASSERT_NE(at, std::string::npos);
            text.replace(at, 23, value);
        };
    };
    const struct {
        const char* name;
        const char* modulus;
        double head; // in the file's units
    } solved[] = {
        {"rigid-pile-USCS", " 3.00000000000000E+0016", rigidHead(1e4, 50 * 24, 1200, 100)},
        {"rigid-pile-SI", " 2.06842718795040E+0017", rigidHead(44.48, 13572.4 * 0.6096, 30.48, 100)},
    };
    for (const auto& c : solved) {
        SCOPED_TRACE(c.name);
        const PairRun run = RunFixture(c.name, modulus(c.modulus));
        EXPECT_EQ(run.code, 0);
        ASSERT_EQ(run.store.LoadCases.size(), 1u);
        ASSERT_TRUE(run.store.LoadCases[0].HasResponse);
        EXPECT_NEAR(static_cast<double>(run.store.LoadCases[0].Nodes[0].Deflection), c.head, 1e-5 * c.head);
    }
    {
        const PairRun stub = RunFixture("millimetre-pile-SI", [](std::string& text) {
            const std::size_t at = text.find(" 1.00000000000000E-0003 = Section length");
            ASSERT_NE(at, std::string::npos);
            text.replace(at, 23, " 1.00000000000000E-0001");
        });
        EXPECT_EQ(stub.code, 0);
        ASSERT_EQ(stub.store.LoadCases.size(), 1u);
        ASSERT_TRUE(stub.store.LoadCases[0].HasResponse);
        const double head = rigidHead(1, 13572.4 * 0.6096, 0.1, 40);
        EXPECT_NEAR(static_cast<double>(stub.store.LoadCases[0].Nodes[0].Deflection), head, 1e-5 * head);
    }
    for (const char* name : {"rigid-pile-USCS", "rigid-pile-SI", "millimetre-pile-SI"}) {
        SCOPED_TRACE(name);
        const PairRun run = RunFixture(name);
        EXPECT_EQ(run.code, EngineCode::PileTooStiffForSoil);
        EXPECT_NE(run.report.find("too stiff against its soil"), std::string::npos) << run.report;
        EXPECT_NE(run.report.find(std::string("bending stiffness EI of ") +
                                  (std::string(name).ends_with("USCS") ? "2.5494E43 lb-in2" : "")),
                  std::string::npos)
            << run.report;
        EXPECT_EQ(run.report.find("nothing restrains"), std::string::npos);
    }
}

// A case whose iteration runs away and then swings chaotically, beyond the deflection limit on its way, until the
// iteration limit: its reason is the same in both systems, whichever side of the limit its last iterate lies.
TEST(UnitPairVerdicts, ACaseWithoutSolutionHasTheSameReasonInBothSystems)
{
    const PairRun si = RunFixture("diverging-case-reason-SI");
    const PairRun us = RunFixture("diverging-case-reason-USCS");
    const std::vector<std::string> verdicts = CaseVerdicts(si.report);
    ASSERT_FALSE(verdicts.empty());
    EXPECT_EQ(verdicts.front(), "  the pile-head deflection exceeds the deflection limit");
    EXPECT_EQ(CaseVerdicts(us.report), verdicts);
}

// The head deflection of one case scaled by 1.0 to 2.0 in eleven steps, on an elastic-plastic pile in cyclic
// liquefied sand, whose iteration once relaxed creeps with each change 0.995 of the one before: every step solves
// within the default iteration limit in both systems, and within the smallest limit too, where the Newton solve
// takes over from the creeping iteration as the limit comes in sight.
TEST(UnitPairVerdicts, AnIterationThatCreepsEndsWithinTheDefaultLimit)
{
    for (const char* name : {"creeping-load-series-SI", "creeping-load-series-USCS"}) {
        SCOPED_TRACE(name);
        const PairRun run = RunFixture(name);
        ASSERT_EQ(run.store.LoadCases.size(), 11u);
        for (const auto& c : run.store.LoadCases)
            EXPECT_TRUE(c.HasResponse);
        const PairRun limited = RunFixture(name, [](std::string& text) {
            const std::string limit = "IterationsLimit\r\n500";
            const std::size_t at = text.find(limit);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, limit.size(), "IterationsLimit\r\n30");
        });
        ASSERT_EQ(limited.store.LoadCases.size(), 11u);
        for (std::size_t c = 0; c < 11; ++c) {
            const auto &a = run.store.LoadCases[c].Nodes, &b = limited.store.LoadCases[c].Nodes;
            ASSERT_TRUE(limited.store.LoadCases[c].HasResponse) << "step " << c + 1;
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i)
                EXPECT_NEAR(b[i].Deflection, a[i].Deflection, 2 * Tolerance(name))
                    << "step " << c + 1 << " [" << i << "]";
        }
    }
}

// The stiffness matrix of a pile whose thrust lies near its buckling load, from the shear alone and the moment
// alone at each point: the moment's deflections are a few times the tolerance, and the inversion near buckling
// multiplies their relative error. Every entry agrees with the same file converged a thousand times tighter to the
// tolerance over the smallest head deflection of the rows, in both systems (the entries moved by 0.9 %).
TEST(UnitPairVerdicts, AStiffnessMatrixNearBucklingHoldsItsTolerance)
{
    const struct {
        const char* name;
        const char* tolerance;
        const char* tight;
        double tolerancePerUnit;
    } systems[] = {{"kmatrix-past-buckling-SI", " 2.54000000000000E-0007", " 2.54000000000000E-0010", 2.54e-7},
                   {"kmatrix-past-buckling-USCS", " 1.00000000000000E-0005", " 1.00000000000000E-0008", 1e-5}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.name);
        const PairRun run = RunFixture(system.name);
        const PairRun tight = RunFixture(system.name, [&](std::string& text) {
            const std::string given = std::string("ConvergenceTolerance\r\n") + system.tolerance;
            const std::size_t at = text.find(given);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, given.size(), std::string("ConvergenceTolerance\r\n") + system.tight);
        });
        ASSERT_FALSE(run.store.Stiffness.empty());
        double smallest = std::numeric_limits<double>::max();
        for (const auto& row : run.store.Stiffness)
            smallest = std::min(smallest, static_cast<double>(row.Deflection));
        using K = ResultStore::StiffnessRow;
        for (Real K::*field : {&K::K22, &K::K23, &K::K32, &K::K33, &K::Deflection, &K::Rotation})
            ExpectSeries(Column<K>(tight.store.Stiffness, field), Column<K>(run.store.Stiffness, field), 1,
                         system.tolerancePerUnit / smallest, "stiffness matrix");
    }
}
