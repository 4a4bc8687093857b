#pragma once

#include "engine/common/EngineInput.h"
#include "platform/Real.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace kalno::engine {

// One p-y curve at one depth, in SI (y in m, p in N/m). p(y) is the magnitude of the soil resistance for a
// deflection magnitude y relative to the soil; every curve is symmetric. A curve is a small value: the
// analysis builds one per node before it iterates and never allocates while it iterates.
// p at y of a piecewise-linear curve that starts at its first point, constant beyond the last point; not a number
// for a deflection that is not finite.
Real InterpolateCurve(const std::vector<PyPoint>& curve, Real y);

// The shapes of p-y curve, each with its own terms: p(y) for y >= 0 in the arithmetic T, the ultimate
// resistance and the deflection at which the curve reaches it. The laws of PyCurve's constructors say what
// each term is. A shape holds its terms in the extended real; a copy in double (R) serves the secants the
// iteration evaluates in double, with each term rounded to double once rather than at every evaluation.
namespace py_shapes {

struct NoSoil {
    template <class T>
    T P(T) const { return 0; }
    Real Ultimate() const { return 0; }
    Real FullyMobilised(Real fallback) const { return fallback; }
};

template <class R>
struct SoftClayOf {
    R pu = 0;
    R y50 = 0;
    bool cyclic = false;
    R depthOverTransition = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const { return pu; }
    Real FullyMobilised(Real fallback) const;
};
using SoftClay = SoftClayOf<Real>;

template <class R>
struct StiffClayOf {
    R pu = 0;
    R y50 = 0;
    R initialModulus = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const { return pu; }
    Real FullyMobilised(Real fallback) const;
};
using StiffClay = StiffClayOf<Real>;

template <class R>
struct StiffClayFreeWaterOf {
    R pc = 0;
    R y50 = 0;
    R factorA = 0;
    bool cyclic = false;
    R initialModulus = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const { return pc; }
    Real FullyMobilised(Real fallback) const;
};
using StiffClayFreeWater = StiffClayFreeWaterOf<Real>;

template <class R>
struct ApiSandOf {
    R pu = 0;
    R factorA = 0;
    R initialModulus = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const { return factorA * pu; }
    Real FullyMobilised(Real fallback) const;
};
using ApiSand = ApiSandOf<Real>;

template <class R>
struct ReeseSandOf {
    R pu = 0;
    R pm = 0;
    R ym = 0;
    R yu = 0;
    R initialModulus = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const { return pu; }
    Real FullyMobilised(Real) const { return yu; }
};
using ReeseSand = ReeseSandOf<Real>;

template <class R>
struct LiquefiedSandOf {
    R a = 0; // A Pd
    R b = 0;
    R c = 0;
    R limit = 0; // N/m
    R residualPu = 0;
    R residualY50 = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const;
    Real FullyMobilised(Real fallback) const;
};
using LiquefiedSand = LiquefiedSandOf<Real>;

template <class R>
struct StrongRockOf {
    R initialModulus = 0; // 2000 su
    R slope = 0;          // 100 su
    R pm = 0;
    R ym = 0;
    R pu = 0;
    R yu = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const { return pu; }
    Real FullyMobilised(Real) const { return yu; }
};
using StrongRock = StrongRockOf<Real>;

template <class R>
struct LinearOf {
    R modulus = 0;
    template <class T>
    T P(T y) const { return static_cast<T>(modulus) * y; }
    Real Ultimate() const { return 0; }
    Real FullyMobilised(Real fallback) const { return fallback; }
};
using Linear = LinearOf<Real>;

template <class R>
struct UserPointsOf {
    const std::vector<PyPoint>* top = nullptr;
    const std::vector<PyPoint>* bottom = nullptr;
    R t = 0;
    template <class T>
    T P(T y) const;
    Real Ultimate() const;
    Real FullyMobilised(Real fallback) const;
};
using UserPoints = UserPointsOf<Real>;

} // namespace py_shapes

// The modulus pm p(y/ym)/y of a spring on one curve, in double, at a deflection magnitude y relative to the soil,
// not below a floor: the curve's terms, the multipliers and the floor folded into as few operations as the
// shape allows, so that a node's modulus waits on one division where the general secant chains three. The
// iteration in double takes it at every node in every step. A shape of no such form, and for some shapes a
// deflection beyond the part of the curve that has one, leave the modulus to the general secant.
class FoldedSecant {
public:
    // False where the general secant gives the modulus; else `modulus` takes it.
    bool At(double y, double& modulus) const
    {
        const double z = std::max(y, floor_);
        switch (form_) {
        case Form::General:
            return false;
        case Form::Constant:
            modulus = a_;
            return true;
        case Form::CubeRoot: { // soft clay: a z^(-2/3) below `limit`, b/z beyond (static), or its later parts
            if (z >= limit_) {
                modulus = b_ / z;
                return beyond_;
            }
            const double t = std::cbrt(z);
            modulus = a_ / (t * t);
            return true;
        }
        case Form::FourthRoot: // stiff clay: min(k, a z^(-3/4)) below `limit`, min(k, b/z) beyond
            modulus = std::min(k_, z >= limit_ ? b_ / z : a_ * std::sqrt(std::sqrt(z)) / z);
            return true;
        case Form::Tanh: { // sand: b tanh(a z)/z, with its limit k at tiny a z
            const double u = a_ * z;
            modulus = u < 1e-8 ? k_ : b_ * std::tanh(u) / z;
            return true;
        }
        }
        return false;
    }
    // At of two stiff-clay springs at once, as two lanes of one register: their two roots and their divisions then
    // take one instruction each, which the processor carries out in the time of one, and the loads of the iteration
    // in double are mostly such runs of one kind. Each lane rounds as the single At does. False, with nothing
    // written, where either spring has another form.
    static bool AtTwo(const FoldedSecant& first, const FoldedSecant& second, double y0, double y1, double& m0,
                      double& m1)
    {
        if (first.form_ != Form::FourthRoot || second.form_ != Form::FourthRoot)
            return false;
        auto lanes = [&](double FoldedSecant::*term) { return _mm_set_pd(second.*term, first.*term); };
        // max(floor, y) and min(q, k) take the first operand only where it is the larger or the smaller, as
        // std::max(y, floor) and std::min(k, q) do.
        const __m128d z = _mm_max_pd(lanes(&FoldedSecant::floor_), _mm_set_pd(y1, y0));
        const __m128d beyond = _mm_cmpge_pd(z, lanes(&FoldedSecant::limit_));
        const __m128d below = _mm_mul_pd(lanes(&FoldedSecant::a_), _mm_sqrt_pd(_mm_sqrt_pd(z)));
        const __m128d numerator =
            _mm_or_pd(_mm_and_pd(beyond, lanes(&FoldedSecant::b_)), _mm_andnot_pd(beyond, below));
        const __m128d modulus = _mm_min_pd(_mm_div_pd(numerator, z), lanes(&FoldedSecant::k_));
        m0 = _mm_cvtsd_f64(modulus);
        m1 = _mm_cvtsd_f64(_mm_unpackhi_pd(modulus, modulus));
        return true;
    }

private:
    friend class PyCurve;
    enum class Form : unsigned char { General, Constant, CubeRoot, FourthRoot, Tanh };
    Form form_ = Form::General;
    bool beyond_ = false; // whether b/z gives the modulus at and beyond `limit`
    double floor_ = 0, a_ = 0, b_ = 0, k_ = std::numeric_limits<double>::infinity(), limit_ = 0;
};

class PyCurve {
public:
    PyCurve() = default;
    // In the order of the shapes in `Shape`.
    enum class Kind {
        None, SoftClay, StiffClay, StiffClayFreeWater, ApiSand, ReeseSand, LiquefiedSand, StrongRock, Linear, UserPoints
    };

    // Matlock (1970) soft clay. Static: p = 0.5 pu (y/y50)^(1/3) up to 8 y50. Cyclic: the static curve up to
    // 3 y50; below the transition depth xr it stays at 0.72 pu, above xr it falls linearly to
    // 0.72 pu x/xr at 15 y50 (the loss of resistance near the surface where a gap opens).
    static PyCurve SoftClay(Real pu, Real y50, bool cyclic, Real depthOverTransition);
    // Welch & Reese (1972) stiff clay without free water: p = 0.5 pu (y/y50)^(1/4) up to 16 y50. Cyclic loading
    // stretches the deflection of each resistance by y50 C log10 N, C = 9.6 (p/pu)^4, which is the static curve
    // with y50 replaced by y50 (1 + 0.6 log10 N).
    // With an initial modulus k x > 0 the curve is min(k x y, that curve): the modified criterion, whose
    // initial slope comes from k (the stretching acts on the curve only, not on the line).
    static PyCurve StiffClay(Real pu, Real y50, bool cyclic, int cycles, Real initialModulus = 0);
    // Reese, Cox & Koop (1975) stiff clay with free water, with y50 = ε50 b and the factor A (As static, Ac
    // cyclic). Static: 0.5 pc (y/y50)^0.5 to As y50, less 0.055 pc ((y − As y50)/(As y50))^1.25 to 6 As y50, a
    // line of slope −0.0625 pc/y50 to 18 As y50, then 0.5 pc √(6 As) − 0.411 pc − 0.75 pc As, not below 0, with
    // 0.411 unrounded so that the curve is continuous at every joint (PyCurve.cpp). Cyclic,
    // yp = 4.1 Ac y50: Ac pc (1 − |(y − 0.45 yp)/(0.45 yp)|^2.5) to 0.6 yp, a line of slope −0.085 pc/y50 to
    // 1.8 yp from the parabola's end (the criterion's 0.936 unrounded), then constant. Both under the initial
    // line k x y, which cuts off any segment it passes below.
    static PyCurve StiffClayFreeWater(Real pc, Real y50, Real factorA, bool cyclic, Real initialModulus);
    // API RP 2A sand (O'Neill & Murchison 1983): p = A pu tanh(k x y / (A pu)).
    static PyCurve ApiSand(Real pu, Real factorA, Real initialModulus);
    // Reese, Cox & Koop (1974) sand: the initial line k x y, then the parabola C y^(1/n) through (ym, pm) whose
    // exponent makes it meet the straight line from (ym, pm) to (yu, pu) with a common slope, then pu. Taken as
    // min(k x y, parabola-line-plateau), which is the four published segments where the initial line meets
    // the parabola before ym and stays sound where it does not. A flat pu where pu does not exceed pm.
    static PyCurve ReeseSand(Real pu, Real pm, Real ym, Real yu, Real initialModulus);
    // Rollins et al. (2005) liquefied sand at depth z (m) for a width b (m), in the published kN/m and mm:
    // p = Pd A (B y)^C, A = 3e-7 (z + 1)^6.05, B = 2.80 (z + 1)^0.11, C = 2.85 (z + 1)^-0.41, with the diameter
    // factor Pd = 3.81 ln b + 5.6 (b held to the tested 0.3 to 2.6 m) and the published limit of 15 kN/m for
    // the 0.3 m pile scaled by Pd. The hybrid model of Franke & Rollins (2013) takes the lesser of that and the
    // static Matlock curve of the residual strength (pu and y50 given; pu = 0 for the plain model).
    static PyCurve LiquefiedSand(Real depth, Real width, Real residualPu, Real residualY50);
    static Real LiquefiedSandDiameterFactor(Real width);
    // Reese & Nyman (1978) vuggy limestone, su = qu/2: p = 2000 su y up to 0.0004 b (0.8 su b), then a slope of
    // 100 su up to pu = su b at 0.0024 b. The criterion assumes brittle failure beyond; the curve holds pu there
    // so that the iteration stays stable, and the run warns of every deflection past 0.0024 b.
    static PyCurve StrongRock(Real su, Real width);
    // p = E y: the elastic subgrade (E = k b).
    static PyCurve Linear(Real modulus);
    // User curves: p = (1 - t) p_top(y) + t p_bot(y), each piecewise linear and constant beyond its last point.
    // The curves are held by reference and must outlive this one.
    static PyCurve UserPoints(const std::vector<PyPoint>* top, const std::vector<PyPoint>* bottom, Real t);

    Kind kind() const { return static_cast<Kind>(shape_.index()); }
    bool HasSoil() const { return kind() != Kind::None; }
    Real P(Real y) const;
    // Secant modulus p(y)/y; at y below `yFloor` the secant of yFloor is used, since curves with an infinite
    // initial slope have no modulus at zero.
    Real Secant(Real y, Real yFloor) const;
    // The same in double, several times faster: for an iteration whose moduli need no more than double's digits.
    double Secant(double y, double yFloor) const;
    // pm Secant(y/ym, floor/ym), folded for the iteration in double where the shape allows.
    FoldedSecant Folded(Real pm, Real ym, Real floor) const;
    // Ultimate resistance; for a linear curve there is none and the result is 0.
    Real Ultimate() const;
    // Deflection at which the curve reaches its ultimate resistance (or `fallback` where it has none).
    Real FullyMobilised(Real fallback) const;

private:
    template <class R>
    using ShapeOf = std::variant<py_shapes::NoSoil, py_shapes::SoftClayOf<R>, py_shapes::StiffClayOf<R>,
                                 py_shapes::StiffClayFreeWaterOf<R>, py_shapes::ApiSandOf<R>,
                                 py_shapes::ReeseSandOf<R>, py_shapes::LiquefiedSandOf<R>,
                                 py_shapes::StrongRockOf<R>, py_shapes::LinearOf<R>, py_shapes::UserPointsOf<R>>;
    using Shape = ShapeOf<Real>;
    explicit PyCurve(const Shape& shape);
    template <class T>
    T SecantIn(T y, T yFloor) const;

    ShapeOf<double> inDouble_; // first: the iteration in double reads it alone
    Shape shape_;
};

} // namespace kalno::engine
