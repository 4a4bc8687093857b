// Whole problems from input files against values that do not come from this engine: closed forms, hand
// calculations and the converged results of independent solvers.

#include "EngineTestSupport.h"

#include "engine/EngineRun.h"
#include "engine/LateralAnalysis.h"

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
