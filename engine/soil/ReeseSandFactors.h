#pragma once

#include "platform/Real.h"

namespace kalno::engine {

// The empirical factors of the sand criterion of Reese, Cox & Koop (1974) at a relative depth x/b:
// pu = A ps at yu = 3b/80 and pm = B ps at ym = b/60, ps being the wedge or flow resistance.
struct ReeseSandFactors {
    Real a = 0;
    Real b = 0;
};

ReeseSandFactors ReeseSandFactorsAt(Real depthOverWidth, bool cyclic);

} // namespace kalno::engine
