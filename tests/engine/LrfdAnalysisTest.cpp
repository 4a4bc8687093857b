#include "app/LrfdSummaryReport.h"
#include "engine/EngineRun.h"
#include "engine/analyses/LrfdAnalysis.h"
#include "engine/report/ReportWriter.h"
#include "engine/input/Validation.h"
#include "model/SectionRec.h"
#include "results/PlotFileReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <unistd.h>

using namespace kalno::engine;
namespace fs = std::filesystem;

namespace {

fs::path ExamplePath(const std::string& name)
{
    return fs::path(KALNO_FIXTURES) / ".." / ".." / "examples" / (name + ".kn10d");
}

std::string Slurp(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

EngineInput ReadExample(const std::string& name)
{
    EngineInput in;
    std::string message;
    EXPECT_EQ(ReadEngineInput(ExamplePath(name).string(), in, message), 0) << message;
    return in;
}

struct RunOutcome {
    int code = 0;
    std::string report;
    std::string notes;
    ResultStore store;
    bool plotRead = false;
};

class RunFolder {
public:
    explicit RunFolder(const std::string& name)
        : folder_(fs::temp_directory_path() / ("kalno-lrfd-" + std::to_string(::getpid()) + "-" + name))
    {
        fs::create_directories(folder_);
        files_.input = (folder_ / "run.kn10d").string();
        files_.report = (folder_ / "run.kn10o").string();
        files_.plot = (folder_ / "run.kn10p").string();
        files_.notes = (folder_ / "run.kn10r").string();
    }
    ~RunFolder() { fs::remove_all(folder_); }

    RunOutcome Collect(int code)
    {
        RunOutcome r;
        r.code = code;
        r.report = Slurp(files_.report);
        r.notes = Slurp(files_.notes);
        r.plotRead = fs::exists(files_.plot) && ReadPlotFile(files_.plot, r.store).Ok();
        fs::remove(files_.plot);
        return r;
    }
    RunOutcome Run(const EngineInput& in) { return Collect(RunWithInput(files_, in)); }
    // Runs the example's file text, first changed by `edit`.
    RunOutcome RunText(const std::string& example, const std::function<void(std::string&)>& edit)
    {
        std::string text = Slurp(ExamplePath(example));
        edit(text);
        std::ofstream(files_.input, std::ios::binary) << text;
        return Collect(kalno::engine::Run(files_));
    }

private:
    fs::path folder_;
    RunFiles files_;
};

LrfdCombinationInput Combination(std::initializer_list<std::pair<int, Real>> factors, Real phiM = 0.9L,
                                 Real phiV = 0.75L, const std::string& name = "c")
{
    LrfdCombinationInput c;
    for (const auto& [type, f] : factors)
        c.factors[static_cast<std::size_t>(type - 1)] = f;
    c.momentFactor = phiM;
    c.shearFactor = phiV;
    c.name = name;
    return c;
}

// The steel pipe of the second example (610 mm, 12.7 mm wall, fy 248 MPa) with the given LRFD loads.
EngineInput PipeWithLrfd(std::vector<LrfdLoadInput> loads, std::vector<LrfdCombinationInput> combinations)
{
    EngineInput in = ReadExample("Example2");
    in.useLrfd = true;
    in.lrfdLoads = std::move(loads);
    in.lrfdCombinations = std::move(combinations);
    return in;
}

// The factored loads of the engine are those of the program's LRFD summary report, for combinations of
// several loads of one type, types without a load, zero and fractional factors, with and without batter.
TEST(LrfdAnalysis, FactoredLoadsEqualThoseOfTheLoadSummaryReport)
{
    const std::vector<LrfdLoadInput> loads = {
        {1, 50, 1500, 100, {}}, {1, 12.5L, 300, -40, {}}, {2, 30, 400, 60, {}}, {5, 40, 0, 120, {}},
        {3, -25, -80, 75.5L, {}}, {13, 7, 11, 13, {}}};
    std::vector<LrfdLoadRow> rows;
    for (const LrfdLoadInput& l : loads)
        rows.push_back({l.type, l.horizontal, l.vertical, l.moment});
    const std::vector<LrfdCombinationInput> combinations = {
        Combination({{1, 1.25L}, {2, 1.75L}}), Combination({{1, 1.25L}, {5, 1.4L}}),
        Combination({{1, 0.9L}, {3, 1.0L}, {13, 2.5L}}), Combination({{2, 1.0L}}),
        Combination({{1, 1.0L}, {2, 1.0L}, {3, 1.0L}, {5, 1.0L}, {13, 1.0L}})};
    for (Real batter : {Real(0), Real(15), Real(-10), Real(90)}) {
        for (std::size_t c = 0; c < combinations.size(); ++c) {
            SCOPED_TRACE("batter " + std::to_string(double(batter)) + ", combination " + std::to_string(c + 1));
            LrfdComboRow row;
            for (std::size_t k = 0; k < row.factors.size(); ++k)
                row.factors[k] = combinations[c].factors[k];
            const FactoredLoads report = FactoredLoadsOf(row, rows);
            const BatteredLoads battered = BatteredLoadsOf(report, batter);
            const FactoredCombination engine = FactorCombination(combinations[c], loads, batter);
            const Real scale = 1e-12L * (1 + std::fabs(report.vertical) + std::fabs(report.horizontal));
            EXPECT_NEAR(engine.horizontal, report.horizontal, scale);
            EXPECT_NEAR(engine.vertical, report.vertical, scale);
            EXPECT_NEAR(engine.moment, report.moment, scale * (1 + std::fabs(report.moment)));
            EXPECT_NEAR(engine.shear, battered.shear, scale);
            EXPECT_NEAR(engine.axial, battered.axial, scale);
        }
        // The cases the engine analyses carry those loads: shear and moment at the head, the axial load as
        // thrust.
        EngineInput in;
        in.useLrfd = true;
        in.batter = batter;
        in.lrfdLoads = loads;
        in.lrfdCombinations = combinations;
        const EngineInput cases = LrfdCaseInput(in);
        ASSERT_EQ(cases.loads.size(), combinations.size());
        for (std::size_t c = 0; c < combinations.size(); ++c) {
            const FactoredCombination f = FactorCombination(combinations[c], loads, batter);
            EXPECT_EQ(cases.loads[c].condition, 1);
            EXPECT_EQ(cases.loads[c].value1, f.shear);
            EXPECT_EQ(cases.loads[c].value2, f.moment);
            EXPECT_EQ(cases.loads[c].axial, f.axial);
        }
    }
    // By hand, combination 1 without batter: H = 1.25 (50 + 12.5) + 1.75 30, V = 1.25 1800 + 1.75 400.
    const FactoredCombination first = FactorCombination(combinations[0], loads, 0);
    EXPECT_NEAR(first.horizontal, 130.625L, 1e-12L);
    EXPECT_NEAR(first.vertical, 2950, 1e-9L);
    EXPECT_NEAR(first.moment, 180, 1e-12L);
}

void ExpectSameResponse(const ResultStore& a, std::size_t caseA, const ResultStore& b, std::size_t caseB)
{
    ASSERT_LT(caseA, a.LoadCases.size());
    ASSERT_LT(caseB, b.LoadCases.size());
    const auto& na = a.LoadCases[caseA].Nodes;
    const auto& nb = b.LoadCases[caseB].Nodes;
    ASSERT_TRUE(a.LoadCases[caseA].HasResponse);
    ASSERT_TRUE(b.LoadCases[caseB].HasResponse);
    ASSERT_EQ(na.size(), nb.size());
    auto near = [](Real x, Real y) { return std::fabs(x - y) <= 1e-9L * (std::fabs(x) + std::fabs(y)) + 1e-12L; };
    for (std::size_t i = 0; i < na.size(); ++i) {
        EXPECT_TRUE(near(na[i].Deflection, nb[i].Deflection)) << i << ": " << double(na[i].Deflection) << " "
                                                              << double(nb[i].Deflection);
        EXPECT_TRUE(near(na[i].Moment, nb[i].Moment)) << i;
        EXPECT_TRUE(near(na[i].Shear, nb[i].Shear)) << i;
        EXPECT_TRUE(near(na[i].EI, nb[i].EI)) << i;
    }
}

// A combination whose factored loads equal a plain load case (shear, moment, thrust and a distributed load)
// gives that case's response, in SI and in USCS, where the LRFD profile depths are in inches and the
// conventional ones in feet.
TEST(LrfdAnalysis, CombinationEqualToAPlainLoadCaseGivesItsResponse)
{
    // SI: the pipe with 150 kN and 800 kN of thrust as the example's first case, and 40 kN-m more moment.
    {
        EngineInput plain = ReadExample("Example2");
        plain.loads.resize(1);
        plain.loads[0].value2 = 40;
        plain.loads[0].topDeflectionVsLength = false;
        plain.distributedLoads = ProfileUse::One;
        plain.distributedProfiles = {{{0, 20}, {3.5L, 20}, {6, 0}}};
        RunFolder folder("plain-si");
        RunOutcome a = folder.Run(plain);
        ASSERT_LE(a.code, 0) << a.notes;

        LrfdLoadInput dead{1, 100, 500, 40, {{0, 10}, {3.5L, 10}, {6, 0}}};
        LrfdLoadInput live{2, 25, 150, 0, {{0, 5}, {3.5L, 5}, {6, 0}}};
        // 1.0 DL + 2.0 LL: 150 kN, 800 kN, 40 kN-m, 20 kN/m; the second combination is another load.
        EngineInput lrfd = PipeWithLrfd({dead, live}, {Combination({{1, 1.25L}}), Combination({{1, 1}, {2, 2}})});
        RunOutcome b = folder.Run(lrfd);
        ASSERT_LE(b.code, 0) << b.notes;
        ASSERT_TRUE(a.plotRead && b.plotRead);
        ASSERT_EQ(b.store.LoadCases.size(), 2u);
        ExpectSameResponse(a.store, 0, b.store, 1);
    }
    // USCS: the drilled shaft of the first example, its first case against one dead load with a factor of 1.
    {
        EngineInput plain = ReadExample("Example1");
        plain.loads.resize(1);
        plain.loads[0].topDeflectionVsLength = false;
        plain.distributedLoads = ProfileUse::One;
        plain.distributedProfiles = {{{0, 50}, {10, 50}, {25, 0}}};
        RunFolder folder("plain-uscs");
        RunOutcome a = folder.Run(plain);
        ASSERT_LE(a.code, 0) << a.notes;
        EngineInput lrfd = plain;
        lrfd.useLrfd = true;
        lrfd.distributedLoads = ProfileUse::None;
        lrfd.lrfdLoads = {{1, plain.loads[0].value1, plain.loads[0].axial, plain.loads[0].value2,
                           {{0, 50}, {120, 50}, {300, 0}}}};
        lrfd.lrfdCombinations = {Combination({{1, 1}})};
        RunOutcome b = folder.Run(lrfd);
        ASSERT_LE(b.code, 0) << b.notes;
        ASSERT_TRUE(a.plotRead && b.plotRead);
        ExpectSameResponse(a.store, 0, b.store, 0);
    }
}

// The pipe's nominal moment without thrust is its plastic moment fy Z, Z = (D³ − (D − 2t)³)/6. With one load
// and moment resistance factors chosen around the ratio of the critical node's moment to fy Z, the run
// returns -400 exactly when the hand check |Mu| <= phi fy Z fails for some combination, and the report names
// those combinations.
TEST(LrfdAnalysis, MomentCheckFailsExactlyWhenTheHandCheckAtTheCriticalNodeFails)
{
    const Real d = 0.610L, t = 0.0127L, fy = 248e6L;
    const Real mp = fy * (d * d * d - std::pow(d - 2 * t, 3)) / 6; // N m
    LrfdLoadInput dead{1, 150, 0, 0, {}};
    RunFolder folder("moment");
    RunOutcome probe = folder.Run(PipeWithLrfd({dead}, {Combination({{1, 1}}, 1)}));
    ASSERT_EQ(probe.code, 0) << probe.notes;
    Real mu = 0, depth = 0;
    for (const auto& node : probe.store.LoadCases[0].Nodes)
        if (std::fabs(node.Moment) > mu) {
            mu = std::fabs(node.Moment);
            depth = node.Depth;
        }
    mu *= 1000; // the plot file's kN-m to N m
    ASSERT_GT(mu, 0.1L * mp);
    ASSERT_LT(mu, 0.8L * mp);
    // The hand check's ratio |Mu| / (phi fy Z) for each factor.
    auto phiFor = [&](Real ratio) { return mu / (ratio * mp); };
    struct Row {
        std::vector<Real> ratios;
        int code;
        const char* failing;
    };
    for (const Row& row : {Row{{0.8L, 0.95L}, 0, nullptr}, Row{{0.95L, 1.05L}, -400, "2"},
                           Row{{1.2L, 0.6L, 1.05L}, -400, "1, 3"}}) {
        std::vector<LrfdCombinationInput> combinations;
        for (Real r : row.ratios)
            combinations.push_back(Combination({{1, 1}}, phiFor(r)));
        RunOutcome r = folder.Run(PipeWithLrfd({dead}, combinations));
        EXPECT_EQ(r.code, row.code) << r.notes;
        EXPECT_NE(r.report.find("LRFD Performance by Load Case Combination"), std::string::npos);
        if (row.failing) {
            EXPECT_NE(r.report.find(std::string("Load combinations failing the moment check: ") + row.failing + "."),
                      std::string::npos)
                << r.report;
            EXPECT_NE(r.report.find("|Mu| exceeds phi_m Mn at nodes between"), std::string::npos);
        }
        else
            EXPECT_NE(r.report.find("No load combination develops a moment beyond phi_m Mn."), std::string::npos);
        // The critical node is the node of the largest moment: the pipe's capacity is the same everywhere.
        EXPECT_NE(r.report.find("Moment check at the critical node, " + OutputText::Number(depth, 6) + " m"),
                  std::string::npos)
            << r.report;
        EXPECT_TRUE(r.plotRead);
    }
}

// An elastic-plastic section's nominal moment is its given plastic moment: the same hand check, exact.
TEST(LrfdAnalysis, ElasticPlasticSectionIsCheckedAgainstItsGivenPlasticMoment)
{
    const Real mp = 900; // kN-m
    EngineInput base = PipeWithLrfd({{1, 150, 0, 0, {}}}, {});
    SectionInput s;
    s.type = 12;
    s.length = 24;
    s.modulus = 2e8L;
    s.widthTop = s.widthBottom = 610;
    s.areaTop = s.areaBottom = 23831;
    s.inertiaTop = s.inertiaBottom = 1.0669e9L;
    auto record = std::make_shared<SectionRec>();
    record->i_SectionType = 12;
    record->SectTopMomentCapacity = record->SectBotMomentCapacity = mp;
    s.record = record;
    base.sections = {s};
    RunFolder folder("plastic");
    EngineInput probe = base;
    probe.lrfdCombinations = {Combination({{1, 1}}, 1)};
    RunOutcome first = folder.Run(probe);
    ASSERT_EQ(first.code, 0) << first.report;
    Real mu = 0;
    for (const auto& node : first.store.LoadCases[0].Nodes)
        mu = std::max(mu, std::fabs(node.Moment));
    ASSERT_GT(mu, 0.2L * mp);
    ASSERT_LT(mu, 0.9L * mp);
    for (Real ratio : {0.99L, 1.01L}) {
        EngineInput in = base;
        in.lrfdCombinations = {Combination({{1, 1}}, mu / (ratio * mp))};
        RunOutcome r = folder.Run(in);
        EXPECT_EQ(r.code, ratio > 1 ? -400 : 0) << double(ratio) << "\n" << r.report;
    }
}

// Each LRFD input fault gives its code; thrusts beyond the axial capacities give the LRFD codes.
TEST(LrfdAnalysis, InputFaultsAndThrustsBeyondTheCapacityGiveTheirCodes)
{
    LrfdLoadInput dead{1, 150, 0, 0, {}};
    struct Row {
        const char* what;
        std::function<void(EngineInput&)> edit;
        int code;
    };
    const std::vector<Row> rows = {
        {"all factors zero", [](EngineInput& in) { in.lrfdCombinations = {Combination({})}; }, 172},
        {"negative moment factor", [](EngineInput& in) { in.lrfdCombinations[0].momentFactor = -0.1L; }, 173},
        {"no combination", [](EngineInput& in) { in.lrfdCombinations.clear(); }, 194},
        {"101 combinations",
         [](EngineInput& in) { in.lrfdCombinations.assign(101, in.lrfdCombinations[0]); }, 194},
        {"one distributed point", [](EngineInput& in) { in.lrfdLoads[0].profile = {{0, 1}}; }, 195},
        {"depths not increasing", [](EngineInput& in) { in.lrfdLoads[0].profile = {{0, 1}, {2, 1}, {2, 0}}; }, 196},
        {"load type 14", [](EngineInput& in) { in.lrfdLoads[0].type = 14; }, 197},
        {"per-case soil movements",
         [](EngineInput& in) {
             in.soilMovements = ProfileUse::All;
             in.soilMovementProfiles = {{{0, 1}, {5, 0}}};
         },
         179},
        {"thrust beyond the compression capacity", [](EngineInput& in) { in.lrfdLoads[0].vertical = 1e5L; }, 226},
        {"tension beyond the tension capacity", [](EngineInput& in) { in.lrfdLoads[0].vertical = -1e5L; }, 227},
    };
    RunFolder folder("codes");
    for (const Row& row : rows) {
        EngineInput in = PipeWithLrfd({dead}, {Combination({{1, 1}})});
        row.edit(in);
        RunOutcome r = folder.Run(in);
        EXPECT_EQ(r.code, row.code) << row.what << "\n" << r.report;
        EXPECT_FALSE(r.plotRead) << row.what;
    }
    // A moment resistance factor of 0 is taken as 0.75, with a note.
    EngineInput in = PipeWithLrfd({dead}, {Combination({{1, 1}}, 0, 0)});
    RunOutcome r = folder.Run(in);
    EXPECT_EQ(r.code, 0) << r.report;
    EXPECT_NE(r.report.find("the resistance factor for moment of 0 is taken as 0.75"), std::string::npos);
    EXPECT_NE(r.report.find("Resistance factors: moment 0.75, shear 0.75"), std::string::npos);
}

// The example with two combinations runs: one response per combination, the head shears of the factored
// loads (by hand: 1.25 x 50 + 1.75 x 30 = 115 kN and 1.25 x 50 + 1.4 x 40 = 118.5 kN), and an LRFD option
// line the reader does not know gives 193.
TEST(LrfdAnalysis, ExampleRunsOneResponsePerCombination)
{
    RunFolder folder("example");
    RunOutcome r = folder.RunText("LrfdBentSI", [](std::string&) {});
    EXPECT_LE(r.code, 0) << r.notes;
    ASSERT_TRUE(r.plotRead);
    ASSERT_EQ(r.store.LoadCases.size(), 2u);
    ASSERT_EQ(r.store.LoadSummaries.size(), 2u);
    EXPECT_NEAR(r.store.LoadSummaries[0].Load, 115, 1e-6L);
    EXPECT_NEAR(r.store.LoadSummaries[1].Load, 118.5L, 1e-6L);
    EXPECT_NE(r.report.find("Load combination 2: Strength III"), std::string::npos);
    EXPECT_NE(r.report.find("No load combination develops a moment beyond phi_m Mn."), std::string::npos);
    // The shaft's given shear capacity of 1200 kN with phi_v 0.75.
    EXPECT_NE(r.report.find("phi_v Vn 900 kN"), std::string::npos) << r.report;

    // An elastic section has no moment capacity: no moment is checked, and the report says so.
    EngineInput elastic = ReadExample("LrfdBentSI");
    SectionInput s;
    s.length = 15;
    s.modulus = 2.76e7L;
    s.widthTop = s.widthBottom = 914.4L;
    s.areaTop = s.areaBottom = 6.56692892910357e5L;
    s.inertiaTop = s.inertiaBottom = 3.43174309299937e10L;
    elastic.sections = {s};
    RunOutcome e = folder.Run(elastic);
    EXPECT_EQ(e.code, 0) << e.report;
    EXPECT_NE(e.report.find("No moment was checked"), std::string::npos);
    EXPECT_EQ(e.report.find("No load combination develops a moment beyond"), std::string::npos);

    // Battered by 10 degrees, the head shears are cos 10 H + sin 10 V of the factored loads (Strength I: 115 kN and
    // 2575 kN; Strength III: 118.5 kN and 1875 kN).
    RunOutcome battered = folder.RunText("LrfdBentSI", [](std::string& text) {
        text.replace(text.find(" 0.00000000000000E+0000 = Pile Batter"), 23, " 1.00000000000000E+0001");
    });
    EXPECT_LE(battered.code, 0) << battered.notes;
    ASSERT_EQ(battered.store.LoadSummaries.size(), 2u);
    const Real cosine = std::cos(10 * std::numbers::pi_v<Real> / 180), sine = std::sin(10 * std::numbers::pi_v<Real> / 180);
    EXPECT_NEAR(battered.store.LoadSummaries[0].Load, cosine * 115 + sine * 2575, 1e-6L);
    EXPECT_NEAR(battered.store.LoadSummaries[1].Load, cosine * 118.5L + sine * 1875, 1e-6L);

    RunOutcome bad = folder.RunText("LrfdBentSI", [](std::string& text) {
        text.replace(text.find("UseLRFD YES"), 11, "UseLRFD MAYBE");
    });
    EXPECT_EQ(bad.code, 193);
}

// The report lists the unfactored loads by the short names of their types: the example's dead, live and wind
// loads, and loads of the later types ice (7), snow (11) and special (13).
TEST(LrfdAnalysis, ReportNamesTheUnfactoredLoadsByTheirTypes)
{
    RunFolder folder("names");
    RunOutcome example = folder.RunText("LrfdBentSI", [](std::string&) {});
    for (const char* line : {"    1: DL, 50 kN, 1500 kN, 100 kN-m", "    2: LL, 30 kN, 400 kN, 60 kN-m",
                             "    3: W, 40 kN, 0 kN, 120 kN-m"})
        EXPECT_NE(example.report.find(line), std::string::npos) << line << "\n" << example.report;

    EngineInput later = ReadExample("LrfdBentSI");
    const std::pair<int, const char*> types[] = {{7, "Ice"}, {11, "Sn"}, {13, "Sp"}};
    for (std::size_t i = 0; i < later.lrfdLoads.size(); ++i)
        later.lrfdLoads[i].type = types[i].first;
    later.lrfdCombinations = {Combination({{7, 1}, {11, 1}, {13, 1}})};
    RunOutcome r = folder.Run(later);
    EXPECT_LE(r.code, 0) << r.report;
    for (std::size_t i = 0; i < later.lrfdLoads.size(); ++i) {
        const std::string line = "    " + std::to_string(i + 1) + ": " + types[i].second + ", ";
        EXPECT_NE(r.report.find(line), std::string::npos) << line << "\n" << r.report;
    }
    EXPECT_EQ(r.report.find(": type "), std::string::npos);
}

} // namespace
