#pragma once

#include "engine/section/MomentCurvature.h"

namespace kalno::engine {

// A node's curvature and moment in the last solution, kept from one iteration to the next.
struct BendingState {
    Real curvature = 0;
    Real moment = 0;
    bool known = false;
    Real taken = 0; // the curvature of the curve's point whose secant the next stiffness is
};

// The curve a node's bending stiffness follows: the computed curve's non-decreasing envelope. A reinforced
// concrete section can carry less moment just after cracking than at it, so that one moment has up to three
// curvatures on the computed curve, and the node would settle on one or another from load to load. On the
// envelope the moment stays at its largest value so far until the curve reaches it again: each moment has one
// curvature, the first at which the curve reaches it, and a node's curvature grows with its moment, so that the
// pile's deflection grows with its load. The status, thrust, capacity and flags are the curve's own.
MomentCurvatureCurve NonDecreasingEnvelope(const MomentCurvatureCurve& curve);

// The next secant stiffness M/φ of a node on its moment-curvature curve, from the node's curvature and moment
// in the solution just found. The secant at the solution's curvature alone converges slowly on a flat branch
// of the curve, where the moment the pile needs fixes the curvature instead: two successive solutions give the
// line M = A − K φ along which the rest of the pile holds the node, and its crossing with the curve is the
// next estimate. The line is only as good as the rest of the pile is unchanged between the two solutions: where
// the soil or a neighbouring hinge moved too, a crossing that turns the curvature back, or flings it far beyond
// its last change, swings from one solution to the next and never settles. So the crossing is taken only on
// the way the curvature went, and at most a hundred times its last change further. When the two solutions give no
// such line (the first iteration, equal curvatures, a rising line), or the line passes above the curve, or the
// crossing turns back, the secant at the solution's curvature is taken; beyond the curve's end, the secant of
// its last point. A curvature or moment that is not finite gives a stiffness that is not a number.
Real NextBendingStiffness(const MomentCurvatureCurve& curve, Real curvature, Real moment, BendingState& previous);

} // namespace kalno::engine
