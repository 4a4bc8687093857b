/*
 * Gives the lateral soil resistance p at a pile deflection y for a family of soil laws, and the
 * secant modulus p/y. Each factory turns soil properties into the terms of one shape, and the
 * constructor stores that shape twice, in Real and rounded to double. Resistance, ultimate value
 * and mobilising deflection are read from the Real copy, while the secant uses the copy that
 * matches its argument type. For some laws the secant can also be folded with multipliers on p and
 * y into a few precomputed constants. The shapes take a deflection of zero or more, so the public
 * calls strip the sign first.
 */
#include "engine/soil/PyCurve.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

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
    return PyCurve(py_shapes::SoftClay{pu, y50, cyclic, depthOverTransition});
}

PyCurve PyCurve::StiffClay(Real pu, Real y50, bool cyclic, int cycles, Real initialModulus)
{
    // Stretching y50 widens the whole deflection axis and leaves pu alone: 100 cycles give 1 + 0.6
    // * 2 = 2.2 times y50. One cycle or fewer keeps the static curve and keeps zero and negative
    // counts out of the logarithm.
    const Real stretched = cyclic && cycles > 1 ? y50 * (1 + 0.6L * std::log10(static_cast<Real>(cycles))) : y50;
    return PyCurve(py_shapes::StiffClay{pu, stretched, initialModulus});
}

PyCurve PyCurve::StiffClayFreeWater(Real pc, Real y50, Real factorA, bool cyclic, Real initialModulus)
{
    return PyCurve(py_shapes::StiffClayFreeWater{pc, y50, factorA, cyclic, initialModulus});
}

PyCurve PyCurve::ApiSand(Real pu, Real factorA, Real initialModulus)
{
    return PyCurve(py_shapes::ApiSand{pu, factorA, initialModulus});
}

PyCurve PyCurve::ReeseSand(Real pu, Real pm, Real ym, Real yu, Real initialModulus)
{
    return PyCurve(py_shapes::ReeseSand{pu, pm, ym, yu, initialModulus});
}

Real PyCurve::LiquefiedSandDiameterFactor(Real width)
{
    // The clamp holds the factor between about 1.01 and 9.24. Without it the logarithm would make
    // the factor negative for widths below about 0.23.
    return 3.81L * std::log(std::clamp(width, Real(0.3), Real(2.6))) + 5.6L;
}

PyCurve PyCurve::LiquefiedSand(Real depth, Real width, Real residualPu, Real residualY50)
{
    // Depths above the surface count as zero, so the powers below never see a base under 1 and the
    // negative exponent of c stays finite.
    Real z1 = std::max(depth, Real(0)) + 1;
    Real pd = LiquefiedSandDiameterFactor(width);
    py_shapes::LiquefiedSand c;
    // a, b and c stay in the units of the published law, while limit is in N/m; the shape's P does
    // the conversion.
    c.a = pd * 3e-7L * std::pow(z1, Real(6.05));
    c.b = 2.80L * std::pow(z1, Real(0.11));
    c.c = 2.85L * std::pow(z1, Real(-0.41));
    c.limit = 15000 * pd; // N/m
    c.residualPu = residualPu;
    c.residualY50 = residualY50;
    return PyCurve(c);
}

PyCurve PyCurve::StrongRock(Real su, Real width)
{
    // The two lines and the plateau meet at their joints: 2000 * 0.0004 = 0.8 at ym, and 0.8 + 100
    // * (0.0024 - 0.0004) = 1 at yu, in units of su * width.
    return PyCurve(py_shapes::StrongRock{2000 * su, 100 * su, 0.8L * su * width, 0.0004L * width, su * width,
                                         0.0024L * width});
}

PyCurve PyCurve::Linear(Real modulus) { return PyCurve(py_shapes::Linear{modulus}); }

// The curve keeps the pointers, not the points: both vectors must be non-null and outlive the
// curve and its copies. t is the weight of the bottom curve, 0 giving the top one alone.
PyCurve PyCurve::UserPoints(const std::vector<PyPoint>* top, const std::vector<PyPoint>* bottom, Real t)
{
    return PyCurve(py_shapes::UserPoints{top, bottom, t});
}

Real InterpolateCurve(const std::vector<PyPoint>& curve, Real y)
{
    // Every comparison with a deflection that is not a number is false: it would be taken as beyond the last point.
    if (!std::isfinite(y))
        return std::numeric_limits<Real>::quiet_NaN();
    if (curve.empty())
        return 0;
    // Below a first point at positive y the curve runs straight from the origin: a first point of
    // p = 10 at 0.002 gives 5 at 0.001. A first point at zero or less gives its own p instead.
    if (y <= curve.front().y)
        return curve.front().y > 0 ? curve.front().p * y / curve.front().y : curve.front().p;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        // Expects points ascending in y. The first point at or beyond y ends the search, so where
        // two points share one y, the earlier one's p applies exactly there and the later one's
        // just after.
        if (y <= curve[i].y) {
            const PyPoint& a = curve[i - 1];
            const PyPoint& b = curve[i];
            Real span = b.y - a.y;
            return span > 0 ? a.p + (b.p - a.p) * (y - a.y) / span : b.p;
        }
    }
    // Beyond the last point its p is held constant.
    return curve.back().p;
}

namespace py_shapes {

template <class R>
template <class T>
[[gnu::always_inline]] inline T SoftClayOf<R>::P(T y) const
{
    // Terms are converted to T once, so that the double version is not promoted to Real arithmetic
    // by a mixed operand.
    const T pu = static_cast<T>(this->pu), y50 = static_cast<T>(this->y50),
            a = static_cast<T>(depthOverTransition);
    if (pu <= 0 || y50 <= 0)
        return 0;
    T ratio = y / y50;
    // At 8 y50 the cube root is 2, so the curve reaches pu there without a step.
    if (!cyclic)
        return ratio >= 8 ? pu : T(0.5L) * pu * std::cbrt(ratio);
    if (ratio <= 3)
        return T(0.5L) * pu * std::cbrt(ratio);
    T plateau = T(0.72L) * pu;
    // At or below the transition depth cyclic loading causes no softening, and the plateau holds
    // at any larger deflection.
    if (a >= 1)
        return plateau;
    T residual = plateau * a;
    if (ratio >= 15)
        return residual;
    // Falls linearly from the plateau at 3 y50 to the residual at 15 y50. With a = 0.5, a ratio of
    // 9 is halfway: 0.72 - 0.36 * 0.5 = 0.54 pu.
    return plateau + (residual - plateau) * (ratio - 3) / 12;
}

template <class R>
Real SoftClayOf<R>::FullyMobilised(Real) const { return (cyclic ? 15 : 8) * y50; }

template <class R>
template <class T>
[[gnu::always_inline]] inline T StiffClayOf<R>::P(T y) const
{
    const T pu = static_cast<T>(this->pu), y50 = static_cast<T>(this->y50), k = static_cast<T>(initialModulus);
    if (pu <= 0 || y50 <= 0)
        return 0;
    T ratio = y / y50;
    T p = ratio >= 16 ? pu : T(0.5L) * pu * std::sqrt(std::sqrt(ratio));
    // The fourth root starts with infinite slope, and the line k y caps it near the origin. A
    // modulus of zero or less means no such line, not zero resistance.
    return k > 0 ? std::min(k * y, p) : p;
}

template <class R>
Real StiffClayOf<R>::FullyMobilised(Real) const { return 16 * y50; }

template <class R>
template <class T>
[[gnu::always_inline]] inline T StiffClayFreeWaterOf<R>::P(T y) const
{
    const T pu = static_cast<T>(pc), y50 = static_cast<T>(this->y50), a = static_cast<T>(factorA),
            k = static_cast<T>(initialModulus);
    if (pu <= 0 || y50 <= 0 || a <= 0)
        return 0;
    T q = 0;
    if (!cyclic) {
        // The pieces change at ya, 6 ya and 18 ya. Over the falling line the loss is 0.0625 * 12 *
        // A = 0.75 A pu, which is the constant subtracted in the last piece.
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
        // The curve peaks at A pu at 0.45 yp and softens from there. The line between 0.6 yp and
        // 1.8 yp loses 0.085 * 1.2 = 0.102 per yp / y50, matching the final constant.
        T yp = T(4.1L) * a * y50;
        if (y <= T(0.6L) * yp)
            q = a * pu * (1 - std::pow(std::fabs((y - T(0.45L) * yp) / (T(0.45L) * yp)), T(2.5)));
        else if (y <= T(1.8L) * yp)
            q = T(StiffClayCyclicJoint) * a * pu - T(0.085L) / y50 * pu * (y - T(0.6L) * yp);
        else
            q = T(StiffClayCyclicJoint) * a * pu - T(0.102L) / y50 * pu * yp;
    }
    // The floor matters for small A: at A = 0.2 the static residual works out at about -0.013 pu.
    // Unlike in StiffClayOf, a modulus of zero here gives zero resistance everywhere.
    return std::max(T(0), std::min(k * y, q));
}

template <class R>
Real StiffClayFreeWaterOf<R>::FullyMobilised(Real) const
{
    return cyclic ? 1.8L * 4.1L * factorA * y50 : 18 * factorA * y50;
}

template <class R>
template <class T>
[[gnu::always_inline]] inline T ApiSandOf<R>::P(T y) const
{
    const T apu = static_cast<T>(factorA) * static_cast<T>(pu), k = static_cast<T>(initialModulus);
    if (apu <= 0)
        return 0;
    // The initial slope is k whatever apu is, since tanh(u) is close to u for small u.
    return apu * std::tanh(k * y / apu);
}

template <class R>
Real ApiSandOf<R>::FullyMobilised(Real fallback) const
{
    // tanh(3) = 0.995: the curve is within half a percent of A pu there.
    return initialModulus > 0 ? 3 * factorA * pu / initialModulus : fallback;
}

template <class R>
template <class T>
[[gnu::always_inline]] inline T ReeseSandOf<R>::P(T y) const
{
    const T pu = static_cast<T>(this->pu), pmValue = static_cast<T>(pm), ymValue = static_cast<T>(ym),
            yu = static_cast<T>(this->yu), k = static_cast<T>(initialModulus);
    if (pu <= 0 || ymValue <= 0 || yu <= ymValue)
        return 0;
    T line = k * y;
    // With pu no higher than pm there is no rising line from ym to yu to fit the parabola to, so
    // the curve becomes elastic-plastic.
    if (pu <= pmValue)
        return std::min(line, pu);
    T q = pu;
    T m = (pu - pmValue) / (yu - ymValue);
    if (y <= ymValue) {
        // Chosen so that the parabola's slope at ym, pm / (n ym), equals the slope m of the next
        // line. With pm = 60, pu = 90, ym = 0.01 and yu = 0.0225, m = 2400 and n = 2.5, so y =
        // 0.005 gives 60 * 0.5^0.4 = 45.5.
        T n = pmValue / (m * ymValue);
        q = pmValue * std::pow(y / ymValue, 1 / n);
    } else if (y < yu) {
        q = pmValue + m * (y - ymValue);
    }
    return std::min(line, q);
}

template <class R>
template <class T>
[[gnu::always_inline]] inline T LiquefiedSandOf<R>::P(T y) const
{
    const T a = static_cast<T>(this->a), rollinsB = static_cast<T>(b), rollinsC = static_cast<T>(c),
            yu = static_cast<T>(limit), pu = static_cast<T>(residualPu), y50 = static_cast<T>(residualY50);
    // The published law is in kN/m for y in mm.
    T p = std::min(1000 * a * std::pow(rollinsB * 1000 * y, rollinsC), yu);
    // The residual curve is a cap and applies when both its terms are positive; the lower of the
    // two curves governs at each deflection.
    if (pu > 0 && y50 > 0)
        p = std::min(p, y >= 8 * y50 ? pu : T(0.5L) * pu * std::cbrt(y / y50));
    return p;
}

template <class R>
Real LiquefiedSandOf<R>::Ultimate() const { return residualPu > 0 ? std::min(residualPu, limit) : limit; }

// Inverts the power law of P in closed form; the 0.001 turns millimetres back into metres. It
// needs a above zero, which the factory's clamped diameter factor ensures.
template <class R>
Real LiquefiedSandOf<R>::FullyMobilised(Real) const
{
    // Where the Rollins curve reaches its limit, or the residual curve its pu if that comes first.
    Real reached = 0.001L * std::pow(limit / (1000 * a), 1 / c) / b;
    return residualPu > 0 && residualY50 > 0 ? std::min(reached, 8 * residualY50) : reached;
}

template <class R>
template <class T>
[[gnu::always_inline]] inline T StrongRockOf<R>::P(T y) const
{
    const T k = static_cast<T>(initialModulus), a = static_cast<T>(slope), pmValue = static_cast<T>(pm),
            ymValue = static_cast<T>(ym), pu = static_cast<T>(this->pu);
    // The three lines have falling slopes (2000 su, 100 su, 0), so their minimum picks the right
    // piece without testing y against ym or yu.
    return std::min({k * y, pmValue + a * (y - ymValue), pu});
}

template <class R>
template <class T>
[[gnu::always_inline]] inline T UserPointsOf<R>::P(T y) const
{
    const T share = static_cast<T>(t);
    // Both curves are read at the same deflection and their resistances blended. InterpolateCurve
    // works in Real, so the double version passes through Real here too.
    return (1 - share) * static_cast<T>(InterpolateCurve(*top, y)) + share * static_cast<T>(InterpolateCurve(*bottom, y));
}

// Takes the value held beyond the last point, which for a softening curve is lower than its peak.
template <class R>
Real UserPointsOf<R>::Ultimate() const
{
    Real atTop = top->empty() ? 0 : top->back().p;
    Real atBottom = bottom->empty() ? 0 : bottom->back().p;
    return (1 - t) * atTop + t * atBottom;
}

template <class R>
Real UserPointsOf<R>::FullyMobilised(Real fallback) const
{
    // The blend is constant once y is past the further of the two ends. Curves that are empty or
    // end at zero give no scale, hence the fallback.
    Real atTop = top->empty() ? 0 : top->back().y;
    Real atBottom = bottom->empty() ? 0 : bottom->back().y;
    Real end = std::max(atTop, atBottom);
    return end > 0 ? end : fallback;
}

} // namespace py_shapes

// Returns a magnitude: the direction of the deflection is lost, and the caller has to apply it.
Real PyCurve::P(Real y) const
{
    return std::visit([y](const auto& shape) { return shape.P(std::fabs(y)); }, shape_);
}

namespace {

// A shape of the terms of type Of<R>, in either arithmetic.
template <class S, template <class> class Of>
constexpr bool IsShape = std::is_same_v<S, Of<Real>> || std::is_same_v<S, Of<double>>;

// The shape with its terms rounded to double.
py_shapes::NoSoil InDouble(const py_shapes::NoSoil& s) { return s; }
// These overloads fill aggregates by position, so their order must follow the field order of each
// shape. The constructor's visitor needs an overload for each shape in the variant.
py_shapes::SoftClayOf<double> InDouble(const py_shapes::SoftClay& s)
{
    return {double(s.pu), double(s.y50), s.cyclic, double(s.depthOverTransition)};
}
py_shapes::StiffClayOf<double> InDouble(const py_shapes::StiffClay& s)
{
    return {double(s.pu), double(s.y50), double(s.initialModulus)};
}
py_shapes::StiffClayFreeWaterOf<double> InDouble(const py_shapes::StiffClayFreeWater& s)
{
    return {double(s.pc), double(s.y50), double(s.factorA), s.cyclic, double(s.initialModulus)};
}
py_shapes::ApiSandOf<double> InDouble(const py_shapes::ApiSand& s)
{
    return {double(s.pu), double(s.factorA), double(s.initialModulus)};
}
py_shapes::ReeseSandOf<double> InDouble(const py_shapes::ReeseSand& s)
{
    return {double(s.pu), double(s.pm), double(s.ym), double(s.yu), double(s.initialModulus)};
}
py_shapes::LiquefiedSandOf<double> InDouble(const py_shapes::LiquefiedSand& s)
{
    return {double(s.a), double(s.b), double(s.c), double(s.limit), double(s.residualPu), double(s.residualY50)};
}
py_shapes::StrongRockOf<double> InDouble(const py_shapes::StrongRock& s)
{
    return {double(s.initialModulus), double(s.slope), double(s.pm), double(s.ym), double(s.pu), double(s.yu)};
}
py_shapes::LinearOf<double> InDouble(const py_shapes::Linear& s) { return {double(s.modulus)}; }
// Copies the pointers, so both versions read the same points; the weight alone is rounded.
py_shapes::UserPointsOf<double> InDouble(const py_shapes::UserPoints& s) { return {s.top, s.bottom, double(s.t)}; }

} // namespace

// The double copy is made from the argument, not from shape_, so it does not depend on which
// member is initialised first.
PyCurve::PyCurve(const Shape& shape)
    : inDouble_(std::visit([](const auto& s) -> ShapeOf<double> { return InDouble(s); }, shape)), shape_(shape)
{
}

template <class T>
T PyCurve::SecantIn(T y, T yFloor) const
{
    // A positive floor keeps the secant finite for laws with an infinite initial slope, by
    // evaluating them at yFloor instead of at smaller deflections.
    y = std::max(std::fabs(y), yFloor);
    const auto& shapes = [this]() -> const auto& {
        if constexpr (std::is_same_v<T, double>)
            return inDouble_;
        else
            return shape_;
    }();
    return std::visit(
        [y](const auto& shape) -> T {
            using S = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<S, py_shapes::NoSoil>) {
                return 0;
            } else if constexpr (IsShape<S, py_shapes::LinearOf>) {
                return static_cast<T>(shape.modulus);
            } else if constexpr (IsShape<S, py_shapes::ApiSandOf>) {
                // tanh(u)/u tends to 1: the exact limit keeps the modulus finite and smooth for tiny deflections.
                const T apu = static_cast<T>(shape.factorA) * static_cast<T>(shape.pu),
                        k = static_cast<T>(shape.initialModulus);
                if (apu <= 0)
                    return 0;
                T u = k * y / apu;
                // Below 1e-8 the relative error of using k is about u * u / 3, under 1e-16. This
                // branch also covers y = 0, where the other would divide zero by zero.
                return u < T(1e-8L) ? k : apu * std::tanh(u) / y;
            } else {
                // Without a floor, zero deflection gives modulus 0, even where the curve is
                // infinitely steep.
                return y > 0 ? shape.P(y) / y : 0;
            }
        },
        shapes);
}

Real PyCurve::Secant(Real y, Real yFloor) const { return SecantIn(y, yFloor); }

double PyCurve::Secant(double y, double yFloor) const { return SecantIn(y, yFloor); }

// Folds pm * P(z / ym) / z, the secant of the scaled curve at the pile's own deflection z. Shapes
// without a branch below keep the default form, with just the floor set.
FoldedSecant PyCurve::Folded(Real pm, Real ym, Real floor) const
{
    FoldedSecant f;
    // The general secant gives the modulus at a zero deflection of a curve with an infinite initial slope, and
    // where ym is no scale of deflection.
    if (!(floor > 0) || !(ym > 0))
        return f;
    f.floor_ = static_cast<double>(floor);
    auto constant = [&](Real modulus) {
        f.form_ = FoldedSecant::Form::Constant;
        f.a_ = static_cast<double>(modulus);
    };
    std::visit(
        [&](const auto& shape) {
            using S = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<S, py_shapes::NoSoil>) {
                constant(0);
            } else if constexpr (std::is_same_v<S, py_shapes::Linear>) {
                constant(pm / ym * shape.modulus);
            } else if constexpr (std::is_same_v<S, py_shapes::SoftClay>) {
                // pm/ym 0.5 pu (z/(ym y50))^(1/3) ym/z; the static curve's plateau pm pu/z from 8 y50, the cyclic
                // curve's later parts from 3 y50 by the general secant.
                if (shape.pu <= 0 || shape.y50 <= 0)
                    return constant(0);
                f.form_ = FoldedSecant::Form::CubeRoot;
                // The secant becomes a * z^(-2/3). On the static curve it meets the plateau b / z
                // at z = 8 ym y50, where the cube root is twice that of ym y50. The limit is
                // therefore stored in z, with ym multiplied in.
                f.a_ = static_cast<double>(pm * shape.pu / (2 * std::cbrt(ym * shape.y50)));
                f.b_ = static_cast<double>(pm * shape.pu);
                f.limit_ = static_cast<double>((shape.cyclic ? 3 : 8) * ym * shape.y50);
                f.beyond_ = !shape.cyclic;
            } else if constexpr (std::is_same_v<S, py_shapes::StiffClay>) {
                if (shape.pu <= 0 || shape.y50 <= 0)
                    return constant(0);
                f.form_ = FoldedSecant::Form::FourthRoot;
                // Here the secant is a * z^(-3/4), meeting b / z at 16 ym y50.
                f.a_ = static_cast<double>(pm * shape.pu / (2 * std::sqrt(std::sqrt(ym * shape.y50))));
                f.b_ = static_cast<double>(pm * shape.pu);
                f.limit_ = static_cast<double>(16 * ym * shape.y50);
                if (shape.initialModulus > 0)
                    f.k_ = static_cast<double>(pm / ym * shape.initialModulus);
            } else if constexpr (std::is_same_v<S, py_shapes::ApiSand>) {
                const Real apu = shape.factorA * shape.pu;
                if (apu <= 0)
                    return constant(0);
                f.form_ = FoldedSecant::Form::Tanh;
                // With u = a * z the secant is b * tanh(u) / z. Its limit for small z is a * b =
                // pm / ym * k, stored separately as k_.
                f.a_ = static_cast<double>(shape.initialModulus / (ym * apu));
                f.b_ = static_cast<double>(pm * apu);
                f.k_ = static_cast<double>(pm / ym * shape.initialModulus);
            }
        },
        shape_);
    return f;
}

Real PyCurve::Ultimate() const
{
    return std::visit([](const auto& shape) { return shape.Ultimate(); }, shape_);
}

Real PyCurve::FullyMobilised(Real fallback) const
{
    return std::visit([fallback](const auto& shape) { return shape.FullyMobilised(fallback); }, shape_);
}

} // namespace kalno::engine
