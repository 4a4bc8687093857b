#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"
#include "engine/solver/BeamColumn.h"

#include <string>
#include <vector>

namespace kalno::engine {

// One point of the pile-head stiffness matrix (SI). The rotation is the one that does work with the head
// moment (the negative of the head slope), so that the matrix is symmetric where the pile is linear.
struct StiffnessRow {
    Real shear = 0;      // N
    Real moment = 0;     // N m
    Real k22 = 0;        // V/y, N/m
    Real k23 = 0;        // V/θ, N/rad
    Real k32 = 0;        // M/y, N m/m
    Real k33 = 0;        // M/θ, N m/rad
    Real deflection = 0; // m
    Real rotation = 0;   // rad
};

// A point without a solution ends the series: the points before it stay, and `problem` says where and why.
struct StiffnessResult {
    std::vector<StiffnessRow> rows;
    int error = 0;           // a curve code when a section has no curve at the thrust
    bool incomplete = false; // the series ended before its last point
    std::string problem;
};

constexpr int MaxStiffnessPoints = 101;

// Fractions of the largest load or displacement at points 1..n: j/n, or logarithmic from 1/100 to 1.
std::vector<Real> StiffnessFractions(int distribution, int points);

// The secant stiffness matrix at every point, at the axial load of load case 1. Method 0 inverts the
// flexibility of the separate shear and moment of case 1 scaled; methods 1 and 2 impose the scaled deflection
// and rotation (of case 1's solution `case1`, or the given maxima) with the other held at 0.
StiffnessResult ComputeHeadStiffness(const AnalysisData& data, const StiffnessInput& input, const CaseResult* case1);

} // namespace kalno::engine
