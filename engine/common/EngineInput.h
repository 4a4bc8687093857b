#pragma once

#include "model/InputCodes.h"
#include "model/LrfdLoadTypes.h"
#include "platform/Real.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SectionRec;

namespace kalno::engine {

// What one run of the engine reads: the problem as the input file states it, in the file's own units
// (the unit system of `units`). The engine converts to SI base units when it builds the analysis, so every
// value here keeps the unit that the input file's comments name.

enum class ProfileUse { None, One, All };

struct SectionInput {
    int type = 11;              // structural type code
    int shape = 2;              // elastic shape code 1..9
    Real length = 0;            // ft / m
    Real modulus = 0;           // psi / kPa
    Real widthTop = 0;          // in / mm (width, diameter or equivalent diameter)
    Real widthBottom = 0;
    Real depthTop = 0;          // depth of rectangles and H shapes, wall of pipes (in / mm)
    Real depthBottom = 0;
    Real flangeThickness = 0;
    Real webThickness = 0;
    Real areaTop = 0;           // sq in / sq mm
    Real areaBottom = 0;
    Real inertiaTop = 0;        // in^4 / mm^4
    Real inertiaBottom = 0;
    Real drilledDiameter = 0;   // embedded pole: diameter of the drilled hole (in / mm)
    int shapeFamily = 0;        // rolled shapes: family index, 12 = pipe
    std::string shapeName;
    // The full record of a nonlinear section, from which its fibre model is built.
    std::shared_ptr<const ::SectionRec> record;
};

struct PyPoint {
    Real y = 0; // in / m
    Real p = 0; // lb/in / kN/m
};

// Properties of a soil layer at its top or its bottom. Which fields a model uses is fixed by its code.
struct SoilProperties {
    Real unitWeight = 0;    // effective unit weight, pcf / kN/m3
    Real cohesion = 0;      // psf / kPa
    Real eps50 = 0;         // 0 = default from the cohesion
    Real jFactor = 0;       // API soft clay
    Real frictionAngle = 0; // deg
    Real subgradeK = 0;     // pci / kN/m3; 0 = default for sand
    Real uniaxialStrength = 0; // rock qu, psi / kPa
    Real rockModulus = 0;   // rock mass modulus, psi / kPa
    Real rqd = 0;           // rock quality designation, %
    Real krm = 0;           // weak rock strain factor
    Real sptCount = 0;      // SPT blow count, taken as the clean-sand corrected (N1)60
    Real residualStrength = 0; // liquefied sand, psf / kPa; 0 = from the blow count
    std::vector<PyPoint> curve; // user-input p-y curve
};

struct SoilLayerInput {
    int model = 1;   // p-y model code 1..17
    Real top = 0;    // depth below the pile head, ft / m
    Real bottom = 0;
    SoilProperties atTop;
    SoilProperties atBottom;
};

struct LoadCaseInput {
    int condition = 1;  // 1 V,M  2 V,S  3 V,kθ  4 yt,M  5 yt,S
    Real value1 = 0;    // shear (lb / kN) or deflection (in / m)
    Real value2 = 0;    // moment (in-lb / kN-m), slope (rad) or rotational stiffness (in-lb/rad / kN-m/rad)
    Real axial = 0;     // lb / kN, compression positive
    bool topDeflectionVsLength = false;
};

struct DepthValue {
    Real depth = 0; // ft / m
    Real value = 0; // distributed load lb/in / kN/m, or soil movement in / mm
};

struct ModifierPoint {
    Real depth = 0; // ft / m
    Real pMultiplier = 1;
    Real yMultiplier = 1;
};

struct TipShearPoint {
    Real displacement = 0; // in / m
    Real shear = 0;        // lb / kN
};

inline constexpr int LrfdLoadTypes = LrfdLoadTypeCount;

// An unfactored load of the LRFD mode: its type (1 dead load .. 13 special) and its pile-head values, with an
// optional distributed lateral load whose depths are in in / m (not ft).
struct LrfdLoadInput {
    int type = 1;
    Real horizontal = 0; // lb / kN
    Real vertical = 0;   // lb / kN, compression positive
    Real moment = 0;     // in-lb / kN-m
    std::vector<DepthValue> profile;
};

// A load combination: one load factor per load type, the resistance factors for moment and shear, a name.
struct LrfdCombinationInput {
    std::array<Real, LrfdLoadTypes> factors{};
    Real momentFactor = 0;
    Real shearFactor = 0;
    std::string name;
};

// Controls of the pile-head stiffness matrix: method 0 scales the loads of load case 1, method 1 its head
// deflection and rotation, method 2 the given maxima; the points are spaced logarithmically (distribution 0)
// or arithmetically (1).
struct StiffnessInput {
    int method = 0;
    int distribution = 0;
    int points = 10;
    Real maxDeflection = 0; // in / m
    Real maxRotation = 0;   // rad
};

// Controls of the pushover analysis: head 0 pinned, 1 fixed, 2 both; deflections spaced logarithmically
// (distribution 0), arithmetically (1) from the smallest to the largest, or the given list (2).
struct PushoverInput {
    int head = 2;
    int distribution = 1;
    int steps = 10;
    Real maxDeflection = 1;      // in / m
    Real minDeflection = 1e-4L;  // in / m
    Real thrust = 0;             // lb / kN
    std::vector<Real> deflections; // in / m
};

// Controls of the buckling analysis: head condition 0 shear and moment, 1 shear and slope, 2 shear and
// rotational stiffness; the axial load grows in equal steps up to the largest.
struct BucklingInput {
    int condition = 0;
    int steps = 10;
    Real shear = 0;               // lb / kN
    Real moment = 0;              // in-lb / kN-m
    Real slope = 0;               // rad
    Real rotationalStiffness = 0; // in-lb/rad / kN-m/rad
    Real maxLoad = 0;             // lb / kN
};

struct EngineInput {
    std::array<std::string, 5> titles;
    int units = 0; // 1 USCS, 2 SI; anything else is refused

    int analysisType = AnalysisType::Lateral;
    bool useLrfd = false;
    bool computeStiffnessMatrix = false;
    bool computePushover = false;
    bool computeBuckling = false;
    StiffnessInput stiffness;
    PushoverInput pushover;
    BucklingInput buckling;
    bool computeInteraction = false;
    bool computeShearCapacity = false;
    int designCode = 0; // ultimate concrete strain of the nominal moment: 0 AASHTO, 1 ACI 318, 2 Eurocode 2

    bool cyclic = false;
    int cycles = 1;
    bool layeringCorrection = true;
    bool layeringCorrectionSameType = true;
    bool usePyModifiers = false;
    bool useTipShear = false;
    ProfileUse distributedLoads = ProfileUse::None;
    ProfileUse soilMovements = ProfileUse::None;

    int increments = 100;
    int iterationLimit = 500;
    Real tolerance = 1e-5L;      // in / m
    Real deflectionLimit = 100;  // in / m
    bool printPyCurves = false;
    bool printSummaryOnly = false;
    int linePrintingIncrement = 1;

    Real batter = 0;      // deg
    Real groundSlope = 0; // deg

    std::vector<SectionInput> sections;
    std::vector<SoilLayerInput> layers;
    std::vector<LoadCaseInput> loads;
    std::vector<LrfdLoadInput> lrfdLoads;
    std::vector<LrfdCombinationInput> lrfdCombinations;
    std::vector<std::vector<DepthValue>> distributedProfiles; // ONE: one profile; ALL: one per case
    std::vector<std::vector<DepthValue>> soilMovementProfiles;
    std::vector<ModifierPoint> pyModifiers;
    std::vector<TipShearPoint> tipShear;
    std::vector<Real> outputDepths; // ft / m below the pile head

    // Thrust levels of the section-only analysis: 0 factors of capacity generated, 1 factors given,
    // 2 thrusts generated, 3 thrusts given. A factor above 0 is a fraction of the compression capacity, below
    // 0 of the tension capacity; thrusts are in lb / kN, compression positive.
    int thrustMode = 0;
    int thrustCount = 20;
    bool includeZeroThrust = true;
    Real thrustMin = 0;
    Real thrustMax = 0;
    Real factorMin = -0.9L;
    Real factorMax = 0.9L;
    std::vector<Real> thrustValues; // the given factors or thrusts

    // What the input reader said about the file without refusing it, for the report.
    std::vector<std::string> readerNotes;
};

} // namespace kalno::engine
