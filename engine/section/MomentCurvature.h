#pragma once

#include "engine/section/FiberSection.h"
#include "platform/Real.h"

#include <vector>

namespace kalno::engine {

struct CurvePoint {
    Real moment = 0;    // N m
    Real curvature = 0; // rad/m
    Real Stiffness() const { return moment / curvature; }
};

// Where a curve ends and where its nominal capacity is taken, as strains of the extreme compression fibre.
struct CurveLimits {
    Real ultimateStrain = 0.0038L; // the last point of the curve
    Real nominalStrain = 0.003L;   // 0: the capacity is the peak of the curve
};

enum class CurveStatus { Computed, NoEquilibrium, AboveCompressionCapacity, BelowTensionCapacity };

// The moment-curvature relation of a section at one axial thrust (N, compression positive), curvature
// ascending from 1/10 000 of the last point to the curve's end at the ultimate strain.
struct MomentCurvatureCurve {
    CurveStatus status = CurveStatus::Computed;
    Real thrust = 0;
    Real capacity = 0; // nominal moment, N m
    std::vector<CurvePoint> points;
    // The thrust crushed the section before its extreme fibre reached the ultimate strain: the curve ends at
    // the largest strain that keeps equilibrium.
    bool shortened = false;
    // Points of the rising branch gave a moment of zero or less (an eccentric prestress) and were left out.
    bool negativeMoments = false;
    // The largest moment came before the nominal strain, well above the moment at it (a section weaker once
    // cracked than uncracked).
    bool peakBeforeNominal = false;

    bool ok() const { return status == CurveStatus::Computed; }
    // The largest moment of the curve.
    Real PeakMoment() const;
    // Secant stiffness M/φ at curvature |φ|, linear in φ between points; false beyond the last point, and for a
    // curvature that is not finite.
    bool StiffnessAtCurvature(Real curvature, Real& ei) const;
};

inline constexpr int CurvePoints = 100;

// Strain at y = 0 that balances the thrust at curvature φ; a bracketed root search from `guess`.
// `step` is the first widening of the bracket (0: from the curvature). `moment`, when given, receives the
// moment of that state; where the balance falls on a jump of the axial force (a fibre cracking), the moments
// on its two sides in the proportion that balances the thrust.
bool SolveCentroidStrain(const FiberSection& s, Real phi, Real thrust, Real guess, Real& eps0, Real step = 0,
                         Real* moment = nullptr);
// Curvature at which the strain at height y is `strain` with the section in equilibrium under the thrust; the
// moment as above.
bool SolveCurvatureForStrain(const FiberSection& s, Real y, Real strain, Real thrust, Real& phi, Real& eps0,
                             Real* moment = nullptr);

MomentCurvatureCurve ComputeMomentCurvature(const FiberSection& s, Real thrust, const CurveLimits& limits,
                                            int points = CurvePoints);

// The bilinear curve of an elastic-plastic section: EI up to the plastic moment, then EI / 1000, ending at 20
// times the curvature of first yield like a steel section's curve; its capacity is the plastic moment.
MomentCurvatureCurve ElasticPlasticCurve(Real ei, Real plasticMoment, int points = CurvePoints);

// Moment at which the extreme tension fibre reaches the tensile strength of the concrete, at the thrust.
bool CrackingMoment(const FiberSection& s, Real thrust, Real& moment);

} // namespace kalno::engine
