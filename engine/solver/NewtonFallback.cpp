#include "engine/solver/NewtonFallback.h"

#include "engine/solver/BeamColumn.h"
#include "engine/solver/Stability.h"
#include "model/InputCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kalno::engine {

namespace {

constexpr Real PivotLimit = 1e-12L;
// A step is cut in half until the residual falls by this fraction of what the full step's linearisation promises
// (Armijo's rule), at most this many times.
constexpr Real SufficientFall = 1e-4L;
constexpr int LongestCut = 30;
// The relative step of the differences that give a spring's tangent: far above the extended real's round-off of
// p, far below the scale over which a curve bends; across a kink of a piecewise-linear curve it gives the mean of
// the two slopes.
constexpr Real TangentStep = 1e-7L;
// A step this small, relative to the largest deflection, is round-off of the solve.
constexpr Real RoundOffStep = 1e-15L;
// The relative step of the chords that give the tangents of a node's bending and spring after a step that the
// line search cut short.
constexpr Real CurveTangentStep = 1e-3L;
// A step cut to less than this fraction of the Newton step changes the kind of the bending tangents.
constexpr Real SlowStep = 0.125L;
// A node whose moment is within this share of its curve's peak is at the section's capacity.
constexpr Real PeakShare = 1e-3L;
// The longest Newton step where the deflections are still small, over the tolerance.
constexpr Real LongestStepOverTolerance = 1000;
// A step this small, relative to the tolerance, after one below it ends the solve.
constexpr Real KinkStep = 1e-3L;
// Two successive ratios of steps within this spread of each other count as steady.
constexpr Real SteadySpread = 0.1L;
// The path of the loads: its first step, the smallest before it ends, and the Newton steps of each.
constexpr Real FirstLoadStep = 0.25L;
constexpr Real SmallestLoadStep = 1.0L / 64;
// The smallest step of a path without a thrust whose Newton solves still did not converge at SmallestLoadStep:
// where the hinge of a section spreads along the pile, each step of a few hundredths of the loads carries nodes
// across the corner of their curve, whose tangents differ by orders of magnitude, and Newton's steps from one side
// overshoot the other; steps of a few thousandths carry a node or two across at a time. Without a thrust, on curves
// that never fall, the equations have one solution at each load, so a path that stops there has stopped short of it
// for want of Newton steps, not at a limit point or a branch. A path under a thrust goes on to it where it stalls
// short of a limit point.
constexpr Real FinestLoadStep = 1.0L / 4096;
constexpr int IterationsPerLoadStep = 10;
// How many times the path's prediction a snap to the whole loads reaches at most.
constexpr Real LongestSnap = 8;
// The largest factor of the thrust at which the tangent system of a point of the path is tested: a limit point of
// the path lies where the factor that makes it critical falls to one.
constexpr Real LargestThrustFactor = 64;
// How closely the factor of a critical thrust is located where the margin of the path's end is read as at a
// smooth limit point.
constexpr Real CloseCriticalThrust = 1e-9L;
// How far an unstable state is moved along the direction in which it gives way, before Newton's method looks for a
// stable equilibrium from there: from this least share of its largest deflection, doubled up to the most.
constexpr Real LeastGiveWay = 1.0L / 64;
constexpr Real MostGiveWay = 0.5L;
// The share of the largest deflection of a path's last point by which the equilibrium past a small fold of the
// path may lie off the path's line: the stiff soil about the point a short pile turns on, passing a node, folds the
// path by a fraction of a per cent of the deflections, which the pile passes as if there were no fold; a snap to an
// equilibrium further off is one through a limit point.
constexpr Real SmallFoldShare = 0.01L;
// How far the path's last point is moved on along its last chord, past a limit point of the soil's resistance, as
// shares of its largest deflection.
constexpr Real LeastFarSnap = 0.25L;
constexpr Real MostFarSnap = 4;
// The Newton steps from the secant iteration's last iterate before the path of the loads takes over: from so near
// a point Newton's method converges in a few, or not at all.
constexpr int DirectIterations = 15;
// The Newton steps from each moved state: it lies further from an equilibrium than the secant iterate does, across
// the corners of the curves that the move passes.
constexpr int GiveWayIterations = 2 * DirectIterations;
// How many times the deflection of the first guess's secants is cut by ten, at most, for a pile under a thrust
// that the secants of the first cannot carry: to a millionth of it, where every curve is near its initial slope.
constexpr int SofterStartDeflections = 6;
// The moment-curvature curves rounded for a state moved to give way: each moment averaged over this share of its
// curvature either side at first, the share cut by SmoothingFall at each stage, and none once below the least.
constexpr Real FirstSmoothing = 0.05L;
constexpr Real SmoothingFall = 1.3L;
constexpr Real LeastSmoothing = 1e-4L;
// The Newton steps that the moves on the curves rounded take in all, each search for a stable equilibrium to give way
// to; they are made only where twice as many are left, so that a search that finds none, as where the pile has none
// to give way to, leaves the path enough to end on its own verdict.
constexpr int RoundedGiveWayIterations = 4 * GiveWayIterations;

// The moment-curvature curve as the secant iteration follows it: M linear in φ between its points, the secant of
// the first point below it and of the last beyond it. The moment at |φ| and its slope there.
void OnCurve(const MomentCurvatureCurve& curve, Real phi, Real& moment, Real& slope)
{
    const auto& p = curve.points;
    // A curvature that is not a number (a step that ran away) takes the first secant, so that it stays not a
    // number for the caller to find and never reaches the search between the points.
    const bool below = !(phi > p.front().curvature);
    if (below || phi > p.back().curvature) {
        slope = (below ? p.front() : p.back()).Stiffness();
        moment = slope * phi;
        return;
    }
    auto it = std::lower_bound(p.begin(), p.end(), phi, [](const CurvePoint& a, Real v) { return a.curvature < v; });
    const CurvePoint& b = *it;
    const CurvePoint& a = *(it - 1);
    slope = (b.moment - a.moment) / (b.curvature - a.curvature);
    moment = a.moment + slope * (phi - a.curvature);
}

// The integral of the curve's moment over the curvatures from lo to hi: exact, the moment being linear between the
// curve's points and through the origin below the first and beyond the last.
Real CurveIntegral(const MomentCurvatureCurve& curve, Real lo, Real hi)
{
    Real total = 0, from = lo, moment = 0, unused = 0;
    OnCurve(curve, lo, moment, unused);
    for (const CurvePoint& q : curve.points) {
        if (q.curvature <= lo)
            continue;
        if (q.curvature >= hi)
            break;
        total += (q.curvature - from) * (moment + q.moment) / 2;
        from = q.curvature;
        moment = q.moment;
    }
    Real last = 0;
    OnCurve(curve, hi, last, unused);
    return total + (hi - from) * (moment + last) / 2;
}

// The secant R and tangent T of a node's moment m = R c at the second difference c, on its curve scaled as the
// node's: M(φ) = a Mr(s φ) with φ = c/h². With `smoothing`, M is the curve's mean over φ (1 ± smoothing), whose
// corners are rounded, and T its exact slope.
void OnNodeCurve(const PileNode& node, const MomentCurvatureCurve& curve, Real c, Real h2, bool chord, Real& secant,
                 Real& tangent, Real smoothing = 0)
{
    const Real a = node.momentScale, s = node.curvatureScale;
    const Real phi = s * std::fabs(c) / h2;
    Real m = 0, slope = 0;
    OnCurve(curve, phi, m, slope);
    if (smoothing > 0 && phi > 0) {
        const Real lo = (1 - smoothing) * phi, hi = (1 + smoothing) * phi;
        Real below = 0, above = 0, unused = 0;
        OnCurve(curve, lo, below, unused);
        OnCurve(curve, hi, above, unused);
        const Real mean = CurveIntegral(curve, lo, hi) / (hi - lo);
        secant = a * s * mean / phi;
        tangent = a * s * (((1 + smoothing) * above - (1 - smoothing) * below) / (2 * smoothing * phi) - mean / phi);
        return;
    }
    secant = phi > 0 ? a * s * m / phi : a * s * slope;
    // The chord's slope, across a kink of the curve within its step the mean of those on either side.
    const Real d = CurveTangentStep * phi;
    Real above = 0, below = 0, unused = 0;
    if (chord && d > 0) {
        OnCurve(curve, phi + d, above, unused);
        OnCurve(curve, phi - d, below, unused);
        slope = (above - below) / (2 * d);
    }
    tangent = a * s * slope;
}

// The convergence tolerance of the case.
Real CaseTolerance(const NewtonFallback::Problem& problem)
{
    return problem.load->tolerance > 0 ? problem.load->tolerance : problem.pile->data().tolerance;
}

// The signed resistance of a node's spring at deflection u relative to the soil.
Real Resistance(const PileNode& node, Real u) { return node.hasSoil ? node.Modulus(u) * u : Real(0); }

// The relative step of the differences that give a spring's slope for the stability test, in double: far above
// double's round-off of p, far below the scale over which a curve bends.
constexpr double StabilitySlopeStep = 1e-6;

// The slope of a node's spring at u for the stability test, which every solved case with a thrust takes: by central
// differences in double of the modulus the iteration in double folds, where the curve has one.
Real StabilitySlope(const PileNode& node, const FoldedSecant& folded, Real u)
{
    if (!node.hasSoil)
        return 0;
    const double x = static_cast<double>(u);
    const double d = StabilitySlopeStep * std::max(std::fabs(x), 1e-6 * static_cast<double>(node.width));
    auto p = [&](double v) {
        double modulus = 0;
        if (!folded.At(std::fabs(v), modulus))
            modulus = node.Modulus(v);
        return modulus * v;
    };
    return (p(x + d) - p(x - d)) / (2 * d);
}

// The slope of the tip spring's force at the tip deflection y, 0 without one.
Real TipSlope(const AnalysisData& data, Real y, Real width)
{
    if (!data.useTipSpring)
        return 0;
    const Real d = TangentStep * std::max(std::fabs(y), 1e-6L * width);
    return (TipSpringSecant(data.tipSpring, y + d) * (y + d) - TipSpringSecant(data.tipSpring, y - d) * (y - d)) /
           (2 * d);
}

// The slope of a node's spring at u, by central differences of the relative step given.
Real SpringSlope(const PileNode& node, Real u, Real step)
{
    if (!node.hasSoil)
        return 0;
    const Real d = step * std::max(std::fabs(u), 1e-6L * node.width);
    return (Resistance(node, u + d) - Resistance(node, u - d)) / (2 * d);
}

// The largest difference between two states, deflection by deflection.
Real LargestDifference(const std::vector<Real>& a, const std::vector<Real>& b)
{
    Real largest = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        largest = std::max(largest, std::fabs(a[k] - b[k]));
    return largest;
}

// Into `guess`, the state on the line through the path's points `before` and `path`, `along` times their distance
// beyond `path`; the largest change of a deflection that it predicts.
Real AlongThePath(const std::vector<Real>& path, const std::vector<Real>& before, Real along, std::vector<Real>& guess)
{
    for (std::size_t k = 0; k < path.size(); ++k)
        guess[k] = path[k] + along * (path[k] - before[k]);
    return LargestDifference(guess, path);
}

} // namespace

NewtonFallback::NewtonFallback(int maxIncrements) : size_(static_cast<std::size_t>(maxIncrements) + 5) {}

void NewtonFallback::Linearise(const Problem& problem, const std::vector<Real>& y, bool tangents)
{
    const PileModel& pile = *problem.pile;
    const AnalysisData& data = pile.data();
    const auto& nodes = pile.nodes();
    const auto& curves = *problem.curves;
    const auto& stiffness = pile.equationStiffnesses();
    const int n = pile.increments();
    const std::size_t count = static_cast<std::size_t>(n) + 1;
    const Real h = pile.step(), h2 = h * h;
    auto Y = [&](int i) { return y[static_cast<std::size_t>(i + 2)]; };
    curvature_.resize(count + 2);
    secant_.resize(count);
    tangent_.resize(count);
    moment_.resize(count + 2);
    resistance_.resize(count);
    resistanceSlope_.resize(count);
    // c(j) at nodes −1 .. n+1, as the difference of two first differences, as the refinement takes them.
    auto C = [&](int j) -> Real& { return curvature_[static_cast<std::size_t>(j + 1)]; };
    for (int j = -1; j <= n + 1; ++j)
        C(j) = (Y(j + 1) - Y(j)) - (Y(j) - Y(j - 1));
    for (int j = 0; j <= n; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        const MomentCurvatureCurve* curve = curves[k];
        if (!curve) {
            secant_[k] = tangent_[k] = stiffness[k];
        } else {
            OnNodeCurve(nodes[k], *curve, C(j), h2, chords_, secant_[k], tangent_[k], smoothing_);
        }
    }
    auto M = [&](int j) -> Real& { return moment_[static_cast<std::size_t>(j + 1)]; };
    auto R = [&](int j) { return secant_[static_cast<std::size_t>(std::clamp(j, 0, n))]; };
    for (int j = -1; j <= n + 1; ++j)
        M(j) = R(j) * C(j);
    for (std::size_t k = 0; k < count; ++k) {
        const Real u = y[k + 2] - loadFactor_ * (*problem.movements)[k];
        resistance_[k] = Resistance(nodes[k], u);
        if (tangents && startSlopes_) {
            resistanceSlope_[k] = startSlopes_[k];
        } else if (tangents) {
            resistanceSlope_[k] = SpringSlope(nodes[k], u, chords_ ? CurveTangentStep : TangentStep);
            // A spring whose deflection crossed its origin in the last step, on a curve whose slope grows without
            // bound at the origin (p as y to a power below one half), sends Newton's step across it again and
            // further, each time: its secant, never below the tangent on a curve that softens, takes the step to
            // the origin and no further.
            if (tangentDeflections_.size() == count && tangentDeflections_[k] * u < 0)
                resistanceSlope_[k] = std::max(resistanceSlope_[k], nodes[k].Modulus(u));
        }
    }
    if (tangents) {
        tangentDeflections_.resize(count);
        for (std::size_t k = 0; k < count; ++k)
            tangentDeflections_[k] = y[k + 2] - loadFactor_ * (*problem.movements)[k];
    }
    const Real yn = Y(n);
    tipForce_ = data.useTipSpring ? TipSpringSecant(data.tipSpring, yn) * yn : 0;
    tipSlope_ = tangents ? TipSlope(data, yn, nodes.back().width) : 0;
}

void NewtonFallback::Evaluate(const Problem& problem, const std::vector<Real>& y, bool tangents)
{
    Linearise(problem, y, tangents);
    const PileModel& pile = *problem.pile;
    const LoadCaseSi& load = *problem.load;
    const auto& stiffness = pile.equationStiffnesses();
    const int n = pile.increments();
    const std::size_t count = static_cast<std::size_t>(n) + 1, size = count + 4;
    const Real h = pile.step(), h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const Real qh2 = thrustFactor_ * load.axial * h2;
    auto Y = [&](int i) { return y[static_cast<std::size_t>(i + 2)]; };
    residual_.assign(size, 0);
    auto C = [&](int j) { return curvature_[static_cast<std::size_t>(j + 1)]; };
    auto M = [&](int j) { return moment_[static_cast<std::size_t>(j + 1)]; };
    auto R = [&](int j) { return secant_[static_cast<std::size_t>(std::clamp(j, 0, n))]; };
    // Node rows: m(i−1) − 2 m(i) + m(i+1) + Q h² c(i) + h⁴ (p(i) − w(i)).
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        residual_[k + 2] = (M(i - 1) - 2 * M(i)) + M(i + 1) + qh2 * C(i) +
                           h4 * (resistance_[k] - loadFactor_ * (*problem.loads)[k]);
    }
    // Head and tip rows as the iteration writes them, the rows of the deflection and slope scaled by the head's
    // stiffness so that every row has the magnitude of the node equations.
    const Real r0 = stiffness[0];
    auto central = [&](int j) { return Y(j + 1) - Y(j - 1); };
    const int c = load.condition;
    // A rotational restraint is a property of the head, not a load.
    const Real v1 = loadFactor_ * load.value1,
               v2 = c == HeadCondition::ShearRotationalStiffness ? load.value2 : loadFactor_ * load.value2;
    auto shearResidual = [&]() { return (M(1) - M(-1)) + qh2 * central(0) - 2 * h3 * v1; };
    switch (c) {
    case HeadCondition::ShearMoment:
        residual_[0] = M(0) - v2 * h2;
        residual_[1] = shearResidual();
        break;
    case HeadCondition::ShearSlope:
        residual_[0] = r0 * (central(0) - 2 * h * v2);
        residual_[1] = shearResidual();
        break;
    case HeadCondition::ShearRotationalStiffness:
        residual_[0] = M(0) - v2 * h / 2 * central(0);
        residual_[1] = shearResidual();
        break;
    case HeadCondition::DeflectionMoment:
        residual_[0] = r0 * (Y(0) - v1);
        residual_[1] = M(0) - v2 * h2;
        break;
    default:
        residual_[0] = r0 * (Y(0) - v1);
        residual_[1] = r0 * (central(0) - 2 * h * v2);
        break;
    }
    residual_[count + 2] = M(n);
    residual_[count + 3] = (M(n + 1) - M(n - 1)) + qh2 * central(n) - 2 * h3 * tipForce_;
    if (!tangents)
        return;

    // The tangent system: each row's derivatives by the deflections, the moment m(j) = R(c(j)) c(j) of a node by
    // its curvature T(j), the tangent of its curve; the imaginary nodes' moments R(0) c(−1) and R(n) c(n+1) also
    // through the change of R(0) and R(n) with the curvature at the end node.
    system_->Clear();
    auto col = [](int i) { return static_cast<std::size_t>(i + 2); };
    auto addCurvature = [&](std::size_t row, int j, Real factor) {
        system_->Add(row, col(j - 1), factor);
        system_->Add(row, col(j), -2 * factor);
        system_->Add(row, col(j + 1), factor);
    };
    auto addMoment = [&](std::size_t row, int j, Real factor) {
        if (j >= 0 && j <= n) {
            addCurvature(row, j, factor * tangent_[static_cast<std::size_t>(j)]);
            return;
        }
        const int end = j < 0 ? 0 : n;
        addCurvature(row, j, factor * R(end));
        const Real cEnd = C(end);
        if (cEnd != 0)
            addCurvature(row, end, factor * C(j) * (tangent_[static_cast<std::size_t>(end)] - R(end)) / cEnd);
    };
    auto addCentral = [&](std::size_t row, int j, Real factor) {
        system_->Add(row, col(j + 1), factor);
        system_->Add(row, col(j - 1), -factor);
    };
    for (int i = 0; i <= n; ++i) {
        const std::size_t row = col(i);
        addMoment(row, i - 1, 1);
        addMoment(row, i, -2);
        addMoment(row, i + 1, 1);
        addCurvature(row, i, qh2);
        system_->Add(row, col(i), h4 * resistanceSlope_[static_cast<std::size_t>(i)]);
    }
    auto shearRow = [&](std::size_t row) {
        addMoment(row, 1, 1);
        addMoment(row, -1, -1);
        addCentral(row, 0, qh2);
    };
    switch (c) {
    case HeadCondition::ShearMoment:
        addMoment(0, 0, 1);
        shearRow(1);
        break;
    case HeadCondition::ShearSlope:
        addCentral(0, 0, r0);
        shearRow(1);
        break;
    case HeadCondition::ShearRotationalStiffness:
        addMoment(0, 0, 1);
        addCentral(0, 0, -v2 * h / 2);
        shearRow(1);
        break;
    case HeadCondition::DeflectionMoment:
        system_->Add(0, col(0), r0);
        addMoment(1, 0, 1);
        break;
    default:
        system_->Add(0, col(0), r0);
        addCentral(1, 0, r0);
        break;
    }
    addMoment(count + 2, n, 1);
    addMoment(count + 3, n + 1, 1);
    addMoment(count + 3, n - 1, -1);
    addCentral(count + 3, n, qh2);
    system_->Add(count + 3, col(n), -2 * h3 * tipSlope_);
    for (std::size_t row = 0; row < size; ++row)
        system_->Rhs(row) = -residual_[row];
}

Real NewtonFallback::ResidualNorm() const
{
    Real sum = 0;
    for (Real r : residual_)
        sum += r * r;
    return sum;
}

NewtonFallback::Outcome NewtonFallback::Newton(const Problem& problem, std::vector<Real>& y, int iterations)
{
    const PileModel& pile = *problem.pile;
    const AnalysisData& data = pile.data();
    const std::size_t count = static_cast<std::size_t>(pile.increments()) + 1, size = count + 4;
    const Real tolerance = CaseTolerance(problem);
    Outcome outcome;
    outcome.largestHead = std::fabs(y[2]);
    Real previous = 0, before = 0;
    bool steady = false, polishing = false;
    tangentDeflections_.clear();
    Evaluate(problem, y, true);
    Real norm = ResidualNorm();
    while (outcome.iterations < iterations) {
        ++outcome.iterations;
        if (!std::isfinite(norm)) {
            outcome.end = End::NonFinite;
            return outcome;
        }
        if (!system_->Solve(PivotLimit, 1)) {
            outcome.end = End::Singular;
            return outcome;
        }
        const auto& full = system_->Solution();
        step_.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        Real change = 0, largest = 0;
        for (std::size_t k = 2; k < count + 2; ++k) {
            change = std::max(change, std::fabs(step_[k]));
            largest = std::max(largest, std::fabs(y[k]));
        }
        if (!std::isfinite(change)) {
            outcome.end = End::NonFinite;
            return outcome;
        }
        // Where the linearisation holds, each full step leaves an error of the order of its square, so that the
        // steps fall ever faster: a full step below the tolerance whose remainder Δ ρ/(1 − ρ), ρ its ratio to the
        // step before, is below it too ends the solve, as one at the round-off of the deflections does, or two
        // steps below the tolerance, the second a thousandth of it, where the steps go to and fro over a kink of a
        // curve. A first step alone proves nothing: on a curve of infinite initial slope it is small because the
        // tangent is large.
        // Once converged, one more step takes the error from the order of the tolerance to that of its square,
        // where it lowers the residual.
        const Real rho = previous > 0 ? change / previous : 1;
        const bool last = polishing || change <= RoundOffStep * largest ||
                          (change < tolerance && rho < 1 && change * rho < tolerance * (1 - rho)) ||
                          (previous > 0 && previous < tolerance && change < KinkStep * tolerance);
        // The merit is the sum of the squared residuals: the full Newton step would take it to zero, so its slope
        // along the step is −2 of it. A step is no longer than the largest deflection, or a thousand times the
        // tolerance: where the tangent system is nearly singular (a soil near its capacity) a full step can fling the
        // pile far beyond any equilibrium it has, in a valley of the residual that leads nowhere.
        Real alpha = std::min(Real(1), std::max(largest, LongestStepOverTolerance * tolerance) / change);
        Real trialNorm = 0;
        for (int cut = 0;; ++cut) {
            trial_.resize(size);
            for (std::size_t k = 0; k < size; ++k)
                trial_[k] = y[k] + alpha * step_[k];
            Evaluate(problem, trial_, false);
            trialNorm = ResidualNorm();
            if (polishing && !(trialNorm <= norm)) {
                outcome.end = End::Converged;
                return outcome;
            }
            if (last || (std::isfinite(trialNorm) && trialNorm <= (1 - 2 * SufficientFall * alpha) * norm))
                break;
            if (cut == LongestCut) {
                // A Newton step of a thousandth of the tolerance along which no step lowers the residual: the state
                // stands at the round-off of its equations already, as a first guess that solves them does where
                // the system is ill-conditioned under a thrust near a critical one.
                outcome.end = change < KinkStep * tolerance ? End::Converged : End::NotConverged;
                outcome.lastChange = change;
                return outcome;
            }
            alpha /= 2;
        }
        y.swap(trial_);
        // A step cut short: the tangents of the curves, taken on one side of a kink where a node's curvature or
        // deflection stands near one, do not point the way; the next step takes the other kind.
        if (alpha < SlowStep)
            chords_ = !chords_;
        outcome.lastChange = alpha * change;
        outcome.largestHead = std::max(outcome.largestHead, std::fabs(y[2]));
        if (last && (polishing || change <= RoundOffStep * largest || outcome.iterations == iterations)) {
            outcome.end = End::Converged;
            return outcome;
        }
        polishing = last;
        if (std::fabs(y[2]) > 1000 * data.deflectionLimit) {
            outcome.end = End::RunAway;
            return outcome;
        }
        // Still converging: full steps whose ratios fall below one and agree.
        const Real ratio = previous > 0 ? change / previous : 1, ratioBefore = before > 0 ? previous / before : 1;
        steady = alpha == 1 && ratio < 1 && std::fabs(ratio - ratioBefore) < SteadySpread * ratio;
        before = previous;
        previous = change;
        Evaluate(problem, y, true);
        norm = trialNorm;
    }
    outcome.end = steady ? End::StillConverging : End::NotConverged;
    return outcome;
}

StabilitySystem NewtonFallback::TangentSystem(const Problem& problem, const std::vector<Real>& y)
{
    // The slopes of the curves, whatever kind the last Newton step took, at the share of the loads the equations
    // hold.
    const PileModel& pile = *problem.pile;
    const LoadCaseSi& load = *problem.load;
    const auto& nodes = pile.nodes();
    const std::size_t count = nodes.size();
    const Real h2 = pile.step() * pile.step();
    resistanceSlope_.resize(count);
    for (std::size_t k = 0; k < count; ++k)
        resistanceSlope_[k] = StabilitySlope(nodes[k], pile.secants()[k], y[k + 2] - loadFactor_ * (*problem.movements)[k]);
    // An elastic pile bends with the stiffnesses of its equations.
    const Real* bending = pile.equationStiffnesses().data();
    for (std::size_t k = 0; k < count; ++k) {
        const MomentCurvatureCurve* curve = (*problem.curves)[k];
        if (!curve)
            continue;
        if (bending != tangent_.data()) {
            tangent_.assign(pile.equationStiffnesses().begin(), pile.equationStiffnesses().begin() + count);
            bending = tangent_.data();
        }
        Real secant = 0;
        OnNodeCurve(nodes[k], *curve, (y[k + 3] - y[k + 2]) - (y[k + 2] - y[k + 1]), h2, false, secant, tangent_[k]);
    }
    tipSlope_ = TipSlope(pile.data(), y[count + 1], nodes.back().width);
    StabilitySystem system;
    system.increments = pile.increments();
    system.step = pile.step();
    system.thrust = thrustFactor_ * load.axial;
    system.bending = bending;
    system.springs = resistanceSlope_.data();
    system.tipStiffness = tipSlope_;
    system.condition = load.condition;
    system.rotationalStiffness = load.value2;
    return system;
}

bool NewtonFallback::BeyondCriticalThrust(const Problem& problem, const std::vector<Real>& y)
{
    if (!(problem.load->axial > 0))
        return false;
    StabilitySystem system = TangentSystem(problem, y);
    const int loaded = NegativeEigenvalues(system);
    if (loaded == 0)
        return false;
    // Where the tangent system is indefinite without the thrust too (a curve past its peak), the thrust has passed
    // a critical thrust only where it adds a negative eigenvalue. Where it is singular without the thrust (the soil
    // has failed along the whole pile), any thrust is beyond the critical one, whatever the sign of the round-off.
    system.thrust = 0;
    return loaded > ClearlyNegativeEigenvalues(system);
}

Real NewtonFallback::CriticalThrustFactor(const Problem& problem, const std::vector<Real>& y, Real tolerance)
{
    StabilitySystem system = TangentSystem(problem, y);
    const Real thrust = system.thrust;
    system.thrust = 0;
    const int unloaded = ClearlyNegativeEigenvalues(system);
    auto stableAt = [&](Real factor) {
        system.thrust = factor * thrust;
        return NegativeEigenvalues(system) == unloaded;
    };
    if (!stableAt(1))
        return 1;
    Real stable = 1, unstable = 2;
    while (stableAt(unstable)) {
        stable = unstable;
        unstable *= 2;
        if (unstable > LargestThrustFactor)
            return std::numeric_limits<Real>::infinity();
    }
    return LocateCriticalThrust(stable, unstable, stableAt, [](Real) {}, tolerance);
}

bool NewtonFallback::LimitWithinLoads(const Problem& problem, const std::vector<Real>& path,
                                      const std::vector<Real>& before, Real factor, Real lastStep, bool rootOfLoad)
{
    if (!(problem.load->axial > 0) || !(lastStep > 0) || !(factor > lastStep))
        return false;
    // A margin read as at a smooth limit point is read closely: near one, the square falls by as much as the
    // margin itself.
    const Real tolerance = rootOfLoad ? CloseCriticalThrust : CriticalThrustTolerance;
    loadFactor_ = factor;
    const Real here = CriticalThrustFactor(problem, path, tolerance);
    loadFactor_ = factor - lastStep;
    const Real earlier = CriticalThrustFactor(problem, before, tolerance);
    loadFactor_ = factor;
    if (!(here < earlier) || !std::isfinite(earlier))
        return false;
    // Near a limit point the margin falls as the square root of the load still to go, faster than along its chord,
    // so that the chord's load at a margin of none lies beyond the limit point; its square falls along its chord.
    if (rootOfLoad) {
        const Real squareHere = (here - 1) * (here - 1), squareEarlier = (earlier - 1) * (earlier - 1);
        return factor + lastStep * squareHere / (squareEarlier - squareHere) <= 1;
    }
    return factor + lastStep * (here - 1) / (earlier - here) <= 1;
}

bool NewtonFallback::GiveWay(const Problem& problem, std::vector<Real>& y, int iterations, Outcome& outcome)
{
    std::vector<Real> mode;
    return NegativeMode(TangentSystem(problem, y), mode) &&
           MoveToEquilibrium(problem, y, mode, {LeastGiveWay, MostGiveWay, true, false, true}, iterations, outcome);
}

bool NewtonFallback::PassSmallFold(const Problem& problem, std::vector<Real>& path, std::vector<Real>& before,
                                   Real& factor, Real& lastStep, int iterations, Outcome& outcome)
{
    const std::size_t size = path.size();
    Real largest = 0;
    for (std::size_t k = 2; k + 2 < size; ++k)
        largest = std::max(largest, std::fabs(path[k]));
    std::vector<Real> trial(size), guess(size);
    for (Real reach = 2; reach * lastStep <= SmallestLoadStep && factor + lastStep < 1 &&
                         iterations > outcome.iterations;
         reach *= 2) {
        const Real ahead = std::min(reach * lastStep, 1 - factor);
        const Real predicted = AlongThePath(path, before, ahead / lastStep, guess);
        trial = guess;
        loadFactor_ = factor + ahead;
        const Outcome o = Newton(problem, trial, std::min(iterations - outcome.iterations, DirectIterations));
        outcome.iterations += o.iterations;
        if (o.end != End::Converged || BeyondCriticalThrust(problem, trial))
            continue;
        const Real corrected = LargestDifference(trial, guess);
        if (corrected > predicted + CaseTolerance(problem) || corrected > SmallFoldShare * largest)
            continue;
        // Past a fold the pile stands further from a critical thrust than at it; a state nearer one lies on the way
        // to a limit point that has not been passed.
        const Real past = CriticalThrustFactor(problem, trial);
        loadFactor_ = factor;
        const Real at = CriticalThrustFactor(problem, path);
        if (!(past > at))
            continue;
        outcome.lastChange = o.lastChange;
        outcome.largestHead = std::max(outcome.largestHead, std::fabs(trial[2]));
        before.swap(path);
        path.swap(trial);
        factor += ahead;
        lastStep = ahead;
        loadFactor_ = factor;
        return true;
    }
    loadFactor_ = factor;
    return false;
}

bool NewtonFallback::SnapAlongChord(const Problem& problem, std::vector<Real>& path, const std::vector<Real>& before,
                                    int iterations, Outcome& outcome)
{
    const std::size_t count = path.size() - 4;
    std::vector<Real> chord(count);
    Real largest = 0;
    for (std::size_t k = 0; k < count; ++k) {
        chord[k] = path[k + 2] - before[k + 2];
        largest = std::max(largest, std::fabs(chord[k]));
    }
    if (!(largest > 0) || !std::isfinite(largest))
        return false;
    for (Real& c : chord)
        c /= largest;
    return MoveToEquilibrium(problem, path, chord, {LeastFarSnap, MostFarSnap, false, true, false}, iterations,
                             outcome);
}

bool NewtonFallback::MoveToEquilibrium(const Problem& problem, std::vector<Real>& y, const std::vector<Real>& direction,
                                       const Moves& moves, int iterations, Outcome& outcome)
{
    Real largest = 0;
    for (std::size_t k = 0; k < direction.size(); ++k)
        largest = std::max(largest, std::fabs(y[k + 2]));
    std::vector<Real> start(y.size());
    // An equilibrium whose nodes bend within a small share of a corner of their curves draws Newton's method only
    // from nearer than that share: a step from a node just past the corner, on the plastic side, takes the tangent
    // of that side and leads away. Where no move finds one, each is tried again on the moment-curvature curves
    // rounded, whose equilibria draw it from further, each rounding's equilibrium leading to that of the next, less
    // rounded.
    const bool rounded = moves.rounded && std::any_of(problem.curves->begin(), problem.curves->end(),
                                                      [](const MomentCurvatureCurve* curve) { return curve; });
    for (int pass = 0; pass < (rounded ? 2 : 1); ++pass) {
        if (pass == 1 && iterations - outcome.iterations < 2 * RoundedGiveWayIterations)
            break;
        const int limit = pass == 0 ? iterations : outcome.iterations + RoundedGiveWayIterations;
        for (Real push = largest * moves.least; push <= largest * moves.most; push *= 2)
            for (Real sign : {Real(1), Real(-1)}) {
                if (sign < 0 && !moves.bothWays)
                    break;
                if (outcome.iterations >= limit)
                    break;
                start = y;
                for (std::size_t k = 0; k < direction.size(); ++k)
                    start[k + 2] += sign * push * direction[k];
                const int left = limit - outcome.iterations;
                const Outcome o = pass == 0 ? Newton(problem, start, std::min(left, GiveWayIterations))
                                            : RoundedNewton(problem, start, left);
                outcome.iterations += o.iterations;
                const bool converged = o.end == End::Converged;
                if (converged && (moves.positiveDefinite ? NegativeEigenvalues(TangentSystem(problem, start)) == 0
                                                         : !BeyondCriticalThrust(problem, start))) {
                    outcome.lastChange = o.lastChange;
                    y.swap(start);
                    return true;
                }
            }
    }
    return false;
}

NewtonFallback::Outcome NewtonFallback::RoundedNewton(const Problem& problem, std::vector<Real>& y, int iterations)
{
    Outcome outcome;
    for (Real share = FirstSmoothing;; share /= SmoothingFall) {
        smoothing_ = share < LeastSmoothing ? 0 : share;
        const Outcome o = Newton(problem, y, std::min(iterations - outcome.iterations, GiveWayIterations));
        outcome.iterations += o.iterations;
        outcome.end = o.end;
        outcome.lastChange = o.lastChange;
        if (o.end != End::Converged || smoothing_ == 0 || outcome.iterations >= iterations)
            break;
    }
    if (smoothing_ > 0 && outcome.end == End::Converged)
        outcome.end = End::NotConverged;
    smoothing_ = 0;
    return outcome;
}

void NewtonFallback::FirstGuess(const Problem& problem, std::vector<Real>& y)
{
    // The straight pile under a thrust is stable where its springs' slopes at the origin carry it. The secants of a
    // hundredth of the width can be too soft for the thrust: the pile on them buckles, and its solve points to an
    // equilibrium of the pile buckled, not to the one beside the straight pile. The secants of a tenth of that
    // deflection, and so on, come nearer those slopes.
    const PileModel& pile = *problem.pile;
    const auto& nodes = pile.nodes();
    startModuli_ = pile.startModuli();
    if (problem.load->axial > 0) {
        StabilitySystem system = TangentSystem(problem, y);
        Real share = PileModel::StartDeflectionRatio;
        for (int k = 0; k < SofterStartDeflections; ++k) {
            system.springs = startModuli_.data();
            if (NegativeEigenvalues(system) == 0)
                break;
            share /= 10;
            for (std::size_t i = 0; i < nodes.size(); ++i)
                startModuli_[i] = nodes[i].hasSoil ? nodes[i].Modulus(share * nodes[i].width) : 0;
        }
    }
    startSlopes_ = startModuli_.data();
    Evaluate(problem, y, true);
    startSlopes_ = nullptr;
    if (system_->Solve(PivotLimit, 1))
        for (std::size_t k = 0; k < y.size(); ++k)
            y[k] += system_->Solution()[k];
}

bool NewtonFallback::AtSectionCapacity(const Problem& problem, const std::vector<Real>& y) const
{
    const PileModel& pile = *problem.pile;
    const Real h2 = pile.step() * pile.step();
    for (std::size_t k = 0; k < pile.nodes().size(); ++k) {
        const MomentCurvatureCurve* curve = (*problem.curves)[k];
        if (!curve)
            continue;
        const Real phi = pile.nodes()[k].curvatureScale * std::fabs((y[k + 3] - y[k + 2]) - (y[k + 2] - y[k + 1])) / h2;
        Real m = 0, slope = 0;
        OnCurve(*curve, phi, m, slope);
        if (phi > curve->points.back().curvature || m >= (1 - PeakShare) * curve->PeakMoment())
            return true;
    }
    return false;
}

NewtonFallback::Outcome NewtonFallback::Solve(const Problem& problem, std::vector<Real>& y, int iterations,
                                              bool alongLoads)
{
    if (!system_)
        system_.emplace(size_);
    loadFactor_ = 1;
    chords_ = false;
    Outcome direct;
    // An equilibrium found unstable: where the path does not reach the loads, the pile has no stable state there.
    bool foundUnstable = alongLoads;
    if (!alongLoads) {
        direct = Newton(problem, y, std::min(iterations, DirectIterations));
        const bool converged = direct.end == End::Converged;
        if ((converged && !BeyondCriticalThrust(problem, y)) || direct.iterations >= iterations)
            return direct;
        foundUnstable = converged;
    }
    // The path of the lateral loads from the straight pile under the whole thrust, as a pile is loaded: the thrust,
    // then the loads across it. Each step starts from the line through the last two points of the path, and is
    // taken where Newton's method converges from there to a stable equilibrium within the step's predicted change
    // of it: a solution further off may lie on another branch. A step that is not taken is halved; one that is,
    // doubled.
    const std::size_t size = y.size();
    std::vector<Real> path(size, 0), before(size, 0), trial(size);
    Outcome outcome;
    outcome.iterations = direct.iterations;
    Real factor = 0, step = FirstLoadStep, lastStep = 0;
    bool advanced = false; // the last step was taken
    bool finer = false;    // the path halves its steps below the smallest
    bool limitAhead = false; // where it began to, the path headed for a limit point
    while (factor < 1) {
        // Out of iterations while the path still advanced: a larger limit would take it further.
        const int left = iterations - outcome.iterations;
        if (left <= 0) {
            outcome.end = advanced ? End::StillConverging : End::NotConverged;
            break;
        }
        step = std::min(step, 1 - factor);
        loadFactor_ = factor + step;
        const Real predicted = AlongThePath(path, before, lastStep > 0 ? step / lastStep : 0, trial);
        if (factor == 0)
            FirstGuess(problem, trial);
        std::vector<Real> guess = trial;
        // The smallest step, where the path may snap through to a distant equilibrium, takes as many as the
        // first solve from the secant iterate.
        const int allowed = step > SmallestLoadStep ? IterationsPerLoadStep : DirectIterations;
        const Outcome o = Newton(problem, trial, std::min(left, allowed));
        outcome.iterations += o.iterations;
        // A solve whose first tangent system is singular changes nothing: the last change is the one before.
        if (o.lastChange > 0)
            outcome.lastChange = o.lastChange;
        const bool converged = o.end == End::Converged;
        const Real corrected = converged ? LargestDifference(trial, guess) : 0;
        const bool near = lastStep == 0 || corrected <= predicted + CaseTolerance(problem);
        const bool stable = converged && !BeyondCriticalThrust(problem, trial);
        // At the smallest step a stable solution is taken however far it lies: the path snaps through there, as
        // where a section cracks onto the level part of its curve.
        const bool taken = stable && (near || step <= SmallestLoadStep);
        advanced = taken;
        if (taken) {
            finer = finer && step <= SmallestLoadStep;
            limitAhead = limitAhead && finer;
            factor = loadFactor_;
            before.swap(path);
            path.swap(trial);
            lastStep = step;
            outcome.largestHead = std::max(outcome.largestHead, std::fabs(path[2]));
            step *= 2;
            continue;
        }
        if (step > SmallestLoadStep ||
            (step > FinestLoadStep && (o.end == End::NotConverged || o.end == End::StillConverging) &&
             !(problem.load->axial > 0))) {
            step /= 2;
            continue;
        }
        // A branch that turns unstable where a node passes a corner of its curve, as where the node beside a
        // plastic hinge under a thrust yields too, gives way towards a stable equilibrium beside it, not through a
        // limit point of the whole pile: the path goes on from there.
        loadFactor_ = factor;
        const bool stableToTheEnd = !BeyondCriticalThrust(problem, path) &&
                                    !LimitWithinLoads(problem, path, before, factor, lastStep);
        loadFactor_ = factor + step;
        if (stableToTheEnd && std::isfinite(trial[2]) && BeyondCriticalThrust(problem, trial)) {
            if (GiveWay(problem, trial, iterations, outcome)) {
                // The next step starts from the equilibrium given way to: the line through the state before, on the
                // branch left behind, does not lead along the new one.
                factor = loadFactor_;
                path.swap(trial);
                before = path;
                lastStep = step;
                outcome.largestHead = std::max(outcome.largestHead, std::fabs(path[2]));
                advanced = true;
                continue;
            }
        }
        // Newton's method that does not settle at the smallest step, its steps going to and fro over the corner of
        // a curve that a node passes within it, as where a section under a thrust reaches its plastic moment,
        // settles over a shorter one: where the path under a thrust stalls at a stable point, its step is halved
        // further until it has passed the corner with a step above the smallest. The critical thrust falls where the
        // section yields, as it does on the way to a limit point; a path that heads for one by its last two points
        // where it stalls ends there as unstable however far the shorter steps take it, unless it passes a small
        // fold there. On the way to a limit point, the step is halved too where the tangent system turns singular:
        // the nearer the path ends to the fold, the shorter the line to the other side.
        loadFactor_ = factor;
        if (!finer && problem.load->axial > 0 && !BeyondCriticalThrust(problem, path)) {
            finer = true;
            limitAhead = !stableToTheEnd;
        }
        if (finer && (o.end == End::NotConverged || (o.end == End::Singular && !stableToTheEnd)) &&
            step > FinestLoadStep) {
            step /= 2;
            continue;
        }
        // The path ends short of the loads: at a thrust that the pile no longer carries, where the step found an
        // unstable equilibrium or the pile under the thrust is past its buckling load where the path leaves it;
        // at the capacity of a section whose moment has reached the peak of its curve or whose curvature has
        // passed its end; else at a load that the soil no longer resists.
        loadFactor_ = factor;
        // A path whose tangent system was on its way to a critical thrust ends at a limit point: the loads lie past
        // the point where the pile under the thrust snaps, and no equilibrium beyond a snap is taken for the
        // pile's. Where it stops short at its smallest step, its margin read as at a smooth limit point, falling as
        // the square root of the load still to go, tells whether it stopped at one.
        const bool unstable = (converged && !stable) || !stableToTheEnd || limitAhead ||
                              LimitWithinLoads(problem, path, before, factor, lastStep, true);
        // A fold of a fraction of a per cent of the deflections is no snap of the pile: the path goes on past it.
        if (problem.load->axial > 0 && !foundUnstable && lastStep > 0 &&
            PassSmallFold(problem, path, before, factor, lastStep, iterations, outcome)) {
            step = lastStep;
            finer = limitAhead = false;
            advanced = true;
            continue;
        }
        // Past a limit point of the path, where stiffening springs take the pile to a stable equilibrium beyond a
        // snap, Newton's method at the whole loads from the path's line carried two, four or eight times as far as
        // it predicts may find it.
        bool snapped = false;
        for (Real reach = 2; !unstable && !snapped && reach <= LongestSnap && iterations > outcome.iterations;
             reach *= 2) {
            loadFactor_ = 1;
            AlongThePath(path, before, reach * (1 - factor) / lastStep, trial);
            const Outcome snap = Newton(problem, trial, std::min(iterations - outcome.iterations, DirectIterations));
            outcome.iterations += snap.iterations;
            snapped = snap.end == End::Converged && !BeyondCriticalThrust(problem, trial);
            if (snapped) {
                outcome.lastChange = snap.lastChange;
                outcome.largestHead = std::max(outcome.largestHead, std::fabs(trial[2]));
                path.swap(trial);
                factor = 1;
            }
        }
        // Past a limit point of the soil's resistance, where deeper soil takes the loads on a branch far beyond the
        // path's line, Newton's method at the whole loads from the path's last point moved on along its last chord
        // may find it; an equilibrium on the falling branch between, which no load holds, is not taken. Not under a
        // thrust, where so far a move can land on a stable equilibrium of the pile buckled the other way.
        if (!unstable && !foundUnstable && !snapped && !(problem.load->axial > 0) &&
            iterations > outcome.iterations) {
            loadFactor_ = 1;
            snapped = SnapAlongChord(problem, path, before, iterations, outcome);
            if (snapped) {
                outcome.largestHead = std::max(outcome.largestHead, std::fabs(path[2]));
                factor = 1;
            }
        }
        if (snapped)
            break;
        loadFactor_ = factor;
        if (unstable || foundUnstable)
            outcome.end = End::Unstable;
        else if (o.end == End::NonFinite)
            outcome.end = o.end;
        else if (AtSectionCapacity(problem, trial) || AtSectionCapacity(problem, path))
            outcome.end = End::SectionCapacity;
        else
            outcome.end = End::NotCarried;
        outcome.largestHead = std::max(outcome.largestHead, o.largestHead);
        break;
    }
    loadFactor_ = 1;
    y.swap(path);
    if (factor >= 1)
        outcome.end = End::Converged;
    return outcome;
}

void NewtonFallback::SecantState(const Problem& problem, const std::vector<Real>& y, std::vector<Real>& moduli,
                                 std::vector<Real>& stiffness, Real& tipSecant) const
{
    const PileModel& pile = *problem.pile;
    const AnalysisData& data = pile.data();
    const auto& nodes = pile.nodes();
    const int n = pile.increments();
    const Real h2 = pile.step() * pile.step();
    for (int i = 0; i <= n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const PileNode& node = nodes[k];
        moduli[k] = node.hasSoil ? node.Modulus(y[k + 2] - (*problem.movements)[k]) : 0;
        const MomentCurvatureCurve* curve = (*problem.curves)[k];
        Real tangent = 0;
        if (curve)
            OnNodeCurve(node, *curve, (y[k + 3] - y[k + 2]) - (y[k + 2] - y[k + 1]), h2, false, stiffness[k], tangent);
    }
    const Real yn = y[static_cast<std::size_t>(n + 2)];
    tipSecant = data.useTipSpring ? TipSpringSecant(data.tipSpring, yn) : 0;
}

} // namespace kalno::engine
