#pragma once

#include "platform/Real.h"

namespace kalno::engine {

// Factors from the input file's units to SI base units (N, m, Pa): SI value = file value * factor.
// Output goes back by division, so one table serves both directions and a slip shows up in both.
struct UnitScale {
    Real pileLength;    // ft / m: pile and section lengths, layer and profile depths
    Real length;        // in / m: deflections, p-y curve y, tolerance, deflection limit
    Real movement;      // in / mm: soil movement
    Real dimension;     // in / mm: section dimensions
    Real area;          // sq in / sq mm
    Real inertia;       // in^4 / mm^4
    Real modulus;       // psi / kPa
    Real cohesion;      // psf / kPa
    Real unitWeight;    // pcf / kN/m3
    Real subgrade;      // pci / kN/m3
    Real force;         // lb / kN
    Real moment;        // in-lb / kN-m (also rotational stiffness per radian)
    Real lineLoad;      // lb/in / kN/m
    Real stiffnessEI;   // lb-in2 / kN-m2

    static UnitScale ForUnits(int units);
};

} // namespace kalno::engine
