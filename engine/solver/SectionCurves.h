#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/section/MomentCurvature.h"
#include "engine/common/ValidationResult.h"

#include <string>
#include <vector>

namespace kalno::engine {

// The moment-curvature curves of one pile section at its thrust levels (ascending); none for an elastic
// section.
struct SectionLevels {
    std::vector<MomentCurvatureCurve> levels;
    // For each level, the curve the bending stiffness of the section's nodes follows (NonDecreasingEnvelope);
    // `levels` keeps the computed curves that the report and the plot file show.
    std::vector<MomentCurvatureCurve> stiffness;
};

struct SectionCurves {
    std::vector<SectionLevels> sections; // one per pile section
    int error = 0;                       // 216, 224 or 225 when a curve could not be computed
    std::string problem;

    // The curve of section s at the given thrust, or null.
    const MomentCurvatureCurve* At(std::size_t s, Real thrust) const;
    // The curve that the bending stiffness of section s follows at the given thrust, or null.
    const MomentCurvatureCurve* StiffnessAt(std::size_t s, Real thrust) const;
    // The curves of every section that a load of the given thrust bends by (null for an elastic section).
    std::vector<const MomentCurvatureCurve*> StiffnessCurves(Real thrust) const;
};

// The distinct values, ascending.
std::vector<Real> DistinctThrusts(std::vector<Real> thrusts);

// 0 for a computed curve of pile section s (0-based), else its code (224, 225 or 216) and, in `problem`, why.
int CurveFailure(std::size_t s, const MomentCurvatureCurve& curve, std::string& problem);

// Curves of every nonlinear section at its thrusts (N, compression positive; one list per pile section).
// They are independent, so they are computed on the machine's cores.
SectionCurves ComputeSectionCurves(const AnalysisData& data, const std::vector<std::vector<Real>>& thrusts);

// The warnings of the curves at the given thrusts (all when null): -305 (a curve ended before the ultimate
// strain), -306 (moments of zero or less were left out) and -355 (the peak moment came before the nominal
// strain), each once, naming the first section and thrust. A lateral run asks only about the thrusts of its
// cases: the levels it adds for the interaction diagram reach close to the squash load, where curves end short
// as a matter of course.
std::vector<InputIssue> SectionCurveWarnings(const SectionCurves& curves, const AnalysisData& data,
                                             const std::vector<Real>* thrusts = nullptr);

} // namespace kalno::engine
