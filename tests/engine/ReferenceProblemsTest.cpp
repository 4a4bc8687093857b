// Whole problems from input files against values that do not come from this engine: closed forms, hand
// calculations and the converged results of independent solvers.

#include "EngineTestSupport.h"

#include "engine/EngineRun.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/solver/AnalysisData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

using namespace kalno::engine;
using namespace kalno::engine::testing;
namespace fs = std::filesystem;

namespace {

AnalysisData Fixture(const std::string& name)
{
    EngineInput in;
    std::string message;
    EXPECT_EQ(ReadEngineInput((fs::path(KALNO_FIXTURES) / "engine" / (name + ".kn10d")).string(), in, message), 0)
        << message;
    return BuildAnalysis(in);
}

} // namespace

// A pile tapered from 13.6 to 34.5 in over its top 12 ft, then 59.3 in, in stiff clay over soft clay over
// sand with the layering correction between different types only: the sand's equivalent depth integrates
// the clays' resistance along the pile as it is. Two independent solvers give Mmax 3.49e6 N m.
TEST(ReferenceProblems, LayeringCorrectionOfATaperedPile)
{
    AnalysisData data = Fixture("layering-tapered-pile-USCS");
    LateralResults results = RunLateralAnalysis(data);
    ASSERT_EQ(results.cases.size(), 1u);
    const CaseResult& r = results.cases[0].result;
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(std::fabs(r.maxMoment), 3.49e6L, 0.015L * 3.49e6L);
}

// Two elastic sections whose bending stiffness jumps 18 times and width 1.6 times, in an elastic subgrade whose
// springs follow the width: with the ground 3.7 ft below the head; with the ground 0.5 ft below it, between the head
// node and the next up to 166 increments; and with the joint 7.4 ft below the head and the ground at the head.
// Wherever the joint and the ground surface fall between nodes, the head deflection stays within 0.5 % of the
// converged value at every number of increments from 100 to 500, and halving the step quarters the error. The
// references: an independent finite-element solution (0.3276 in) and, for the others, this engine on 8000
// increments.
TEST(ReferenceProblems, DiscontinuitiesBetweenNodesKeepTheErrorSecondOrder)
{
    struct Case {
        const char* fixture;
        Real reference; // in; 0: from the fine mesh
    };
    for (const Case c : {Case{"section-joint-mesh-USCS", 0.3276L}, Case{"ground-near-head-USCS", 0},
                         Case{"section-joint-near-head-USCS", 0}}) {
        SCOPED_TRACE(c.fixture);
        EngineInput in;
        std::string message;
        ASSERT_EQ(ReadEngineInput((fs::path(KALNO_FIXTURES) / "engine" / (std::string(c.fixture) + ".kn10d")).string(),
                                  in, message),
                  0)
            << message;
        auto head = [&](int increments) {
            EngineInput at = in;
            at.increments = increments;
            const CaseResult r = RunLateralAnalysis(BuildAnalysis(at)).cases.at(0).result;
            EXPECT_TRUE(r.ok()) << increments;
            return r.headDeflection / 0.0254L;
        };
        const Real reference = c.reference > 0 ? c.reference : head(8000);
        for (int n = 100; n <= 500; ++n)
            EXPECT_NEAR(head(n), reference, 0.005L * reference) << n << " increments";
        const Real y100 = head(100), y200 = head(200), y400 = head(400);
        EXPECT_NEAR((y200 - y100) / (y400 - y200), 4, 0.5L);
    }
}

// Two cases whose secant iteration settles slowly, each change about 0.7 to 0.85 times the one before, in soft
// and stiff clay over sand: where the iteration stops, every node's deflection lies within the tolerance of the
// solution converged to a ten-thousandth of it. One ratio of the last changes, taken alone, let both stop about
// twice the tolerance away.
TEST(ReferenceProblems, AConvergedCaseLiesWithinTheToleranceOfTheTightSolution)
{
    for (const char* name : {"settling-iteration-USCS", "settling-iteration-SI"}) {
        SCOPED_TRACE(name);
        AnalysisData data = Fixture(name);
        const CaseResult r = RunLateralAnalysis(data).cases.at(0).result;
        AnalysisData tight = data;
        TightenConvergence(tight);
        const CaseResult t = RunLateralAnalysis(tight).cases.at(0).result;
        ASSERT_TRUE(r.ok());
        ASSERT_TRUE(t.ok());
        ASSERT_EQ(r.y.size(), t.y.size());
        for (std::size_t i = 0; i < r.y.size(); ++i)
            EXPECT_NEAR(r.y[i], t.y[i], data.tolerance) << "node " << i;
    }
}
