#pragma once

// The springs and bending of the engine's pile as the dense equations of DenseLoadPath.h take them: each node's
// resistance from its p-y curve in the engine's pile model, the law of the input, and a section's M(φ) linear
// between the points of its curve and beyond its last point along its last piece.

#include "DenseLoadPath.h"

#include "engine/section/MomentCurvature.h"
#include "engine/solver/BeamColumn.h"

#include <cmath>

namespace kalno::engine::testing {

// Node i's resistance p at deflection u relative to the soil and its slope, by central differences.
inline void NodeSpring(const PileModel& pile, int i, Real u, Real& p, Real& slope)
{
    const PileNode& node = pile.nodes()[static_cast<std::size_t>(i)];
    p = node.HasSoil() ? node.Modulus(u) * u : 0;
    const Real d = std::fabs(u) * 1e-6L + 1e-18L;
    slope = node.HasSoil() ? (node.Modulus(u + d) * (u + d) - node.Modulus(u - d) * (u - d)) / (2 * d) : 0;
}

// The secant and tangent stiffness of M = R c / h² at the second difference c, on `curve` at the node step h.
inline void CurveBending(const MomentCurvatureCurve& curve, Real h, Real c, Real& secant, Real& tangent)
{
    const Real phi = std::fabs(c) / (h * h);
    const auto& points = curve.points;
    secant = tangent = points.front().Stiffness();
    for (std::size_t k = 1; k < points.size() && phi > points.front().curvature; ++k)
        if (phi <= points[k].curvature || k + 1 == points.size()) {
            tangent = (points[k].moment - points[k - 1].moment) / (points[k].curvature - points[k - 1].curvature);
            secant = (points[k - 1].moment + tangent * (phi - points[k - 1].curvature)) / phi;
            break;
        }
}

} // namespace kalno::engine::testing
