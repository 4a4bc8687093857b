#include "EngineTestSupport.h"

#include "engine/analyses/LateralAnalysis.h"
#include "engine/common/ParallelCases.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

TEST(ParallelCases, WorkerCountsOfTheEngine)
{
    EXPECT_EQ(WorkersFor(12 * 101), 1);
    EXPECT_EQ(WorkersFor(12 * 201), AvailableProcessors());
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

// The cases of one run, solved on several threads with a solver each, give exactly what each case gives
// solved alone: no state passes between cases or threads.
TEST(ParallelCases, CasesSolvedTogetherEqualEachSolvedAlone)
{
    // Enough cases and nodes for the run to take several threads.
    EngineInput in = ElasticPileInput(20, 800, 2.5e7L, 2e10L, 200);
    in.tolerance = 1e-7L;
    in.layers.push_back(Layer(1, 0, 8, Clay(8, 30), Clay(8, 45)));
    in.layers.push_back(Layer(7, 8, 25, Sand(10, 34), Sand(10, 36)));
    for (int c = 0; c < 12; ++c)
        in.loads.push_back({c % 3 + 1, 80 + 40.0L * c, c % 3 == 1 ? 0 : 200.0L * c, 300, c == 4});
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
    EXPECT_FALSE(together.cases[4].topDeflectionRows.empty());
}

} // namespace
