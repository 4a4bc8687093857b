#pragma once

#include "engine/solver/AnalysisData.h"
#include "platform/Real.h"

namespace kalno::engine {

class PileModel;

// Whether the springs of the soil and of the tip, at the moduli the iteration starts with, hold the pile as a
// rigid body together with what the head condition gives: its movement y = a + b x is then determined by them,
// whatever its bending stiffness. A first system that the solve finds singular on such a pile is one too stiff
// for the arithmetic, not one that nothing restrains. The springs are weighed as the node equations sum them,
// the head and tip nodes by half a step; a thrust turns the pile over by Q b L against the springs' moment.
bool HeldAsRigidBody(const PileModel& pile, const LoadCaseSi& load, Real tipStiffness);

// The largest soil spring of a node over an increment, Es h⁴, over the largest bending term of the node
// equations, R: how far below the bending the springs stand in the rows of the system.
Real SpringToBendingRatio(const PileModel& pile);

} // namespace kalno::engine
