/*
 * Piecewise-linear lookup over ascending lists, at two levels: the points of one curve, and whole
 * curves held by depth. Insertion keeps each list in order, which the search relies on. Both
 * lookups bracket the argument with SegmentEnd, then let ChooseInSegment take one end or a blend.
 * A blend of two curves goes through CreateInterpolated, which gathers their abscissas in a
 * TTransitions and calls the point lookup at each.
 */
#include "legacy/DepthFunctions.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberUtils.h"

#include <algorithm>
#include <string>

namespace {

[[noreturn]] void IndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

// The segment (i-1, i) of a list of at least two ascending abscissas that a lookup at x uses: the first
// abscissa beyond x, or for ldLeft the first one equal to x; else the last segment.
template <class AbscissaAt>
int SegmentEnd(int count, Real x, TLookupDirection direction, AbscissaAt at)
{
    // With abscissas 1, 2, 2, 3 and x = 2, ldLeft stops at index 1 and the lookup takes the first
    // point at 2; any other direction goes on to index 3, whose segment starts at the second point
    // there.
    for (int i = 1; i < count; ++i) {
        const Real xi = at(i);
        if (xi > x || (direction == TLookupDirection::ldLeft && FloatsEqual(xi, x)))
            return i;
    }
    return count - 1;
}

// What a lookup at x takes from the segment p..q: p, q, or a blend with weight t of q.
struct SegmentChoice {
    enum class Kind { First, Second, Blend } kind;
    Real t = 0;
};

SegmentChoice ChooseInSegment(Real px, Real qx, Real x, TLookupDirection direction)
{
    using Kind = SegmentChoice::Kind;
    const bool atP = FloatsEqual(x, px);
    const bool atQ = FloatsEqual(x, qx);
    if (atP && !atQ)
        return {Kind::First};
    if (atQ && !atP)
        return {Kind::Second};
    // Ends that coincide are settled here, so the division below has no zero width. An argument
    // outside both takes the nearer end; otherwise the direction picks the side of the step.
    if (FloatsEqual(px, qx)) {
        if (x < px)
            return {Kind::First};
        if (x > qx)
            return {Kind::Second};
        return {direction == TLookupDirection::ldLeft ? Kind::First : Kind::Second};
    }
    // The weight is not clamped: between 1 and 2, x = 3 gives t = 2, so an argument outside the
    // list extends its end segment in a straight line.
    return {Kind::Blend, (x - px) / (qx - px)};
}

} // namespace

void TTransitions::EnsureTransition(Real depth)
{
    if (depth < MinTransition && !FloatsEqual(depth, MinTransition))
        return;
    for (auto it = transitions.begin(); it != transitions.end(); ++it) {
        // Tested before the order, so that an entry a rounding error above the depth counts as the
        // same one.
        if (FloatsEqual(*it, depth))
            return;
        if (*it > depth) {
            transitions.insert(it, depth);
            return;
        }
    }
    transitions.push_back(depth);
}

Real TTransitions::Transition(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return transitions[static_cast<std::size_t>(index)];
}

TFunction TFunction::CreateInterpolated(const std::vector<Real>& factors, const std::vector<const TFunction*>& functions)
{
    TTransitions abscissas;
    for (const TFunction* f : functions)
        for (const TFloatPoint& p : f->PointsList)
            abscissas.EnsureTransition(p.x);
    TFunction result;
    const std::size_t n = std::min(factors.size(), functions.size());
    for (int i = 0; i < abscissas.Count(); ++i) {
        const Real t = abscissas.Transition(i);
        Real s = 0;
        // A step in a source curve is sampled once, by its left value, since the abscissas hold no
        // duplicates. Factors 0.75 and 0.25 on values 10 and 20 give 12.5.
        for (std::size_t k = 0; k < n; ++k)
            s = functions[k]->Lookup(t, TLookupDirection::ldLeft) * factors[k] + s;
        result.AddPoint(t, s);
    }
    return result;
}

void TFunction::AddPoint(Real x, Real y)
{
    // A point whose x is already present goes after the earlier ones, so the order of the calls
    // decides which is the left side of a step.
    const auto at = std::upper_bound(PointsList.begin(), PointsList.end(), x,
                                     [](Real value, const TFloatPoint& p) { return value < p.x; });
    PointsList.insert(at, TFloatPoint{x, y});
}

Real TFunction::Lookup(Real x, TLookupDirection direction) const
{
    if (PointsList.empty())
        return 0;
    if (PointsList.size() == 1)
        return PointsList.front().y;
    const int i = SegmentEnd(Count(), x, direction, [this](int k) { return PointsList[static_cast<std::size_t>(k)].x; });
    const TFloatPoint& p = PointsList[static_cast<std::size_t>(i - 1)];
    const TFloatPoint& q = PointsList[static_cast<std::size_t>(i)];
    const SegmentChoice c = ChooseInSegment(p.x, q.x, x, direction);
    switch (c.kind) {
    case SegmentChoice::Kind::First: return p.y;
    case SegmentChoice::Kind::Second: return q.y;
    case SegmentChoice::Kind::Blend: break;
    }
    return p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x);
}

const TFloatPoint& TFunction::Point(int index) const
{
    if (index < 0 || index >= Count())
        IndexError(index);
    return PointsList[static_cast<std::size_t>(index)];
}

void TSecondOrderFunction::AddFunction(Real depth, TFunction curve)
{
    const auto at = std::upper_bound(Functions.begin(), Functions.end(), depth,
                                     [](Real value, const auto& entry) { return value < entry.first; });
    Functions.insert(at, {depth, std::move(curve)});
}

std::optional<TFunction> TSecondOrderFunction::Lookup(Real depth, TLookupDirection direction) const
{
    if (Functions.empty())
        return std::nullopt;
    if (Functions.size() == 1)
        return TFunction::CreateCopy(Functions.front().second);
    const int i = SegmentEnd(Count(), depth, direction, [this](int k) { return Functions[static_cast<std::size_t>(k)].first; });
    const auto& [d0, f0] = Functions[static_cast<std::size_t>(i - 1)];
    const auto& [d1, f1] = Functions[static_cast<std::size_t>(i)];
    const SegmentChoice c = ChooseInSegment(d0, d1, depth, direction);
    switch (c.kind) {
    case SegmentChoice::Kind::First: return TFunction::CreateCopy(f0);
    case SegmentChoice::Kind::Second: return TFunction::CreateCopy(f1);
    case SegmentChoice::Kind::Blend: break;
    }
    // The weights sum to one: depth 4 between curves at 2 and 10 has t = 0.25, so they are 0.75
    // and 0.25.
    return TFunction::CreateInterpolated({1 - c.t, c.t}, {&f0, &f1});
}
