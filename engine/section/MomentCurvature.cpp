#include "engine/section/MomentCurvature.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kalno::engine {

namespace {

constexpr int MaxExpansions = 80;
constexpr int MaxIterations = 200;
constexpr int ShortenedSearches = 30;
// A peak moment this much above the moment at the nominal strain is worth a warning; a normal section's curve
// lies within a percent or two of its peak there.
constexpr Real EarlyPeakMargin = 1.05L;
constexpr Real SteelGovernedThrust = 0.1L;

// Root of f between a and b, f(a) and f(b) of opposite signs: false position with the Illinois change, which
// keeps the bracket and converges superlinearly. Where the bracket closes on a jump of f (a fibre cracking,
// a concrete crushing) rather than on a zero, `a` and `b` hold its two sides and `fa` and `fb` their values.
Real Illinois(const std::function<Real(Real)>& f, Real& a, Real& fa, Real& b, Real& fb, Real xTolerance,
              Real fTolerance)
{
    int side = 0;
    Real c = a;
    // The values at the ends as f gives them; the Illinois change halves the ones the false position uses.
    Real ga = fa, gb = fb;
    for (int i = 0; i < MaxIterations; ++i) {
        c = (a * gb - b * ga) / (gb - ga);
        if (!(c > std::min(a, b) && c < std::max(a, b)))
            c = (a + b) / 2;
        Real fc = f(c);
        if (std::fabs(fc) <= fTolerance) {
            a = b = c;
            fa = fb = fc;
            return c;
        }
        if (std::fabs(b - a) <= xTolerance)
            return c;
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = gb = fc;
            if (side == -1)
                ga /= 2;
            side = -1;
        } else {
            a = c;
            fa = ga = fc;
            if (side == 1)
                gb /= 2;
            side = 1;
        }
    }
    return c;
}

// The moment of the state at a root that `Illinois` found between the states x = a and x = b: on a jump of the
// axial force, the moments of its two sides in the proportion at which a stress drop spread over the bracket
// would balance the thrust, so that round-off, different in each unit system, does not pick one side.
Real MomentAcross(const std::function<Real(Real)>& moment, Real a, Real fa, Real b, Real fb)
{
    if (a == b || fa == fb)
        return moment(a);
    const Real t = std::clamp(fa / (fa - fb), Real(0), Real(1));
    return moment(a) + t * (moment(b) - moment(a));
}

Real ForceTolerance(const FiberSection& s)
{
    return 1e-9L * std::max(std::fabs(s.CompressionCapacity()), Real(1));
}

// Fraction of the strain by which a curve ends inside the law of a concrete whose stress stops at the curve's
// ultimate strain: far above the round-off of the fibre strains, far below anything the moment shows.
constexpr Real CutOffMargin = 1e-6L;

// The extreme strain of the curve's last point. Where it is the strain at which a concrete stops carrying stress,
// round-off of the fibre strains, different in each unit system, would decide whether the concrete at the top
// still carries its stress there: the curve ends just short of it, where the law still does.
Real LastStrain(const FiberSection& s, Real ultimate)
{
    Real last = ultimate;
    for (const Material& m : s.materials()) {
        Real cutOff = 0;
        if (m.kind == MaterialKind::UnconfinedConcrete || m.kind == MaterialKind::ConfinedConcrete)
            cutOff = m.crushing;
        else if (m.kind == MaterialKind::UserConcrete && !m.curveStrain.empty())
            cutOff = m.curveStrain.back();
        if (cutOff > 0 && std::fabs(cutOff - ultimate) <= CutOffMargin * ultimate)
            last = std::min(last, cutOff * (1 - CutOffMargin));
    }
    return last;
}

} // namespace

bool SolveCentroidStrain(const FiberSection& s, Real phi, Real thrust, Real guess, Real& eps0, Real step, Real* moment)
{
    auto f = [&](Real e) { return s.Axial(e, phi) - thrust; };
    auto momentAt = [&](Real e) {
        Real n, m;
        s.Resultants(e, phi, n, m);
        return m;
    };
    if (!(step > 0))
        step = std::max(Real(1e-5), std::fabs(phi) * (s.Top() - s.Bottom()) / 8);
    const Real tolerance = ForceTolerance(s);
    Real f0 = f(guess);
    if (std::fabs(f0) <= tolerance) {
        eps0 = guess;
        if (moment)
            *moment = momentAt(eps0);
        return true;
    }
    // The force rises with the strain until the concrete softens past its peak: widen the bracket first on
    // the side a rising force points to, then on the other, until the sign changes.
    const Real towards = f0 > 0 ? -1 : 1;
    Real d = step;
    for (int i = 0; i < MaxExpansions; ++i, d *= 2) {
        for (Real side : {towards, -towards}) {
            Real x = guess + side * d, fx = f(x);
            if (!std::isfinite(fx))
                return false;
            if ((fx > 0) != (f0 > 0) || fx == 0) {
                Real lo = std::min(x, guess), hi = std::max(x, guess);
                Real flo = lo == x ? fx : f0, fhi = hi == x ? fx : f0;
                eps0 = Illinois(f, lo, flo, hi, fhi, 1e-15L, tolerance);
                if (moment)
                    *moment = MomentAcross(momentAt, lo, flo, hi, fhi);
                return std::isfinite(eps0);
            }
        }
    }
    return false;
}

bool SolveCurvatureForStrain(const FiberSection& s, Real y, Real strain, Real thrust, Real& phi, Real& eps0,
                             Real* moment)
{
    auto f = [&](Real k) { return s.Axial(strain - k * y, k) - thrust; };
    auto momentAt = [&](Real k) {
        Real n, m;
        s.Resultants(strain - k * y, k, n, m);
        return m;
    };
    Real f0 = f(0);
    if (f0 == 0) {
        phi = 0;
        eps0 = strain;
        if (moment)
            *moment = momentAt(0);
        return true;
    }
    Real depth = s.Top() - s.Bottom();
    Real a = 0, fa = f0;
    Real b = 1e-6L / depth, fb = f(b);
    for (int i = 0; i < MaxExpansions && (fb > 0) == (f0 > 0); ++i) {
        a = b;
        fa = fb;
        b *= 2;
        fb = f(b);
    }
    if ((fb > 0) == (f0 > 0) || !std::isfinite(b))
        return false;
    phi = Illinois(f, a, fa, b, fb, 1e-16L * b, ForceTolerance(s));
    eps0 = strain - phi * y;
    if (moment)
        *moment = MomentAcross(momentAt, a, fa, b, fb);
    return std::isfinite(phi);
}

MomentCurvatureCurve ComputeMomentCurvature(const FiberSection& s, Real thrust, const CurveLimits& limits, int points)
{
    MomentCurvatureCurve curve;
    curve.thrust = thrust;
    if (thrust > s.CompressionCapacity()) {
        curve.status = CurveStatus::AboveCompressionCapacity;
        return curve;
    }
    if (thrust < s.TensionCapacity()) {
        curve.status = CurveStatus::BelowTensionCapacity;
        return curve;
    }
    Real phiU, eps0;
    Real lastStrain = LastStrain(s, limits.ultimateStrain);
    if (!SolveCurvatureForStrain(s, s.Top(), lastStrain, thrust, phiU, eps0) || !(phiU > 0)) {
        // A high thrust crushes the concrete before the extreme fibre reaches the ultimate strain: the curve
        // ends at the largest strain with equilibrium, found by halving between a strain that has it and one
        // that has not.
        Real good = lastStrain, bad = lastStrain;
        bool found = false;
        for (int i = 0; i < ShortenedSearches && !found; ++i) {
            bad = good;
            good *= 0.8L;
            found = SolveCurvatureForStrain(s, s.Top(), good, thrust, phiU, eps0) && phiU > 0;
        }
        if (!found) {
            curve.status = CurveStatus::NoEquilibrium;
            return curve;
        }
        for (int i = 0; i < ShortenedSearches; ++i) {
            Real mid = (good + bad) / 2, phi = 0, e = 0;
            if (SolveCurvatureForStrain(s, s.Top(), mid, thrust, phi, e) && phi > 0)
                good = mid;
            else
                bad = mid;
        }
        if (!SolveCurvatureForStrain(s, s.Top(), good, thrust, phiU, eps0)) {
            curve.status = CurveStatus::NoEquilibrium;
            return curve;
        }
        lastStrain = good;
        curve.shortened = true;
    }
    Real guess = eps0;
    curve.points.reserve(std::size_t(points));
    // Geometric steps over four decades: fine where the section cracks and yields, every point of the rising
    // branch distinct.
    Real first = phiU * 1e-4L;
    Real ratio = std::pow(phiU / first, Real(1) / (points - 1));
    Real e = 0, m = 0;
    if (!SolveCentroidStrain(s, first, thrust, thrust / std::max(s.CompressionCapacity(), Real(1)) * 0.002L, e, 0, &m)) {
        curve.status = CurveStatus::NoEquilibrium;
        return curve;
    }
    Real change = 0; // of the centroid strain over the last step
    Real peakBelowNominal = 0;
    for (int k = 0; k < points; ++k) {
        Real phi = k + 1 == points ? phiU : first * std::pow(ratio, Real(k));
        // The strain changes about geometrically with the curvature: the next one is predicted from the last
        // change, and the bracket starts as wide as a quarter of that change.
        Real previous = e;
        Real predicted = k + 1 == points ? guess : e + change * ratio;
        Real step = std::max(std::fabs(change) * ratio / 4, Real(1e-9));
        if (k > 0 && !SolveCentroidStrain(s, phi, thrust, predicted, e, step, &m)) {
            curve.status = CurveStatus::NoEquilibrium;
            curve.points.clear();
            return curve;
        }
        if (k > 0)
            change = e - previous;
        if (!(m > 0)) {
            curve.negativeMoments = true;
            continue;
        }
        curve.points.push_back({m, phi});
        if (e + phi * s.Top() < limits.nominalStrain)
            peakBelowNominal = std::max(peakBelowNominal, m);
    }
    if (curve.points.empty()) {
        curve.status = CurveStatus::NoEquilibrium;
        return curve;
    }
    if (limits.nominalStrain > 0 && limits.nominalStrain <= lastStrain) {
        Real phiN;
        if (!SolveCurvatureForStrain(s, s.Top(), limits.nominalStrain, thrust, phiN, eps0, &curve.capacity)) {
            curve.status = CurveStatus::NoEquilibrium;
            curve.points.clear();
            return curve;
        }
        // Only where the steel governs the capacity: near the squash load the concrete's falling branch puts
        // the peak before the nominal strain in every section.
        curve.peakBeforeNominal = !curve.shortened && thrust <= SteelGovernedThrust * s.CompressionCapacity() &&
                                  peakBelowNominal > EarlyPeakMargin * std::max(curve.capacity, Real(0));
        // Under a thrust near the squash load the moment has fallen below zero by the nominal strain: the
        // section's capacity is then the peak it reached.
        if (!(curve.capacity > 0))
            curve.capacity = curve.PeakMoment();
    } else {
        curve.capacity = curve.PeakMoment();
    }
    return curve;
}

Real MomentCurvatureCurve::PeakMoment() const
{
    Real peak = 0;
    for (const CurvePoint& p : points)
        peak = std::max(peak, p.moment);
    return peak;
}

bool MomentCurvatureCurve::StiffnessAtCurvature(Real curvature, Real& ei) const
{
    Real k = std::fabs(curvature);
    // A curvature that is not a number passes every comparison below as false, and would be taken as lying
    // before the first point.
    if (points.empty() || !std::isfinite(k) || k > points.back().curvature)
        return false;
    if (k <= points.front().curvature) {
        ei = points.front().Stiffness();
        return true;
    }
    auto it = std::lower_bound(points.begin(), points.end(), k,
                               [](const CurvePoint& p, Real v) { return p.curvature < v; });
    const CurvePoint& b = *it;
    const CurvePoint& a = *(it - 1);
    Real t = (k - a.curvature) / (b.curvature - a.curvature);
    ei = (a.moment + t * (b.moment - a.moment)) / k;
    return true;
}

MomentCurvatureCurve ElasticPlasticCurve(Real ei, Real plasticMoment, int points)
{
    MomentCurvatureCurve curve;
    curve.capacity = plasticMoment;
    const Real yield = plasticMoment / ei, last = 20 * yield, first = yield / 100;
    // Geometric steps from a hundredth of the yield curvature, with yield itself one of the points, so that the
    // curve's linear pieces hold the corner exactly.
    const int rising = points / 3;
    for (int k = 0; k < points; ++k) {
        Real phi = k <= rising ? first * std::pow(yield / first, Real(k) / rising)
                               : yield * std::pow(last / yield, Real(k - rising) / (points - 1 - rising));
        Real m = phi <= yield ? ei * phi : plasticMoment + ei / 1000 * (phi - yield);
        curve.points.push_back({m, phi});
    }
    return curve;
}

bool CrackingMoment(const FiberSection& s, Real thrust, Real& moment)
{
    Real ft = 0, ec = 0;
    for (const Material& m : s.materials())
        if (m.kind == MaterialKind::UnconfinedConcrete || m.kind == MaterialKind::ConfinedConcrete ||
            m.kind == MaterialKind::UserConcrete) {
            ft = m.tensile;
            ec = m.modulus;
            break;
        }
    if (!(ec > 0))
        return false;
    Real phi, eps0;
    if (!SolveCurvatureForStrain(s, s.Bottom(), -ft / ec, thrust, phi, eps0))
        return false;
    Real n;
    s.Resultants(eps0, phi, n, moment);
    return true;
}

} // namespace kalno::engine
