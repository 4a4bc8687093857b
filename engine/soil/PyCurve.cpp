#include "engine/soil/PyCurve.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

namespace {

// Stiff clay with free water, static: the criterion's 0.411 is 0.055·5^1.25, the drop of its second parabola
// at 6·As·y50, to three digits, and its last segment is where the falling line ends at 18·As·y50. Both are
// taken unrounded, so that the curve has no step at either joint.
const Real StiffClayDrop = 0.055L * 5 * std::sqrt(std::sqrt(Real(5)));

// Stiff clay with free water, cyclic: the criterion's 0.936 is the parabola's value at 0.6·yp, 1 − (1/3)^2.5 =
// 0.93585, to three digits; taken unrounded, the falling line starts where the parabola ends.
const Real StiffClayCyclicJoint = 1 - std::pow(Real(1) / 3, Real(2.5));

} // namespace

PyCurve PyCurve::SoftClay(Real pu, Real y50, bool cyclic, Real depthOverTransition)
{
    PyCurve c;
    c.kind_ = Kind::SoftClay;
    c.pu_ = pu;
    c.y50_ = y50;
    c.cyclic_ = cyclic;
    c.a_ = depthOverTransition;
    return c;
}

PyCurve PyCurve::StiffClay(Real pu, Real y50, bool cyclic, int cycles, Real initialModulus)
{
    PyCurve c;
    c.kind_ = Kind::StiffClay;
    c.k_ = initialModulus;
    c.pu_ = pu;
    c.y50_ = cyclic && cycles > 1 ? y50 * (1 + 0.6L * std::log10(static_cast<Real>(cycles))) : y50;
    c.cyclic_ = cyclic;
    return c;
}

PyCurve PyCurve::StiffClayFreeWater(Real pc, Real y50, Real factorA, bool cyclic, Real initialModulus)
{
    PyCurve c;
    c.kind_ = Kind::StiffClayFreeWater;
    c.pu_ = pc;
    c.y50_ = y50;
    c.a_ = factorA;
    c.cyclic_ = cyclic;
    c.k_ = initialModulus;
    return c;
}

PyCurve PyCurve::ApiSand(Real pu, Real factorA, Real initialModulus)
{
    PyCurve c;
    c.kind_ = Kind::ApiSand;
    c.pu_ = pu;
    c.a_ = factorA;
    c.k_ = initialModulus;
    return c;
}

PyCurve PyCurve::ReeseSand(Real pu, Real pm, Real ym, Real yu, Real initialModulus)
{
    PyCurve c;
    c.kind_ = Kind::ReeseSand;
    c.pu_ = pu;
    c.pm_ = pm;
    c.ym_ = ym;
    c.yu_ = yu;
    c.k_ = initialModulus;
    return c;
}

Real PyCurve::LiquefiedSandDiameterFactor(Real width)
{
    return 3.81L * std::log(std::clamp(width, Real(0.3), Real(2.6))) + 5.6L;
}

PyCurve PyCurve::LiquefiedSand(Real depth, Real width, Real residualPu, Real residualY50)
{
    PyCurve c;
    c.kind_ = Kind::LiquefiedSand;
    Real z1 = std::max(depth, Real(0)) + 1;
    Real pd = LiquefiedSandDiameterFactor(width);
    c.a_ = pd * 3e-7L * std::pow(z1, Real(6.05));
    c.rollinsB_ = 2.80L * std::pow(z1, Real(0.11));
    c.rollinsC_ = 2.85L * std::pow(z1, Real(-0.41));
    c.yu_ = 15000 * pd; // N/m
    c.pu_ = residualPu;
    c.y50_ = residualY50;
    return c;
}

PyCurve PyCurve::StrongRock(Real su, Real width)
{
    PyCurve c;
    c.kind_ = Kind::StrongRock;
    c.k_ = 2000 * su;
    c.a_ = 100 * su;
    c.pm_ = 0.8L * su * width;
    c.ym_ = 0.0004L * width;
    c.pu_ = su * width;
    c.yu_ = 0.0024L * width;
    return c;
}

PyCurve PyCurve::Linear(Real modulus)
{
    PyCurve c;
    c.kind_ = Kind::Linear;
    c.k_ = modulus;
    return c;
}

PyCurve PyCurve::UserPoints(const std::vector<PyPoint>* top, const std::vector<PyPoint>* bottom, Real t)
{
    PyCurve c;
    c.kind_ = Kind::UserPoints;
    c.top_ = top;
    c.bottom_ = bottom;
    c.t_ = t;
    return c;
}

Real InterpolateCurve(const std::vector<PyPoint>& curve, Real y)
{
    if (curve.empty())
        return 0;
    if (y <= curve.front().y)
        return curve.front().y > 0 ? curve.front().p * y / curve.front().y : curve.front().p;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (y <= curve[i].y) {
            const PyPoint& a = curve[i - 1];
            const PyPoint& b = curve[i];
            Real span = b.y - a.y;
            return span > 0 ? a.p + (b.p - a.p) * (y - a.y) / span : b.p;
        }
    }
    return curve.back().p;
}

Real PyCurve::P(Real y) const { return Resistance(y); }


template <class T>
[[gnu::always_inline]] inline T PyCurve::Resistance(T y) const
{
    // The curve's terms in the arithmetic of the call.
    const T pu = static_cast<T>(pu_), y50 = static_cast<T>(y50_), a = static_cast<T>(a_), k = static_cast<T>(k_),
            t = static_cast<T>(t_), pmValue = static_cast<T>(pm_), ymValue = static_cast<T>(ym_),
            yu = static_cast<T>(yu_), rollinsB = static_cast<T>(rollinsB_), rollinsC = static_cast<T>(rollinsC_);
    y = std::fabs(y);
    switch (kind_) {
    case Kind::None:
        return 0;
    case Kind::SoftClay: {
        if (pu <= 0 || y50 <= 0)
            return 0;
        T ratio = y / y50;
        if (!cyclic_)
            return ratio >= 8 ? pu : T(0.5L) * pu * std::cbrt(ratio);
        if (ratio <= 3)
            return T(0.5L) * pu * std::cbrt(ratio);
        T plateau = T(0.72L) * pu;
        if (a >= 1)
            return plateau;
        T residual = plateau * a;
        if (ratio >= 15)
            return residual;
        return plateau + (residual - plateau) * (ratio - 3) / 12;
    }
    case Kind::StiffClay: {
        if (pu <= 0 || y50 <= 0)
            return 0;
        T ratio = y / y50;
        T p = ratio >= 16 ? pu : T(0.5L) * pu * std::sqrt(std::sqrt(ratio));
        return k > 0 ? std::min(k * y, p) : p;
    }
    case Kind::StiffClayFreeWater: {
        if (pu <= 0 || y50 <= 0 || a <= 0)
            return 0;
        T q = 0;
        if (!cyclic_) {
            T ya = a * y50;
            if (y <= ya)
                q = T(0.5L) * pu * std::sqrt(y / y50);
            else if (y <= 6 * ya)
                q = T(0.5L) * pu * std::sqrt(y / y50) - T(0.055L) * pu * std::pow((y - ya) / ya, T(1.25));
            else if (y <= 18 * ya)
                q = T(0.5L) * pu * std::sqrt(6 * a) - T(StiffClayDrop) * pu - T(0.0625L) / y50 * pu * (y - 6 * ya);
            else
                q = T(0.5L) * pu * std::sqrt(6 * a) - T(StiffClayDrop) * pu - T(0.75L) * pu * a;
        } else {
            T yp = T(4.1L) * a * y50;
            if (y <= T(0.6L) * yp)
                q = a * pu * (1 - std::pow(std::fabs((y - T(0.45L) * yp) / (T(0.45L) * yp)), T(2.5)));
            else if (y <= T(1.8L) * yp)
                q = T(StiffClayCyclicJoint) * a * pu - T(0.085L) / y50 * pu * (y - T(0.6L) * yp);
            else
                q = T(StiffClayCyclicJoint) * a * pu - T(0.102L) / y50 * pu * yp;
        }
        return std::max(T(0), std::min(k * y, q));
    }
    case Kind::ApiSand: {
        T apu = a * pu;
        if (apu <= 0)
            return 0;
        return apu * std::tanh(k * y / apu);
    }
    case Kind::ReeseSand: {
        if (pu <= 0 || ymValue <= 0 || yu <= ymValue)
            return 0;
        T line = k * y;
        if (pu <= pmValue)
            return std::min(line, pu);
        T q = pu;
        T m = (pu - pmValue) / (yu - ymValue);
        if (y <= ymValue) {
            T n = pmValue / (m * ymValue);
            q = pmValue * std::pow(y / ymValue, 1 / n);
        } else if (y < yu) {
            q = pmValue + m * (y - ymValue);
        }
        return std::min(line, q);
    }
    case Kind::LiquefiedSand: {
        // The published law is in kN/m for y in mm.
        T p = std::min(1000 * a * std::pow(rollinsB * 1000 * y, rollinsC), yu);
        if (pu > 0 && y50 > 0)
            p = std::min(p, y >= 8 * y50 ? pu : T(0.5L) * pu * std::cbrt(y / y50));
        return p;
    }
    case Kind::StrongRock:
        return std::min({k * y, pmValue + a * (y - ymValue), pu});
    case Kind::Linear:
        return k * y;
    case Kind::UserPoints:
        return (1 - t) * static_cast<T>(InterpolateCurve(*top_, y)) + t * static_cast<T>(InterpolateCurve(*bottom_, y));
    }
    return 0;
}

template <class T>
T PyCurve::SecantIn(T y, T yFloor) const
{
    y = std::max(std::fabs(y), yFloor);
    switch (kind_) {
    case Kind::None:
        return 0;
    case Kind::Linear:
        return static_cast<T>(k_);
    case Kind::ApiSand: {
        // tanh(u)/u tends to 1: the exact limit keeps the modulus finite and smooth for tiny deflections.
        const T apu = static_cast<T>(a_) * static_cast<T>(pu_), k = static_cast<T>(k_);
        if (apu <= 0)
            return 0;
        T u = k * y / apu;
        return u < T(1e-8L) ? k : apu * std::tanh(u) / y;
    }
    default:
        return y > 0 ? Resistance(y) / y : 0;
    }
}

Real PyCurve::Secant(Real y, Real yFloor) const { return SecantIn(y, yFloor); }

double PyCurve::Secant(double y, double yFloor) const { return SecantIn(y, yFloor); }

Real PyCurve::Ultimate() const
{
    switch (kind_) {
    case Kind::SoftClay:
    case Kind::StiffClay:
    case Kind::StiffClayFreeWater:
        return pu_;
    case Kind::ApiSand:
        return a_ * pu_;
    case Kind::ReeseSand:
    case Kind::StrongRock:
        return pu_;
    case Kind::LiquefiedSand:
        return pu_ > 0 ? std::min(pu_, yu_) : yu_;
    case Kind::UserPoints: {
        Real top = top_->empty() ? 0 : top_->back().p;
        Real bottom = bottom_->empty() ? 0 : bottom_->back().p;
        return (1 - t_) * top + t_ * bottom;
    }
    default:
        return 0;
    }
}

Real PyCurve::FullyMobilised(Real fallback) const
{
    switch (kind_) {
    case Kind::SoftClay:
        return (cyclic_ ? 15 : 8) * y50_;
    case Kind::StiffClay:
        return 16 * y50_;
    case Kind::StiffClayFreeWater:
        return cyclic_ ? 1.8L * 4.1L * a_ * y50_ : 18 * a_ * y50_;
    case Kind::ApiSand:
        // tanh(3) = 0.995: the curve is within half a percent of A pu there.
        return k_ > 0 ? 3 * a_ * pu_ / k_ : fallback;
    case Kind::ReeseSand:
    case Kind::StrongRock:
        return yu_;
    case Kind::LiquefiedSand: {
        // Where the Rollins curve reaches its limit, or the residual curve its pu if that comes first.
        Real limit = 0.001L * std::pow(yu_ / (1000 * a_), 1 / rollinsC_) / rollinsB_;
        return pu_ > 0 && y50_ > 0 ? std::min(limit, 8 * y50_) : limit;
    }
    case Kind::UserPoints: {
        Real top = top_->empty() ? 0 : top_->back().y;
        Real bottom = bottom_->empty() ? 0 : bottom_->back().y;
        Real end = std::max(top, bottom);
        return end > 0 ? end : fallback;
    }
    default:
        return fallback;
    }
}

} // namespace kalno::engine
