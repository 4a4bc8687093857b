#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kalno::engine {

// One load step of the buckling analysis (SI).
struct BucklingRow {
    Real thrust = 0;     // N, compression
    Real deflection = 0; // m
    Real maxMoment = 0;  // N m
    Real slope = 0;      // rad
};

// What bounds the buckling capacity: Southwell's fit, the first load at which the series found the pile
// unstable, or the axial capacity of the pile's sections.
enum class BucklingBound { Fit, Unstable, Axial, None };

struct BucklingResult {
    // N, the thrusts of the series' steps; none where there is no load to take, and the analysis failed.
    std::vector<Real> thrusts;
    // The steps that solved stably, in order.
    std::vector<BucklingRow> rows;
    // The same head loads (and distributed load and soil movement) with no thrust: the deflection that
    // Southwell's d is measured from.
    BucklingRow reference;
    // Southwell's fit d/P = a·d + b, d the head deflection beyond that of `reference`: a in 1/N, b in m/N.
    Real a = 0;
    Real b = 0;
    // N, 1/a; infinite when the fit finds no buckling load (a not above 0).
    Real fittedCapacity = std::numeric_limits<Real>::infinity();
    // N, where the series ends: the least thrust found without a stable solution, located between the last row (or
    // no thrust) and the step after it (Stability.h); infinite when it solved every step. `endReason` says why.
    Real endThrust = std::numeric_limits<Real>::infinity();
    std::string endReason;
    // N, the least compression capacity of the pile's nonlinear sections; infinite when none has one.
    Real axialCapacity = std::numeric_limits<Real>::infinity();
    bool loadReduced = false; // the largest load was cut to the axial capacity of the pile
    Real requestedLoad = 0;   // N
    Real largestLoad = 0;     // N, after the cut
    int error = 0;                // 247 when fewer than two steps solve and nothing bounds the capacity
    std::string problem;

    // The end of the series below the axial capacity: there the pile was found unstable. At the axial capacity
    // itself the section crushes, which that bound already says.
    Real UnstableThrust() const;
    bool EndsAtAxialCapacity() const { return std::isfinite(endThrust) && !std::isfinite(UnstableThrust()); }
    // The least of the three bounds, and which it is (None when all three are infinite, or the analysis failed).
    BucklingBound Governs() const;
    // N; 0 when nothing bounds it.
    Real Capacity() const;
};

constexpr int MaxBucklingSteps = 101;

// Least squares of d/P against d over the rows, d from the reference (Southwell 1932).
void FitSouthwell(BucklingResult& result);

// The axial load grows in equal steps P_k = k·Pmax/N, k = 1..N, under the given head loads, with the distributed
// load and soil movement of load case 1; the series stops at the first step without a solution and where the
// head deflection no longer grows (past the buckling load the equations hold only an unstable equilibrium), and
// the thrust where it stops is located between that step and the last stable one.
BucklingResult ComputeBuckling(const AnalysisData& data, const BucklingInput& input);

} // namespace kalno::engine
