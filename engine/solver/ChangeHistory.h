#pragma once

#include "platform/Real.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kalno::engine {

// What the secant iteration keeps of the changes of its deflections, in its arithmetic T, and the rules that read
// them: the end rule, the extrapolation of a course that settles at a steady ratio or in a steady cycle, and the
// verdict on a course that reached the iteration limit.
template <class T>
struct ChangeHistory {
    // Ratios of successive changes between which a steady iteration is extrapolated to where it settles, and how
    // far two successive ratios may differ, relative to the last, to count as steady. A relaxed iteration near a
    // soil's capacity or a buckling load can creep at ρ of 0.95 to 0.998, and would take hundreds of iterations,
    // where a few extrapolations end it; one that settles faster is left to the relaxation, since the extrapolation
    // multiplies whatever of its last change does not settle at ρ by 1/(1 − ρ). Above SlowestUnrelaxed the spread
    // shrinks with (1 − ρ)², so that the error of the extrapolated remainder ρ/(1 − ρ), which an error of ρ moves by
    // that over ρ (1 − ρ), shrinks as ρ nears 1 instead of growing.
    static constexpr Real FastestExtrapolated = 0.4L;
    static constexpr Real SlowestUnrelaxed = 0.85L;
    static constexpr Real CreepingRatio = 0.95L;
    static constexpr Real SlowestExtrapolated = 0.998L;
    static constexpr Real SteadyRatioSpread = 0.1L;
    // A relaxed iteration whose moment-curvature nodes take their branches in a cycle settles by one ratio per
    // cycle rather than per iteration: each change is ρ times the one a cycle before, while from one change to the
    // next they rise and fall. Cycles of up to this many iterations are looked for.
    static constexpr int LongestCycle = 32;

    // A cycle over whose last three each change is ρ times the one a cycle before: its iterations (0 for none)
    // and ρ.
    struct Cycle {
        int length = 0;
        T rho = 0;
    };

    T previous = 0, before = 0, earlier = 0; // the last three changes, the latest first
    T extrapolatedRho = 0;                   // the ratio of the last extrapolation
    int extrapolatedAt = 0;                  // its iteration
    std::vector<T> relaxedChanges;           // the changes of this attempt since it was relaxed

    // The end rule, for the change of iteration `iteration`. One small change bounds nothing: an iteration that
    // swings can take one small step among large ones, and one that settles geometrically, each change ρ times the
    // one before, still lies Δ ρ/(1 − ρ) from where it settles. The case is converged when two successive changes
    // are below the tolerance and so is that remainder, with ρ the larger of the last two ratios of changes (one
    // ratio can fall low where two parts of the deflections settle at different rates); or when the change is
    // round-off of the deflections (`deflectionRoundOff()`, worked out only where the changes are that small) or
    // of the solve, whatever the ratios, which round-off makes meaningless.
    // Since an extrapolation, whose change is no step of the iteration, ρ is no less than the one it went by.
    // Where the last three ratios rise, the faster part is still dying out and the slower one taking over: the
    // ratio goes on rising toward the slower part's, and ρ is that limit, extrapolated from the three (Aitken's
    // Δ² on the ratios); one that rises ever faster has not shown its limit yet.
    template <class RoundOff>
    [[gnu::always_inline]] bool Settled(T change, int iteration, T tolerance, Real solveRoundOff,
                                        RoundOff deflectionRoundOff) const
    {
        if (!(iteration > 1 && change < tolerance && previous < tolerance))
            return false;
        const T roundOff = deflectionRoundOff();
        const T ratio = change / previous;
        const T rhoBefore = iteration > extrapolatedAt + 2 ? previous / before : T(0);
        T rho = std::max({ratio, rhoBefore, extrapolatedRho});
        if (iteration > extrapolatedAt + 3 && iteration > 3) {
            const T rhoEarlier = before / earlier;
            if (rhoEarlier < rhoBefore && rhoBefore < ratio) {
                const T q = (ratio - rhoBefore) / (rhoBefore - rhoEarlier);
                rho = q < 1 ? std::max(rho, ratio + (ratio - rhoBefore) * q / (1 - q)) : T(1);
            }
        }
        return change <= roundOff || change <= solveRoundOff || (rho < 1 && change * rho < tolerance * (1 - rho));
    }

    // Whether the change grew, as a swing does. The change after an extrapolation is the extrapolation's, not a
    // swing.
    [[gnu::always_inline]] bool Grows(T change, int iteration) const
    {
        return iteration > 2 && iteration != extrapolatedAt + 1 && change > previous;
    }

    // An iteration that settles geometrically, each change ρ times the one before with ρ steady, still has
    // Δ ρ/(1 − ρ) to go, which takes it many iterations at ρ near 0.8 and hundreds near 1: the next moduli are
    // taken at the deflections extrapolated that far (Aitken's Δ²), and the iteration goes on from there. Not
    // where the stiffness follows a moment-curvature curve, until the iteration is relaxed and creeps: three
    // ratios that agree that closely tell a steady course from one whose nodes change branch on their curves.
    // A relaxed iteration goes on from its relaxed deflections. The ratios are those of three changes since the
    // last extrapolation. The factor ρ/(1 − ρ) of the last step, 0 where the course is not steady.
    [[gnu::always_inline]] T Extrapolation(T change, int iteration, bool relaxed, bool anyCurve, T tolerance)
    {
        T extrapolation = 0;
        if (iteration >= extrapolatedAt + 5) {
            const T rho = change / previous;
            const T spread = SteadySpread(rho);
            bool steady = relaxed ? rho > T(CreepingRatio) && rho < T(SlowestExtrapolated)
                                    : !anyCurve && change > tolerance && rho > T(FastestExtrapolated) &&
                                          rho < T(SlowestUnrelaxed);
            for (T r : {previous / before, before / earlier})
                steady = steady && std::fabs(r - rho) < spread;
            if (steady) {
                extrapolation = rho / (1 - rho);
                extrapolatedRho = rho;
                extrapolatedAt = iteration;
            }
        }
        return extrapolation;
    }

    // The shortest cycle over whose last three each change of the relaxed course is ρ times the one a cycle before,
    // ρ steady and the same for every step of the cycle. Since the slow part of such a course is the hinges'
    // curvatures, extrapolating the deflections alone leaves it as it was: the iterate of a cycle before is
    // extrapolated to the cycle's end, the relaxed deflections that give the moduli and the solution that gives
    // the curvatures.
    Cycle SteadyCycle(int iteration) const
    {
        Cycle found;
        const int last = static_cast<int>(relaxedChanges.size()) - 1;
        for (int p = 2; p <= LongestCycle && found.length == 0 && iteration >= extrapolatedAt + 3 * p; ++p) {
            if (last < 3 * p)
                break;
            const T rho = relaxedChanges[last] / relaxedChanges[last - p];
            if (!(rho > std::pow(T(CreepingRatio), p) && rho < T(SlowestExtrapolated)))
                continue;
            const T spread = SteadySpread(rho);
            // A course that falls at every step is a creep of one ratio, which Extrapolation takes.
            bool rises = false;
            for (int j = 0; j < p; ++j)
                rises = rises || relaxedChanges[last - j] > relaxedChanges[last - j - 1];
            bool steady = rises;
            for (int j = 0; steady && j < p; ++j)
                for (int k : {last - j, last - j - p})
                    steady = steady && std::fabs(relaxedChanges[k] / relaxedChanges[k - p] - rho) < spread;
            if (steady)
                found = {p, rho};
        }
        return found;
    }

    // The change of iteration `iteration` becomes the latest.
    [[gnu::always_inline]] void Push(T change)
    {
        earlier = before;
        before = previous;
        previous = change;
    }

    // After the extrapolation of a cycle, the remainder test goes on with the ratio per iteration that ρ makes
    // over the cycle.
    [[gnu::always_inline]] void TakeCycle(const Cycle& cycle, int iteration)
    {
        if (cycle.length > 0) {
            extrapolatedRho = std::max(extrapolatedRho, static_cast<T>(std::pow(cycle.rho, T(1) / cycle.length)));
            extrapolatedAt = iteration;
        }
    }

    // Whether an iteration that ends at `iteration` without converging was still converging: it reached the limit
    // with its last three changes falling steadily, none of them the jump of an extrapolation.
    bool StillConverging(int iteration, int limit) const
    {
        const Real lastRatio = previous / before, ratioBefore = before / earlier;
        return iteration == limit && iteration > extrapolatedAt + 3 && lastRatio < 1 &&
               std::fabs(lastRatio - ratioBefore) < SteadyRatioSpread * lastRatio;
    }

private:
    static T SteadySpread(T rho)
    {
        const T slowness = std::min(T(1), (1 - rho) / T(1 - SlowestUnrelaxed));
        return T(SteadyRatioSpread) * rho * slowness * slowness;
    }
};

} // namespace kalno::engine
