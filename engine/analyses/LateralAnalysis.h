#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BeamColumn.h"
#include "engine/common/EngineInput.h"
#include "engine/analyses/HeadAnalyses.h"
#include "engine/solver/SectionCurves.h"

#include <functional>
#include <vector>

namespace kalno::engine {

// A p-y curve as the analysis used it at one output depth (SI), multipliers applied; starts at (0, 0).
struct PyOutputCurve {
    Real depth = 0;
    int direction = 0; // 0 the same both ways; 1 loading towards positive y, 2 towards negative y
    std::vector<PyPoint> points;
};

// One row of head deflection against pile length: the same load case on the pile cut shorter at the tip.
struct TopDeflectionRow {
    Real length = 0;
    Real headDeflection = 0;
    Real maxMoment = 0;
    Real maxShear = 0;
};

struct CaseOutcome {
    CaseResult result;
    std::vector<TopDeflectionRow> topDeflectionRows;
};

struct LateralResults {
    std::vector<CaseOutcome> cases;
    std::vector<PyOutputCurve> curves;
    SectionCurves sectionCurves; // the nonlinear sections at the thrusts of the cases
    HeadAnalyses head;           // stiffness matrix, pushover and buckling, when asked for
    bool tinyDeflectionInSoftClay = false;
    bool pastRockFailure = false;
    bool nonFinite = false;
    bool singular = false;
};

constexpr int PyCurvePoints = 18;
constexpr int TopDeflectionLengths = 20;

// Solves every load case on the full pile, the rows of head deflection against length where a case asks for
// them, and the p-y curves at the output depths.
// `thrustLevels` holds per pile section the levels of its curves; by default the thrusts of the cases.
// `solved(c, outcome)` is called on the thread that solved case c as soon as it is solved, while other cases
// may still be solving.
LateralResults RunLateralAnalysis(const AnalysisData& data, const std::vector<std::vector<Real>>* thrustLevels = nullptr,
                                  const std::function<void(std::size_t c, const CaseOutcome& outcome)>& solved = {});

PyOutputCurve SamplePyCurve(const AnalysisData& data, Real depth, int direction = 0);

} // namespace kalno::engine
