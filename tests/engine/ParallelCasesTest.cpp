#include "EngineTestSupport.h"

#include "components/Exceptions.h"
#include "engine/EngineRun.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/analyses/SectionAnalysis.h"
#include "engine/common/ParallelCases.h"
#include "engine/common/SameBits.h"
#include "engine/report/CaseTexts.h"
#include "engine/report/PlotFileWriter.h"
#include "engine/report/ReportWriter.h"
#include "engine/solver/SectionCurves.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// Enough cases and nodes for the solve and both writers to take several threads, with rows of head deflection
// against length in one case.
EngineInput ManyCases()
{
    EngineInput in = ElasticPileInput(20, 800, 2.5e7L, 2e10L, 200);
    in.tolerance = 1e-7L;
    in.layers.push_back(Layer(1, 0, 8, Clay(8, 30), Clay(8, 45)));
    in.layers.push_back(Layer(7, 8, 25, Sand(10, 34), Sand(10, 36)));
    for (int c = 0; c < 12; ++c)
        in.loads.push_back({c % 3 + 1, 80 + 40.0L * c, c % 3 == 1 ? 0 : 200.0L * c, 300, c % 4 == 0});
    return in;
}

TEST(ParallelCases, WorkerCountsOfTheEngine)
{
    EXPECT_EQ(WorkersFor(12 * 101), 1);
    EXPECT_EQ(WorkersFor(12 * 201), AvailableProcessors());
    EXPECT_EQ(WorkersForEach(0), 1);
    EXPECT_EQ(WorkersForEach(1), 1);
    EXPECT_EQ(WorkersForEach(2), AvailableProcessors());
    // A thread per case for a few cases of a short pile; never more threads than cases or processors.
    const int processors = AvailableProcessors();
    const struct {
        std::size_t cases, nodes;
        int workers;
    } solves[] = {{1, 501, 1}, {3, 51, 1}, {3, 101, std::min(3, processors)}, {2, 101, std::min(2, processors)},
                  {100, 501, processors}};
    for (const auto& s : solves)
        EXPECT_EQ(SolveWorkersFor(s.cases, s.nodes), s.workers) << s.cases << " cases of " << s.nodes << " nodes";
}

// The last case goes out first, every case once; of the cases that fail, the lowest one's failure is raised,
// although the higher one fails first.
TEST(ParallelCases, CasesGoOutLastFirstAndTheLowestFailureIsRaised)
{
    std::vector<std::size_t> order;
    ForEachCaseLastFirst(5, 1, [&](int, std::size_t c) { order.push_back(c); });
    EXPECT_EQ(order, (std::vector<std::size_t>{4, 3, 2, 1, 0}));
    for (int workers : {1, 4}) {
        SCOPED_TRACE(workers);
        std::vector<std::atomic<int>> calls(60);
        try {
            ForEachCaseLastFirst(calls.size(), workers, [&](int, std::size_t c) {
                ++calls[c];
                if (c == 7 || c == 40)
                    throw std::runtime_error(std::to_string(c));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "7");
        }
        for (const auto& n : calls)
            EXPECT_EQ(n, 1);
    }
}

// The cases of one run, solved on several threads with a solver each, give exactly what each case gives
// solved alone: no state passes between cases or threads.
TEST(ParallelCases, CasesSolvedTogetherEqualEachSolvedAlone)
{
    const EngineInput in = ManyCases();
    const LateralResults together = RunLateralAnalysis(BuildAnalysis(in));
    ASSERT_EQ(together.cases.size(), in.loads.size());
    for (std::size_t c = 0; c < in.loads.size(); ++c) {
        SCOPED_TRACE(c);
        EngineInput one = in;
        one.loads = {in.loads[c]};
        const LateralResults alone = RunLateralAnalysis(BuildAnalysis(one));
        const CaseResult& a = alone.cases.front().result;
        const CaseResult& t = together.cases[c].result;
        ASSERT_TRUE(a.ok());
        EXPECT_EQ(t.iterations, a.iterations);
        EXPECT_EQ(t.y, a.y);
        EXPECT_EQ(t.moment, a.moment);
        EXPECT_EQ(t.shear, a.shear);
        EXPECT_EQ(t.modulus, a.modulus);
        ASSERT_EQ(together.cases[c].topDeflectionRows.size(), alone.cases.front().topDeflectionRows.size());
        for (std::size_t r = 0; r < alone.cases.front().topDeflectionRows.size(); ++r)
            EXPECT_EQ(together.cases[c].topDeflectionRows[r].headDeflection,
                      alone.cases.front().topDeflectionRows[r].headDeflection);
    }
    for (std::size_t c : {0, 4, 8})
        EXPECT_FALSE(together.cases[c].topDeflectionRows.empty());
}

// Whether two node arrays are the same values to the last bit.
bool SameBitsOf(const std::vector<Real>& a, const std::vector<Real>& b)
{
    return a.size() == b.size() && SameBits(a, b, a.size());
}

// A solver keeps the storage and several values of the cases it solved, and a run hands it cases in an order that
// the threads decide: every solve on one solver, in the order of the cases and last first, gives the bits and the
// iterations that a solver of its own gives. The solves are those a run asks of a solver: the cases, on the full
// pile and on the pile cut shorter, with a finer tolerance, and at a head deflection beyond the case's own, over
// inputs of elastic and nonlinear sections, with soil movement, cases the Newton solve ends and cases that fail.
TEST(ParallelCases, SolvesDoNotDependOnWhatTheSolverSolvedBefore)
{
    const std::filesystem::path fixtures(KALNO_FIXTURES);
    for (const std::filesystem::path& file :
         {fixtures / "engine" / "settling-iteration-SI.kn10d", fixtures / "unit-pairs" / "hinge-at-plastic-moment-SI.kn10d",
          fixtures / "unit-pairs" / "diverging-case-reason-SI.kn10d",
          fixtures / "unit-pairs" / "elastic-plastic-soilmove-SI.kn10d",
          fixtures / "unit-pairs" / "elastic-plastic-pushover-SI.kn10d",
          fixtures / "unit-pairs" / "random-two-case-problem-SI.kn10d",
          fixtures / ".." / ".." / "examples" / "ElasticShaftClayOverSand.kn10d"}) {
        SCOPED_TRACE(file.filename().string());
        EngineInput input;
        std::string message;
        ASSERT_EQ(ReadEngineInput(file.string(), input, message), 0) << message;
        const AnalysisData data = BuildAnalysis(input);
        const SectionCurves curves = ComputeSectionCurves(data, ThrustLevels(input, data));
        ASSERT_EQ(curves.error, 0);
        const PileModel pile(data, data.length);
        const Real cut = data.length * 0.75L;
        const AnalysisData cutData = CutAt(data, cut);
        const PileModel cutPile(cutData, cut);
        struct Solve {
            const PileModel* pile;
            LoadCaseSi load;
            std::size_t c;
        };
        std::vector<Solve> solves;
        BeamColumnSolver first(data.increments);
        for (std::size_t c = 0; c < data.loads.size(); ++c) {
            const LoadCaseSi& load = data.loads[c];
            solves.push_back({&pile, load, c});
            solves.push_back({&cutPile, load, c});
            LoadCaseSi finer = load;
            finer.tolerance = data.tolerance / 100;
            solves.push_back({&pile, finer, c});
            const std::vector<const MomentCurvatureCurve*> at = curves.StiffnessCurves(load.axial);
            const CaseResult r = first.Solve(pile, load, data.DistributedFor(c), data.MovementFor(c), &at);
            LoadCaseSi pushed = load;
            pushed.condition = HeadCondition::DeflectionSlope;
            pushed.value1 = 1.5L * (r.ok() ? r.headDeflection : r.lastHeadDeflection);
            pushed.value2 = 0;
            solves.push_back({&pile, pushed, c});
        }
        auto solve = [&](BeamColumnSolver& solver, const Solve& s) {
            const std::vector<const MomentCurvatureCurve*> at = curves.StiffnessCurves(s.load.axial);
            return solver.Solve(*s.pile, s.load, data.DistributedFor(s.c), data.MovementFor(s.c), &at);
        };
        std::vector<CaseResult> alone;
        for (const Solve& s : solves) {
            BeamColumnSolver own(data.increments);
            alone.push_back(solve(own, s));
        }
        for (bool lastFirst : {false, true}) {
            BeamColumnSolver shared(data.increments);
            for (std::size_t k = 0; k < solves.size(); ++k) {
                const std::size_t j = lastFirst ? solves.size() - 1 - k : k;
                SCOPED_TRACE("solve " + std::to_string(j) + (lastFirst ? ", last first" : ", in order"));
                const CaseResult r = solve(shared, solves[j]);
                EXPECT_EQ(r.failure, alone[j].failure);
                EXPECT_EQ(r.iterations, alone[j].iterations);
                EXPECT_TRUE(SameBitsOf(r.y, alone[j].y) && SameBitsOf(r.moment, alone[j].moment) &&
                            SameBitsOf(r.modulus, alone[j].modulus) && SameBitsOf(r.ei, alone[j].ei));
            }
        }
    }
}

// The texts of the cases made on the solving threads as each case is solved are joined where the writers would
// have made them; a case whose text meets a value that is not a number is left to the writer, which raises the
// error as it does without texts made beforehand.
TEST(ParallelCases, TextsMadeAsTheCasesAreSolvedStandWhereTheWritersPutThem)
{
    const EngineInput in = ManyCases();
    const AnalysisData data = BuildAnalysis(in);
    CaseTexts texts(data, in);
    const LateralResults results =
        RunLateralAnalysis(data, nullptr, [&](std::size_t c, const CaseOutcome& outcome) { texts.Make(c, outcome); });
    ReportContext context;
    context.input = &in;
    context.analysis = &data;
    context.results = &results;
    context.sectionCurves = &results.sectionCurves;
    const std::string report = BuildReport(context);
    context.caseTexts = &texts;
    EXPECT_TRUE(BuildReport(context) == report);
    EXPECT_TRUE(BuildPlotFile(data, results, &texts) == BuildPlotFile(data, results));
    EXPECT_NE(report.find("LOAD CASE 12"), std::string::npos);

    LateralResults broken = results;
    broken.cases[5].result.reaction[3] = std::numeric_limits<Real>::quiet_NaN();
    CaseTexts brokenTexts(data, in);
    for (std::size_t c = 0; c < broken.cases.size(); ++c) {
        brokenTexts.Make(c, broken.cases[c]);
        EXPECT_EQ(brokenTexts.PlotLines(c) == nullptr, c == 5) << c;
        EXPECT_EQ(brokenTexts.ReportTable(c) == nullptr, c == 5) << c;
    }
    EXPECT_THROW(BuildPlotFile(data, broken, &brokenTexts), EMathError);
    context.results = &broken;
    context.caseTexts = &brokenTexts;
    EXPECT_THROW(BuildReport(context), EMathError);
}

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A whole run on one processor and on several writes the same bytes: the cases are solved, and the plot file's
// and the report's tables made, on as many threads as there are processors, and joined in the order of the cases.
TEST(ParallelCases, OutputFilesDoNotDependOnTheNumberOfProcessors)
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one processor: nothing to compare";
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &one);
            break;
        }

    const EngineInput in = ManyCases();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalno-processors-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    RunFiles files;
    files.input = (folder / "pile.kn10d").string();
    files.report = (folder / "pile.kn10o").string();
    files.plot = (folder / "pile.kn10p").string();
    files.notes = (folder / "pile.kn10r").string();
    auto run = [&](const cpu_set_t& processors) {
        EXPECT_EQ(sched_setaffinity(0, sizeof processors, &processors), 0);
        const int code = RunWithInput(files, in);
        sched_setaffinity(0, sizeof all, &all);
        EXPECT_LE(code, 0);
        return std::vector<std::string>{Slurp(files.report), Slurp(files.plot), Slurp(files.notes)};
    };
    const std::vector<std::string> alone = run(one);
    const std::vector<std::string> together = run(all);
    std::filesystem::remove_all(folder);
    ASSERT_GT(alone[1].size(), 12u * 201 * 15);
    for (std::size_t f = 0; f < alone.size(); ++f)
        EXPECT_TRUE(alone[f] == together[f]) << "output file " << f << " differs";
}

} // namespace
