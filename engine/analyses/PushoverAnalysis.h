#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"

#include <string>
#include <vector>

namespace kalno::engine {

// One step of a pushover series (SI): the head pushed to a deflection, pinned (zero moment) or fixed (zero
// slope).
struct PushoverRow {
    int step = 0;        // 1-based
    Real deflection = 0; // m
    Real shear = 0;      // N, the head shear that the deflection takes
    Real maxMoment = 0;  // N m, signed value of largest magnitude
    Real slope = 0;      // rad
    Real headMoment = 0; // N m
    Real maxMomentDepth = 0; // m below the head
};

struct PushoverResult {
    int mode = 2; // 0 pinned only, 1 fixed only, 2 both
    std::vector<PushoverRow> pinned;
    std::vector<PushoverRow> fixed;
    int error = 0; // 248 when the first step of a series has no solution; a curve code at the thrust
    std::string problem;
};

constexpr int MaxPushoverSteps = 101;

// The head deflections of the series (in the input's unit): evenly or logarithmically spaced from the
// smallest to the largest, or the given ones in ascending order; at most 101.
std::vector<Real> PushoverDeflections(const PushoverInput& input);

// Each series stops at its first step without a solution. Every step carries the distributed load and soil
// movement of load case 1, so that it is the plain load case of its head condition.
PushoverResult ComputePushover(const AnalysisData& data, const PushoverInput& input);

} // namespace kalno::engine
