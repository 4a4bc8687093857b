#pragma once

#include "engine/common/EngineInput.h"
#include "engine/section/SectionFibers.h"
#include "engine/soil/SoilProfile.h"
#include "engine/common/UnitScale.h"
#include "platform/Real.h"

#include <algorithm>
#include <vector>

namespace kalno::engine {

// A pile section in SI: position along the pile (m from the head), bending stiffness and width, linear from
// the section's top to its bottom.
struct SectionSi {
    Real top = 0;
    Real bottom = 0;
    Real eiTop = 0;    // N m2
    Real eiBottom = 0;
    Real widthTop = 0; // m
    Real widthBottom = 0;
    int fibers = -1; // index of the fibre model of a nonlinear section
};

struct LoadCaseSi {
    int condition = 1;
    Real value1 = 0; // N or m
    Real value2 = 0; // N m, rad or N m/rad
    Real axial = 0;  // N, compression positive
    bool topDeflectionVsLength = false;
    Real tolerance = 0; // m, on the change of deflection; 0 takes the analysis's
};

struct ProfilePoint {
    Real depth = 0; // m below the pile head
    Real value = 0; // N/m or m
};
using Profile = std::vector<ProfilePoint>;

struct ModifierSi {
    Real depth = 0;
    Real pm = 1;
    Real ym = 1;
};

struct TipSpringPoint {
    Real displacement = 0; // m
    Real shear = 0;        // N
};

// The whole problem in SI, ready to discretise. Built from the input once per run.
struct AnalysisData {
    int units = 1;
    UnitScale scale{};
    std::vector<SectionSi> sections;
    std::vector<SectionFibers> fiberSections;
    int sectionError = 0; // the code of a nonlinear section that cannot be modelled
    std::string sectionProblem;
    Real length = 0;
    SoilProfile soil;
    // The soil is described by vertical depth below the pile head; a battered pile reaches the vertical depth
    // x cos(batter) at the distance x along it.
    Real verticalPerLength = 1;
    std::vector<LoadCaseSi> loads;
    std::vector<Profile> distributed;
    std::vector<Profile> movements;
    ProfileUse distributedUse = ProfileUse::None;
    ProfileUse movementUse = ProfileUse::None;
    std::vector<ModifierSi> modifiers;
    bool useModifiers = false;
    std::vector<TipSpringPoint> tipSpring;
    bool useTipSpring = false;
    std::vector<Real> outputDepths;
    int increments = 100;
    int iterationLimit = 500;
    Real tolerance = 2.54e-7L;
    Real deflectionLimit = 2.54L;

    // The distributed load and soil movement profiles of load case `index` (0-based), or null.
    const Profile* DistributedFor(std::size_t index) const;
    const Profile* MovementFor(std::size_t index) const;
};

// Converts the input to SI and assembles the problem. The input must have passed validation.
AnalysisData BuildAnalysis(const EngineInput& input);
// A depth within this of a section boundary lies on it, and takes the section below, whichever way the unit
// conversion rounded it: the tolerance the soil layers use, for a pile of `length` in `increments`.
inline Real SectionBoundaryTolerance(Real length, int increments) { return 1e-6L * length / std::max(increments, 1); }
// The problem of the same pile cut at `length` below its head, as an input of the cut pile states it: without the
// sections that begin at the cut or below it (within the round-off its sections' boundaries allow), and with the
// soil against the cut pile's widths.
AnalysisData CutAt(const AnalysisData& data, Real length);
// The convergence tolerance divided by 10,000 (not below 1e-12 of the pile length, nor above the tolerance
// itself) and ten times the iteration limit: a solution converged far beyond the input's tolerance.
void TightenConvergence(AnalysisData& data);

// Bending stiffness and width of an elastic section at its top and bottom; shapes whose data carry only top
// values (H and rolled shapes) are constant.
SectionSi ElasticSection(const SectionInput& section, const UnitScale& scale, Real top);

// Value of a profile at depth x: linear between its points, 0 outside them. A depth within `tolerance` of an end
// lies on it and takes the end's value, whichever way round-off of the unit conversion moved it. Not a number for
// a depth that is not finite, which every comparison would pass as false.
Real ProfileValue(const Profile& profile, Real x, Real tolerance = 0);

// The secant shear/displacement of the tip spring at tip displacement |y|, the slope of its first segment at small
// ones; 0 for a curve of fewer than two points, not a number for a displacement that is not finite.
Real TipSpringSecant(const std::vector<TipSpringPoint>& curve, Real y);

} // namespace kalno::engine
