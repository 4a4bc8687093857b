#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/common/OutputText.h"
#include "engine/common/ValidationResult.h"

#include <string>
#include <vector>

namespace kalno::engine {

// The loads of one LRFD combination, in the input file's units: the sums over the load types of factor times
// the type's unfactored loads, and their shear and axial forces along the axis of a battered pile.
struct FactoredCombination {
    Real horizontal = 0;
    Real vertical = 0;
    Real moment = 0;
    Real shear = 0; // cos β · H + sin β · V
    Real axial = 0; // −sin β · H + cos β · V
};

FactoredCombination FactorCombination(const LrfdCombinationInput& combination, const std::vector<LrfdLoadInput>& loads,
                                      Real batterDegrees);

// A resistance factor of 0 or less stands for the default of 0.75 (a negative moment factor is refused first).
Real EffectiveResistanceFactor(Real factor);

// The input of the lateral analysis of an LRFD run: one shear-and-moment case per combination, with the
// combination's factored shear and moment at the head and its factored axial load as the thrust. The
// conventional distributed loads and their flags give way to the combinations' own (see
// AddLrfdDistributedLoads).
EngineInput LrfdCaseInput(const EngineInput& input);

// Per combination the sum of factor times each load's distributed profile, sampled at the nodes of the full
// pile so that every node takes exactly the sum of the profiles at its depth.
void AddLrfdDistributedLoads(const EngineInput& input, AnalysisData& data);

// The input errors of the LRFD tables (172, 173, 194-197, and 179 for per-case soil movements), and the note
// of each moment resistance factor of 0 taken as 0.75.
void ValidateLrfd(const EngineInput& input, ValidationResult& result);

// The thrust of a combination beyond the section's axial capacity has its own codes in an LRFD run.
int LrfdThrustCode(int sectionCode);

// The moment and shear checks of one combination. Where a node's section has no moment capacity (an elastic
// section) or no shear capacity, that check is not made there.
struct LrfdCombinationCheck {
    bool solved = false;
    bool momentChecked = false;
    bool momentPasses = true;
    Real criticalDepth = 0; // m; the node of the largest ratio of |Mu| to φm·Mn
    Real criticalMoment = 0; // N m, |Mu| there
    Real criticalCapacity = 0; // N m, φm·Mn there
    Real failingFrom = 0;      // m; the first and last depths of the nodes that fail the moment check
    Real failingTo = 0;
    Real maxMoment = 0;      // N m, the largest |Mu| and its depth
    Real maxMomentDepth = 0;
    bool shearChecked = false;
    bool shearPasses = true;
    Real criticalShearDepth = 0;
    Real criticalShear = 0;         // N, |Vu|
    Real criticalShearCapacity = 0; // N, φv·Vn
};

struct LrfdResults {
    std::vector<FactoredCombination> factored;
    std::vector<LrfdCombinationCheck> checks;
    bool momentFailed = false;       // some node of a solved combination fails the moment check
    bool elasticUnchecked = false;   // some node lies in a section without moment capacity
};

LrfdResults CheckLrfd(const EngineInput& input, const AnalysisData& data, const LateralResults& results);

// The report section "LRFD Performance by Load Case Combination".
void LrfdPerformanceReport(OutputText& out, const EngineInput& input, const AnalysisData& data,
                           const LrfdResults& lrfd);

} // namespace kalno::engine
