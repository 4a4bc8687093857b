#pragma once

#include "engine/solver/AnalysisData.h"
#include "engine/solver/BandedSolver.h"
#include "engine/solver/Stability.h"
#include "engine/section/MomentCurvature.h"
#include "platform/Real.h"

#include <optional>
#include <vector>

namespace kalno::engine {

class PileModel;

// Newton's method on the equations whose fixed point the secant iteration looks for, for the cases where that
// iteration does not settle: on curves that stiffen, the secant of a deflection lies below the tangent, and the
// iteration swings about the solution for ever; near a hinge or a soil's capacity it creeps. Each node's soil
// resistance p(y − ys) and bending moment M(φ) are linearised by their tangents (dp/dy of the node's spring,
// dM/dφ of its moment-curvature curve), and each step is cut back until the residual of the equations falls, so
// that the solve converges from wherever the secant iteration stood whenever the equations have a solution near
// it. The equations are those of the secant iteration at its fixed point, in the difference form of the moments:
// the node rows of the moments m(j) = R(j) c(j), with c the second differences and R the secant stiffness at c,
// the head and tip rows as the head condition and tip spring give them.
class NewtonFallback {
public:
    explicit NewtonFallback(int maxIncrements);

    // What the equations hold besides the deflections: the pile, the load case, per node its distributed load
    // (N/m), soil movement (m) and moment-curvature curve (null for an elastic node).
    struct Problem {
        const PileModel* pile = nullptr;
        const LoadCaseSi* load = nullptr;
        const std::vector<Real>* loads = nullptr;
        const std::vector<Real>* movements = nullptr;
        const std::vector<const MomentCurvatureCurve*>* curves = nullptr;
    };
    enum class End {
        Converged,
        // The steps still fell steadily, or the path of the loads still advanced, when the iterations ran out.
        StillConverging,
        // The steps did not settle, or no step along the Newton direction lowered the residual.
        NotConverged,
        // The head went beyond a thousand times the deflection limit.
        RunAway,
        // The tangent system is singular.
        Singular,
        NonFinite,
        // The solution found is unstable, and the path of the lateral loads under the whole thrust leaves the
        // stable branch before it reaches them, or ends where the pile under the thrust is past its buckling load:
        // the thrust exceeds what the pile carries at these loads.
        Unstable,
        // The path of the loads ends short of them: no equilibrium lies a small step beyond its last point, where
        // the soil no longer resists a larger load.
        NotCarried,
        // The path of the loads ends short of them with a section at the peak of its curve or beyond its end.
        SectionCapacity
    };
    struct Outcome {
        End end = End::NotConverged;
        int iterations = 0;       // the Newton steps taken
        Real lastChange = 0;      // the largest change of deflection of the last step
        Real largestHead = 0;     // the largest head deflection of its iterates
    };
    // Goes on from the deflections y(-2) .. y(n+2) in `y` for at most `iterations` steps; `y` holds the last iterate.
    // Where that does not converge, or converges on an unstable equilibrium of a pile under thrust, the lateral loads
    // are followed from the straight pile under the whole thrust in steps along the stable branch, within the same
    // steps.
    // `alongLoads`: the path from the straight pile alone, for a case whose secant iteration settled on an
    // unstable equilibrium.
    Outcome Solve(const Problem& problem, std::vector<Real>& y, int iterations, bool alongLoads = false);

    // Whether the state at the deflections `y` lies beyond a critical thrust: its tangent system (per node dp/dy of
    // the spring and dM/dφ of the section, the tip spring's slope) has more negative eigenvalues under the thrust
    // than without it. The tangent, not the secant, tells a stable equilibrium from an unstable one: on curves that
    // soften the secant system of a state on the falling branch of the load path is still positive definite, and
    // on curves that stiffen the secant system of a stable state can be indefinite.
    bool BeyondCriticalThrust(const Problem& problem, const std::vector<Real>& y);

    // The secant state at the deflections `y`: per node, the soil modulus and the bending stiffness R of its
    // difference equation, and the secant of the tip spring; what the rest of the solve reads of a solution.
    void SecantState(const Problem& problem, const std::vector<Real>& y, std::vector<Real>& moduli,
                     std::vector<Real>& stiffness, Real& tipSecant) const;

private:
    // The tangent system at `y` under the thrust, for the stability test: per node dp/dy of the spring and dM/dφ of
    // the section, the tip spring's slope.
    StabilitySystem TangentSystem(const Problem& problem, const std::vector<Real>& y);
    // The factor of the thrust at which the tangent system at `y` passes a critical thrust (1 where it is beyond
    // one already, infinite where it passes none below LargestThrustFactor).
    Real CriticalThrustFactor(const Problem& problem, const std::vector<Real>& y,
                              Real tolerance = CriticalThrustTolerance);
    // Whether the path of the loads, whose last points `before` and `path` lie at the loads times factor −
    // lastStep and factor, reaches a limit point before the whole loads: the factor of its critical thrust falls
    // towards one along it, and the chord through the two points reaches one within the loads; `rootOfLoad`: its
    // excess over one as the square root of the load still to go, as at a smooth limit point, reaches none within
    // them.
    bool LimitWithinLoads(const Problem& problem, const std::vector<Real>& path, const std::vector<Real>& before,
                          Real factor, Real lastStep, bool rootOfLoad = false);
    // Per node at `y`: the curvature, the secant and tangent of the bending, the moment, the soil resistance and,
    // where `tangents`, its slope; the tip spring's force and, where `tangents`, its slope.
    void Linearise(const Problem& problem, const std::vector<Real>& y, bool tangents);
    // The residual of every row at `y` into `residual_`, and where `tangents`, the tangent system into `system_`.
    void Evaluate(const Problem& problem, const std::vector<Real>& y, bool tangents);
    Real ResidualNorm() const;
    // Newton's method from `y` at the loads times loadFactor_.
    Outcome Newton(const Problem& problem, std::vector<Real>& y, int iterations);
    // From an unstable state `y` at the loads times loadFactor_, Newton's method from `y` moved either way along the
    // direction in which it gives way (the tangent system's mode of negative energy), by ever larger shares of its
    // largest deflection, within `iterations` in all, counted in `outcome`; true, with `y` that equilibrium, where one
    // is stable.
    bool GiveWay(const Problem& problem, std::vector<Real>& y, int iterations, Outcome& outcome);
    // Past the last point `path` of a path of the loads that stopped short of them at the loads times `factor`, a
    // small fold of the path, as where the stiff soil about the point a short pile turns on passes a node: Newton's
    // method at the loads times factor plus two, four, ... times `lastStep`, up to SmallestLoadStep, from the line
    // through `before` and `path`. True, with `before` and `path` the last two points of the path, `factor` and
    // `lastStep` moved on, where it converges on a stable equilibrium within the line's prediction and within
    // SmallFoldShare of the largest deflection of it, further from a critical thrust than `path`.
    bool PassSmallFold(const Problem& problem, std::vector<Real>& path, std::vector<Real>& before, Real& factor,
                       Real& lastStep, int iterations, Outcome& outcome);
    // From the last point `path` of a path of the loads that stopped short of them, with the point `before` it,
    // Newton's method at the loads from `path` moved on along the chord between them, by ever larger shares of its
    // largest deflection; true, with `path` that equilibrium, where one has a positive definite tangent system.
    bool SnapAlongChord(const Problem& problem, std::vector<Real>& path, const std::vector<Real>& before,
                        int iterations, Outcome& outcome);
    // How a state is moved before Newton's method looks for an equilibrium from there: from `least` to `most` of its
    // largest deflection in doublings, each way where `bothWays`; the equilibrium taken is stable under the thrust,
    // or where `positiveDefinite`, has no negative eigenvalue of its tangent system at all; where `rounded` and no
    // move finds one, each is tried again on the curves rounded.
    struct Moves {
        Real least, most;
        bool bothWays, positiveDefinite, rounded;
    };
    // From `y` at the loads times loadFactor_, moved along `direction` (per node, largest entry one) as `moves`
    // says, Newton's method within `iterations` in all, counted in `outcome`; true, with `y` that equilibrium, at the
    // first that is stable.
    bool MoveToEquilibrium(const Problem& problem, std::vector<Real>& y, const std::vector<Real>& direction,
                           const Moves& moves, int iterations, Outcome& outcome);
    // Newton's method from `y` at the loads times loadFactor_ on the moment-curvature curves rounded, each moment the
    // curve's mean over a share of its curvature either side, that share falling stage by stage to none, each stage
    // from the equilibrium of the last; converged only where the last stage, on the curves themselves, converges.
    Outcome RoundedNewton(const Problem& problem, std::vector<Real>& y, int iterations);
    // From the straight pile, whose springs on curves of infinite initial slope have no tangent, the first guess at
    // the lateral loads times loadFactor_ is the solve of the secant iteration's first system, with the moduli of a
    // small deflection, under a thrust of one small enough that the pile on them is stable; added to `y`, which
    // holds the straight pile's zeros.
    void FirstGuess(const Problem& problem, std::vector<Real>& y);
    // Whether a node of a nonlinear section bends beyond the last point of its curve at `y`, or to the peak of its
    // moment.
    bool AtSectionCapacity(const Problem& problem, const std::vector<Real>& y) const;

    // Made at the first case that falls back, since most runs have none.
    std::optional<BandedSolver<4, 4, Real>> system_;
    std::size_t size_;
    std::vector<Real> residual_, curvature_, secant_, tangent_, moment_, resistance_, resistanceSlope_;
    std::vector<Real> trial_, step_;
    Real tipForce_ = 0, tipSlope_ = 0;
    // The share of the lateral loads (head loads, distributed loads, soil movement) and of the thrust that the
    // equations take.
    Real loadFactor_ = 1, thrustFactor_ = 1;
    // Whether a node's bending and spring tangents are the chords of their curves over a small step about its
    // curvature and deflection, rather than the slopes of the segments they stand on.
    bool chords_ = false;
    // The share of its curvature either side over which each node's moment is the mean of its curve; none but in a
    // rounded Newton solve.
    Real smoothing_ = 0;
    // Where given, per node, the springs' slopes: the moduli of a small deflection, for the first guess.
    const Real* startSlopes_ = nullptr;
    std::vector<Real> startModuli_;
    // Per node, its deflection relative to the soil where the tangents were last taken; empty at a Newton solve's
    // first step.
    std::vector<Real> tangentDeflections_;
};

} // namespace kalno::engine
