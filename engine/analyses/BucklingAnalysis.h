#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"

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

struct BucklingResult {
    std::vector<BucklingRow> rows;
    // Southwell's fit thrust = d/(a·d + b), d the head deflection beyond that of the first row: a in 1/N,
    // b in m/N; the buckling capacity is 1/a.
    Real a = 0;
    Real b = 0;
    Real capacity = 0;
    // N, the least compression capacity of the pile's nonlinear sections; infinite when none has one.
    Real axialCapacity = std::numeric_limits<Real>::infinity();
    bool loadReduced = false; // the largest load was cut to the axial capacity of the pile
    Real requestedLoad = 0;   // N
    Real largestLoad = 0;     // N, after the cut
    int error = 0;            // 247 when fewer than two steps have a solution
    std::string problem;

    // The capacity the analysis gives: the fit's, unless a section of the pile crushes under a smaller load.
    bool AxialCapacityGoverns() const { return capacity > axialCapacity; }
    Real GoverningCapacity() const { return AxialCapacityGoverns() ? axialCapacity : capacity; }
};

constexpr int MaxBucklingSteps = 101;

// Least squares of d/P against d over the rows after the first (Southwell 1932).
void FitSouthwell(BucklingResult& result);

// The axial load grows in equal steps P_k = k·Pmax/N, k = 1..N, under the given head loads; the series stops at
// the first step without a solution and where the head deflection no longer grows (past the buckling load the
// equations hold only an unstable equilibrium).
BucklingResult ComputeBuckling(const AnalysisData& data, const BucklingInput& input);

} // namespace kalno::engine
