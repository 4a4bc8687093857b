#pragma once

#include "engine/section/FiberSection.h"

#include <string>

namespace kalno::engine {

// The outline of a rolled steel shape from the dimensions the input file gives (width, depth, flange and web
// thickness; the wall for tubes), bent about its strong or weak axis, with its centroid on the bending axis.
// Fillets and sloped flanges are left out. `face` is the width that meets the soil: the flange width about
// the strong axis, the depth about the weak axis. False for a family without a model (a pipe is a ring of the
// caller's own diameter and wall).
struct RolledShape {
    Outline outline;
    Real face = 0;
    Real area = 0;
};

bool RolledShapeOutline(int family, const std::string& name, Real width, Real depth, Real flange, Real web,
                        bool strongAxis, RolledShape& out);

} // namespace kalno::engine
