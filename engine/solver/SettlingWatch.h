#pragma once

#include "platform/Real.h"

#include <algorithm>
#include <limits>

namespace kalno::engine {

// Whether a secant iteration is settling: it watches the smallest change of each window of iterations, and tells
// when one window's is not a quarter of the window's before it (a cycle, a swing, a creep too slow to end, or a
// stall of small changes above what the end rule accepts), or when the iterations left before the limit are no
// more than those kept for the Newton solve that goes on from there. A course that settles at all settles by far
// more than a factor of four in a window: an iteration whose changes fall by no more than that takes hundreds of
// iterations to end, where the Newton solve takes a few.
class SettlingWatch {
public:
    // The iterations of one window, and the first iteration at which a window is judged: the relaxation has
    // begun and two windows have passed.
    static constexpr int Window = 25;
    static constexpr int FirstJudged = 20 + 2 * Window;
    static constexpr Real LeastFall = 4;
    // The iterations kept for the Newton solve at the end of the limit.
    static int Reserved(int limit) { return std::min(limit / 4, 60); }

    explicit SettlingWatch(int limit) : handover_(limit - Reserved(limit)) {}

    // Takes the change of iteration `iteration`; true where the iteration does not settle. The windows end at the
    // multiples of Window. Out of line: inlined, it changes how the compiler lays out the iteration's loops over the
    // nodes, which then cost more than the call does.
    [[gnu::noinline]] bool Unsettled(Real change, int iteration)
    {
        current_ = std::min(current_, change);
        if (iteration < windowEnd_ && iteration < handover_)
            return false;
        if (iteration >= handover_)
            return true;
        windowEnd_ = (iteration / Window + 1) * Window;
        const bool unsettled = iteration >= FirstJudged && !(current_ * LeastFall < before_);
        before_ = current_;
        current_ = std::numeric_limits<Real>::infinity();
        return unsettled;
    }

private:
    int handover_;
    int windowEnd_ = Window;
    Real before_ = std::numeric_limits<Real>::infinity();
    Real current_ = std::numeric_limits<Real>::infinity();
};

} // namespace kalno::engine
