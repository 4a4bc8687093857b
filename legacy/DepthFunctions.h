#pragma once

#include "platform/Real.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

// The soil profile of a positional input file, held as functions of depth: values given at depths,
// with steps where two values stand at one depth, and user p-y curves at single depths.

// Which side of a step a lookup takes: ldLeft the point added first at that abscissa (for a depth,
// the layer above the boundary), ldRight the point added last (the layer below).
enum class TLookupDirection { ldLeft, ldRight };

struct TFloatPoint {
    Real x = 0;
    Real y = 0;
};

// An ascending set of depths without two equal under FloatsEqual; depths above the floor are not taken.
class TTransitions {
public:
    void EnsureTransition(Real depth);
    // Filters only the depths added afterwards.
    void SetMinTransition(Real depth) { MinTransition = depth; }
    // Index from 0; out of range raises the list's index error.
    Real Transition(int index) const;
    int Count() const { return static_cast<int>(transitions.size()); }

private:
    Real MinTransition = -std::numeric_limits<Real>::max();
    std::vector<Real> transitions;
};

// A piecewise-linear function y(x) given by its points, ordered by x; two consecutive points at one x
// form a step. Outside its points the outermost segments are extended.
class TFunction {
public:
    TFunction() = default;
    // The weighted sum of the functions on the union of their abscissas, one point per abscissa (a
    // step of a source gives its ldLeft value). The two lists are equally long.
    static TFunction CreateInterpolated(const std::vector<Real>& factors, const std::vector<const TFunction*>& functions);
    // A copy without steps.
    static TFunction CreateCopy(const TFunction& source) { return CreateInterpolated({1.0L}, {&source}); }

    // Goes after every point whose x is not greater (exact comparison).
    void AddPoint(Real x, Real y);
    // 0 without points, the one y with one point, else interpolation, extrapolation or a side of a step.
    Real Lookup(Real x, TLookupDirection direction) const;
    // Index from 0; out of range raises the list's index error.
    const TFloatPoint& Point(int index) const;
    int Count() const { return static_cast<int>(PointsList.size()); }

private:
    std::vector<TFloatPoint> PointsList;
};

// A family of curves ordered by depth, interpolated between neighbouring depths.
class TSecondOrderFunction {
public:
    // Goes after every curve whose depth is not greater (exact comparison).
    void AddFunction(Real depth, TFunction curve);
    // A new curve for the depth; nothing when the family is empty.
    std::optional<TFunction> Lookup(Real depth, TLookupDirection direction) const;
    int Count() const { return static_cast<int>(Functions.size()); }

private:
    std::vector<std::pair<Real, TFunction>> Functions;
};

// The depth range and model code of one soil line, in file order: what the layer conversion takes a
// layer's model from.
struct SoilLineSpan {
    Real top = 0;
    Real bottom = 0;
    int fileCode = 0;
    int modelCode = 0;
};

// The soil profile of one reading pass.
struct TSoilData {
    TTransitions LayerTransitions;
    TFunction SoilTypes;
    TFunction KValues;
    TFunction EffUnitWt;
    TFunction ShearStrength;
    TFunction PhiAngle;
    TFunction Strain;
    TFunction RQD;
    TSecondOrderFunction PYCurves;
    std::vector<SoilLineSpan> SoilLines;
};
