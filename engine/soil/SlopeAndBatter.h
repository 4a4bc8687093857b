#pragma once

#include "platform/Real.h"

namespace kalno::engine {

// How the ground slope and the pile batter change the ultimate resistance for a load in one direction.
// Angles are in radians. The ground slope is positive where the ground falls towards the positive
// deflections; the batter is positive where the pile's tip lies on the negative side of its head, so
// that a load towards the positive side pushes the pile into the soil beneath its front face.
// `direction` is +1 for loading (and deflection) towards the positive side, -1 towards the negative side.

// The slope as the loading sees it: positive when the load pushes the pile towards the downhill side.
inline Real SlopeTowards(Real slope, int direction) { return direction < 0 ? -slope : slope; }

// The factor on the clay wedge resistance in sloping ground: 1/(1 + tan θ) for loading towards the downhill
// side (Reese, Isenhower & Wang 2006, for the wedge of stiff clay); level ground is kept for loading uphill,
// which errs on the safe side where no published form was found. Exactly 1 on level ground.
Real ClayWedgeSlopeFactor(Real slopeTowardsLoad);

// Kubo (1965): the ratio of the soil resistance of a battered pile in sand to that of a vertical pile, by
// the batter as the loading sees it (positive when the load pushes the pile into the soil beneath it).
// Exactly 1 for a vertical pile; not a number for a batter that is not finite.
Real BatterResistanceRatio(Real batterTowardsLoad);

} // namespace kalno::engine
