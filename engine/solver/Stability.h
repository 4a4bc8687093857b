#pragma once

#include "platform/Real.h"

#include <vector>

namespace kalno::engine {

// The system that the beam-column's iteration solves, as the stability test reads it: at nodes 0 .. n with step h,
// the stiffness R of each node's difference equation, the secant modulus Es of its spring, the tip spring's secant,
// the thrust Q (compression positive) and the head condition with its rotational restraint.
struct StabilitySystem {
    int increments = 0;
    Real step = 0;
    Real thrust = 0;
    const Real* bending = nullptr; // per node, R
    const Real* springs = nullptr; // per node, Es
    Real tipStiffness = 0;
    int condition = 0;              // HeadCondition
    Real rotationalStiffness = 0;   // kθ, read for HeadCondition::ShearRotationalStiffness
};

// The number of negative eigenvalues of the system, counted from the signs of the pivots of a symmetric
// factorisation; a zero pivot counts as one (the system is singular at a critical thrust).
//
// With its imaginary nodes eliminated by the head and tip rows, the difference system is D S, D diagonal and
// positive (2 at a head whose shear is given and at the tip, 1 elsewhere) and S the symmetric matrix of the
// discrete energy
//   ½ Σ_{j=1}^{n−1} R_j c_j² + ½ R_0 α (y_1 − y_0)² − ½ Q h² Σ_e (y_{e+1} − y_e)² + ½ Σ_i k_i y_i²,
// with c_j = y_{j−1} − 2 y_j + y_{j+1}, k_i = Es_i h⁴ (half of it at the ends, the tip adding h³ kt), α = 0 for a
// given moment, 2 for a given slope and kθ h/(R_0 + kθ h/2) for a rotational restraint. Where the head deflection is
// given, y_0 is no unknown. D S is congruent to D^½ S D^½, so its eigenvalues are real and S has as many of them
// negative: the thrust lies beyond that many critical thrusts of the discrete problem, whatever the loads, and one
// or more is a state that no load holds in stable equilibrium.
int NegativeEigenvalues(const StabilitySystem& system);

inline bool BeyondCriticalThrust(const StabilitySystem& system) { return NegativeEigenvalues(system) > 0; }

// The share of the largest diagonal entry of S within which an eigenvalue is the round-off of a zero: the
// elimination of a singular S leaves its last pivot some tens of the extended real's round-off from zero, of
// either sign.
constexpr Real RoundOffEigenvalue = 1e-14L;

// The number of eigenvalues of the system below −RoundOffEigenvalue times the largest diagonal entry of S. Where S is
// singular, as without a thrust where the soil has failed all along the pile and nothing holds it from turning, its
// zero eigenvalue counts as none, whichever sign the round-off gives its pivot.
int ClearlyNegativeEigenvalues(const StabilitySystem& system);

// The direction in which an unstable state gives way: per node 0 .. n into `mode`, the v = L⁻ᵀ e_k of the
// factorisation's first pivot that is not positive, at row k, whose energy vᵀ S v is that pivot; none at the nodes
// below k and at a given head deflection, its largest entry one. False where every pivot is positive.
bool NegativeMode(const StabilitySystem& system, std::vector<Real>& mode);

// How closely the critical thrust is located: the largest thrust found stable lies within this fraction below the
// least found unstable. A series whose every bisection is unstable stops after the given number of halvings.
constexpr Real CriticalThrustTolerance = 0.002L;
constexpr int MostBisections = 60;

// The least thrust without a stable solution, located by bisection between `stable`, a thrust with one, and
// `unstable`, one without, until the two lie within `tolerance` of each other. `stableAt(thrust)`
// solves at a thrust between them and tells whether it is stable; `unstableAt(thrust)` is told each thrust that
// takes the place of `unstable`.
template <class StableAt, class UnstableAt>
Real LocateCriticalThrust(Real stable, Real unstable, StableAt stableAt, UnstableAt unstableAt,
                          Real tolerance = CriticalThrustTolerance)
{
    for (int k = 0; k < MostBisections && unstable - stable > tolerance * unstable; ++k) {
        const Real middle = stable + (unstable - stable) / 2;
        if (stableAt(middle)) {
            stable = middle;
        } else {
            unstable = middle;
            unstableAt(middle);
        }
    }
    return unstable;
}

} // namespace kalno::engine
