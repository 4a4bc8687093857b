/*
 * Checks that program data mapped into an engine input keeps its values and is refused while
 * incomplete. The first test maps default data twice, before and after units are applied, and
 * reads the validation errors. The second carries an elastic pipe section through mapping,
 * validation, the conversion to SI and a lateral solve.
 */
#include "EngineTestSupport.h"

#include "engine/solver/AnalysisData.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/input/ProgramDataInput.h"
#include "engine/input/Validation.h"
#include "model/ProgramData.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// Searches the whole error list, because the code sought need not be the first one reported.
bool HasError(const ValidationResult& v, int code)
{
    return std::any_of(v.errors.begin(), v.errors.end(), [&](const InputIssue& e) { return e.code == code; });
}

} // namespace

TEST(ProgramDataInput, DefaultNewProblemIsRefusedUntilItsSectionHasProperties)
{
    TProgramData data;
    EngineInput in;
    MapProgramData(data, in);
    // The data of a file without a "Units" line has no unit system.
    EXPECT_EQ(ValidateInput(in).FirstError(), 176);

    data.UnitsApplied = true;
    MapProgramData(data, in);
    // The second mapping into the same input must leave one section, not append another.
    ASSERT_EQ(in.sections.size(), 1u);
    EXPECT_EQ(in.sections[0].length, 50);
    EXPECT_EQ(in.increments, 100);
    EXPECT_EQ(in.iterationLimit, 500);
    // The default new section is elastic with no modulus or moment of inertia.
    EXPECT_TRUE(HasError(ValidateInput(in), 127));
}

TEST(ProgramDataInput, SectionsAndControlsReachTheAnalysis)
{
    TProgramData data;
    data.UnitsApplied = true;
    data.i_NumPileIncrements = 80;
    data.b_UseCyclicLoading = true;
    data.i_NumCyclesOfLoading = 100;
    data.Batter = 0;
    // Sections count from 1 here; this one becomes sections[0] of the analysis.
    SectionRec& s = (*data.SectionData)[1];
    s.i_SectionType = 11;
    s.i_Geometric_Shape = 3; // pipe, 24 in, E 29e6 psi
    s.SectLength = 60;
    s.ElasticSectionModulus = 29e6L;
    s.SectEWidthTop = s.SectEWidthBot = 24;
    s.SectTopDim = s.SectBotDim = 0.5L;
    // Follows from 24 in outside and 0.5 in wall: π/4 (24² − 23²) = 36.9 in2; likewise π/64 (24⁴ −
    // 23⁴) ≈ 2550 in4.
    s.SectEAreaTop = s.SectEAreaBot = 36.9L;
    s.SectEInertiaTop = s.SectEInertiaBot = 2550;
    EngineInput in;
    MapProgramData(data, in);
    SoilProperties clay;
    clay.unitWeight = 50;
    clay.cohesion = 500;
    // The program data above sets no soil or load, so both go straight into the mapped input.
    in.layers.push_back(Layer(1, 0, 60, clay, clay));
    in.loads = {{1, 20000, 0, 0, false}};
    ASSERT_EQ(ValidateInput(in).FirstError(), 0);
    AnalysisData analysis = BuildAnalysis(in);
    EXPECT_NEAR(analysis.length, 60 * 0.3048L, 1e-12L);
    EXPECT_EQ(analysis.increments, 80);
    // EI = 29e6 psi × 2550 in4 in N m2.
    EXPECT_NEAR(analysis.sections[0].eiTop, 29e6L * 2550 * 4.4482216152605L * 0.0254L * 0.0254L, 1e-3L);
    LateralResults results = RunLateralAnalysis(analysis);
    ASSERT_TRUE(results.cases[0].result.ok());
    EXPECT_GT(results.cases[0].result.headDeflection, 0);
}
