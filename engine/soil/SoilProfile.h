#pragma once

#include "engine/common/EngineInput.h"
#include "engine/soil/PyCurve.h"
#include "model/PyModels.h"
#include "platform/Real.h"

#include <vector>

namespace kalno::engine {

struct PyLawSetting;

// A soil layer in SI: depths in m below the pile head, unit weight N/m3, cohesion Pa, k N/m3, user curves m, N/m.
struct SoilLayerSi {
    int model = 1;
    Real top = 0;
    Real bottom = 0;
    SoilProperties atTop;
    SoilProperties atBottom;
};

// A stretch of the pile with the width it shows the soil, linear from its top to its bottom; vertical depths
// below the pile head.
struct PileWidthSpan {
    Real top = 0;
    Real bottom = 0;
    Real widthTop = 0;
    Real widthBottom = 0;
};

// Coefficients of the ultimate resistance of sand, pu = min((C1 x + C2 b) σ'v, C3 b σ'v).
struct SandCoefficients {
    Real c1 = 0;
    Real c2 = 0;
    Real c3 = 0;
    bool wedgeImpossible = false; // loading uphill on a slope too steep for a wedge: the flow value governs
};

// Where the criterion of a layer's law is evaluated for a depth: on the layer's own column of soil or, under the
// layering correction, on the fictitious column of its soil above its equivalent top.
// In the arithmetic T: the layering correction also tries its integrals in double (SoilProfile.cpp).
template <class T>
struct CriterionPlaceOf {
    T depth;      // depth below the ground used by the criterion
    T overburden; // σ'v used by the criterion
    T averageCohesion = 0; // mean c from the top of the layer to the point; 0 = the cohesion there
    T rockDepth = 0;       // depth below the top of the rock that holds the point
};
using CriterionPlace = CriterionPlaceOf<Real>;

// The soil beside the pile: layers from the ground surface (the first layer's top) down, with the overburden
// stress and the p-y curve at any depth. No soil acts above the ground surface or in gaps between layers.
class SoilProfile {
public:
    SoilProfile() = default;
    // `pile`: the pile's widths from the head down, along which the layering correction integrates the
    // resistance of the soil. `groundSlope` and `batter` in radians, signed as in engine/SlopeAndBatter.h.
    SoilProfile(std::vector<SoilLayerSi> layers, std::vector<PileWidthSpan> pile, bool cyclic, int cycles,
                bool layeringCorrection, bool correctionInSameType, Real groundSlope = 0, Real batter = 0);
    // The same soil beside another pile: the layering correction integrates along that pile's widths.
    SoilProfile WithPile(std::vector<PileWidthSpan> pile) const;

    const std::vector<SoilLayerSi>& layers() const { return layers_; }
    Real GroundSurface() const { return layers_.empty() ? 0 : layers_.front().top; }
    // The layer that holds depth x (the lower one on a boundary), or -1.
    int LayerAt(Real x) const;
    // The layer just below and just above depth x, or -1 where no soil is; they differ only where x lies
    // within `tolerance` of the ground surface, a layer boundary or the bottom of a layer.
    int LayerBelow(Real x, Real tolerance) const;
    int LayerAbove(Real x, Real tolerance) const;
    // σ'v = ∫ γ' dz from the ground surface, across layers (linear γ' within a layer, none in gaps).
    Real Overburden(Real x) const;
    // Whether a ground slope or a batter makes the curves differ with the direction of loading.
    bool Asymmetric() const { return slope_ != 0 || batter_ != 0; }
    // The p-y curve at depth x (below the pile head) for a pile of width b; `direction` +1 or -1 for loading
    // towards the positive or negative side (engine/SlopeAndBatter.h), 0 for level ground and a vertical pile.
    PyCurve CurveAt(Real x, Real width, int direction = 0) const;
    // The p-y curve of layer i at depth x (clamped to the layer), or no soil for -1.
    PyCurve CurveIn(int layer, Real x, Real width, int direction = 0) const;
    // Whether the equivalent-depth correction acts on layer i.
    bool CorrectionApplies(int layer) const
    {
        return layer >= 0 && static_cast<std::size_t>(layer) < terms_.size() &&
               terms_[static_cast<std::size_t>(layer)].corrected;
    }
    // Equivalent depth below the ground of the top of layer i (Georgiadis 1983), or the layer's actual depth
    // where no correction applies. The resistances it equates are those along the pile as it is, each depth
    // with the pile's width there, so that a tapered or stepped pile has one equivalent depth per layer.
    Real EquivalentTopDepth(int layer) const { return equivalentTop_[static_cast<std::size_t>(layer)]; }

    // With a ground slope (rad) as the loading sees it, positive towards the downhill side, the wedge is that of
    // sloping ground.
    static SandCoefficients SandCoefficientsFor(Real frictionAngleDeg, Real slopeTowardsLoad = 0);
    // ε50 when the input gives 0: soft clay by c below 25, 25-50, above 50 kPa; stiff clay by 50-100,
    // 100-200, above 200 kPa. A layer takes it at its top and bottom and interpolates between them, so that
    // the curve does not jump where c crosses a band edge inside the layer.
    static Real DefaultEps50(int model, Real cohesionPa);
    // k of the API chart for sand by friction angle; submerged below an effective unit weight of 12.6 kN/m3
    // (the input has no water table). Sets `outsideChart` when φ lies beyond the digitised range (clamped); not a
    // number for a φ that is not finite.
    static Real DefaultSandK(Real frictionAngleDeg, Real unitWeight, bool& outsideChart);
    static constexpr Real SubmergedUnitWeightLimit = 12600; // N/m3 (80 pcf)
    // k of stiff clay (N/m3) by the average undrained strength, Reese, Cox & Koop (1975): static 135, 270 and
    // 540 MN/m3, cyclic 55, 110 and 220 MN/m3 for 50-100, 100-200 and 200-400 kPa (the first band below, the
    // last above). The modified stiff clay without free water takes the same table.
    static Real DefaultStiffClayK(Real averageCohesionPa, bool cyclic);
    // The residual strength of liquefied sand (Pa): the given one, or from the blow count, taken as
    // (N1)60cs-Sr, by Idriss & Boulanger (2007) where void redistribution could be significant:
    // Sr = σ'v exp(N/16 + ((N − 16)/21.2)³ − 3).
    static Real ResidualStrength(const SoilProperties& props, Real overburdenPa);

private:
    // What stays the same over a layer, found once when the profile is made.
    struct LayerTerms {
        Real eps50Top = 0;    // ε50 at the ends, a zero given taking the law's default
        Real eps50Bottom = 0;
        bool kIsTheLaw = false;
        int rockTop = 0;      // the uppermost layer of the rock mass that holds the layer (itself if none)
        bool corrected = false;
        // Whether its rock mass's top is corrected, so that its depths in the rock start at that top's equivalent
        // depth: every curve and integration point asks.
        bool belowCorrectedRockTop = false;
    };
    // The properties of layer i at share t of the way from its top to its bottom.
    SoilProperties PropertiesAt(int layer, Real t) const;
    // Depth and overburden at which the criterion of layer i is evaluated for depth x, where the layer has
    // `props` (those of x's share of the way down it).
    CriterionPlace CriterionPoint(int layer, Real x, const SoilProperties& props) const;
    // What the profile gives every layer's law (engine/soil/PyLaws.h).
    PyLawSetting Setting() const;
    bool IsRockMassTop(int layer) const;
    bool ComputeCorrectionApplies(int layer) const;
    // ∫ pu dz of layer i along the pile, as the curves of its depths have it.
    Real LayerResistance(int layer) const;
    // The equivalent depth of the top of corrected layer i, whose layers above resist `resistanceAbove`.
    Real ComputeEquivalentTopDepth(int layer, Real resistanceAbove) const;
    // The pile's width at vertical depth z below the head: the span below on a joint, the ends' widths beyond.
    Real PileWidthAt(Real z) const;
    // ∫ f(z, b(z)) dz from a to b along the pile's widths b, split where they have a joint, in the arithmetic T.
    template <typename T, typename F>
    T IntegrateAlongPile(F f, T a, T b) const;

    std::vector<SoilLayerSi> layers_;
    bool cyclic_ = false;
    int cycles_ = 1;
    bool correction_ = true;
    bool correctionSameType_ = true;
    Real slope_ = 0;
    Real batter_ = 0;
    std::vector<PileWidthSpan> pile_;
    bool ordered_ = true;
    std::vector<Real> overburdenAtTop_; // σ'v at each layer's top, where the layers are ordered
    std::vector<Real> overburdenOfTop_; // Overburden(top) of each layer, which every point of a corrected one asks
    std::vector<LayerTerms> terms_;
    std::vector<Real> equivalentTop_; // per layer, fixed when the profile is made
};

} // namespace kalno::engine
