#include "engine/section/BendingStiffnessUpdate.h"

#include <cmath>
#include <limits>

namespace kalno::engine {

namespace {

// How many times its last change the curvature of a node may be carried on by the crossing in one iteration: a
// hinge on a level branch that the secant alone moves by a hundredth of its way each time gets there in a few. A
// longer reach overshoots where hinges at several nodes answer each other, and the iteration swings for hundreds
// of iterations, stopping (or not) where round-off leads it.
constexpr Real LongestReach = 10;

// The first curvature at which M(φ) + K φ = A on the curve, M linear in φ between its points and through the
// origin below the first; false when the line stays above the curve.
bool CrossingWithLine(const MomentCurvatureCurve& curve, Real a, Real k, Real& phi)
{
    Real phi0 = 0, f0 = -a;
    for (const CurvePoint& p : curve.points) {
        Real f1 = p.moment + k * p.curvature - a;
        if (f1 >= 0) {
            phi = phi0 + (p.curvature - phi0) * (-f0) / (f1 - f0);
            return phi > 0 && std::isfinite(phi);
        }
        phi0 = p.curvature;
        f0 = f1;
    }
    return false;
}

} // namespace

MomentCurvatureCurve NonDecreasingEnvelope(const MomentCurvatureCurve& curve)
{
    MomentCurvatureCurve envelope = curve;
    envelope.points.clear();
    const CurvePoint* previous = nullptr;
    bool inDip = false;
    for (const CurvePoint& p : curve.points) {
        if (!envelope.points.empty() && p.moment < envelope.points.back().moment) {
            inDip = true;
        } else {
            if (inDip) {
                // The curve regains the largest moment so far between the last point and this one.
                const Real top = envelope.points.back().moment;
                const Real t = (top - previous->moment) / (p.moment - previous->moment);
                const Real regained = previous->curvature + t * (p.curvature - previous->curvature);
                if (regained < p.curvature)
                    envelope.points.push_back({top, regained});
                inDip = false;
            }
            envelope.points.push_back(p);
        }
        previous = &p;
    }
    // A curve that ends below its largest moment: the envelope stays level to the curve's last curvature.
    if (inDip)
        envelope.points.push_back({envelope.points.back().moment, curve.points.back().curvature});
    return envelope;
}

Real NextBendingStiffness(const MomentCurvatureCurve& curve, Real curvature, Real moment, BendingState& previous)
{
    const Real phi = std::fabs(curvature), m = std::fabs(moment);
    // A solution that is not finite has no place on the curve: the stiffness is not a number either, which ends
    // the iteration that gave it, rather than one taken from the curve's end.
    if (!std::isfinite(phi) || !std::isfinite(m))
        return std::numeric_limits<Real>::quiet_NaN();
    Real ei = 0;
    Real taken = phi;
    if (!curve.StiffnessAtCurvature(phi, ei)) {
        ei = curve.points.back().Stiffness();
        taken = curve.points.back().curvature;
    }
    if (previous.known && phi > curve.points.front().curvature && m > 0) {
        const Real dphi = phi - previous.curvature;
        if (std::fabs(dphi) > 1e-9L * phi) {
            const Real k = -(m - previous.moment) / dphi;
            Real crossing = 0, at = 0;
            if (k >= 0 && std::isfinite(k) && CrossingWithLine(curve, m + k * phi, k, crossing) &&
                (crossing - phi) * dphi > 0) {
                if (std::fabs(crossing - phi) > LongestReach * std::fabs(dphi))
                    crossing = phi + LongestReach * dphi;
                if (curve.StiffnessAtCurvature(crossing, at)) {
                    ei = at;
                    taken = crossing;
                }
            }
        }
    }
    previous = {phi, m, true, taken};
    return ei;
}

} // namespace kalno::engine
