#pragma once

#include "engine/section/FiberSection.h"
#include "engine/section/MomentCurvature.h"
#include "engine/common/UnitScale.h"
#include "model/SectionTypes.h"

#include <string>

struct SectionRec;

namespace kalno::engine {

// The fibre model of a nonlinear section as its record describes it, in SI, its bars and strands placed by
// the same layout generators that draw the section.
struct SectionFibers {
    FiberSection section;
    CurveLimits limits;
    Real width = 0; // m, the width facing the soil
    Real shearCapacity = 0; // N, ACI 318 Vc + Vs of a concrete section; 0 without concrete
    std::string problem; // why the section could not be built
    std::vector<std::string> notes; // choices made in building the model, for the report
    // A section of given nonlinear bending stiffness: its levels as the input gives them, ascending in thrust,
    // in place of a fibre model.
    std::vector<MomentCurvatureCurve> table;
    bool elasticPlastic = false; // the table is the bilinear curve of an elastic-plastic section at its top
    Real plasticTop = 0;         // N m, the plastic moments at the top and the bottom of that section
    Real plasticBottom = 0;
};

// The curve of a given-stiffness section at a thrust: EI(|M|) of the two levels around the thrust,
// interpolated linearly on the moment, then between the levels (the end level beyond either end). A thrust that is
// not finite has no curve: one without points, of no equilibrium.
MomentCurvatureCurve InterpolateTable(const std::vector<MomentCurvatureCurve>& table, Real thrust);

// Ultimate concrete strain of the design code of the interaction diagram: 0 AASHTO, 1 ACI 318, 2 Eurocode 2.
Real NominalConcreteStrain(int designCode);

// The concrete outline of a prestressed pile of width (or diameter) w, without its void.
Outline PrestressedOutline(PrestressOutline shape, Real w, Real chamfer);

// Whether the section type has a fibre model here.
bool HasFiberModel(int sectionType);

// Builds the fibre model; returns 0 or the input or runtime code that refuses the section.
int BuildSectionFibers(const SectionRec& r, const UnitScale& u, Real nominalStrain, SectionFibers& out);

} // namespace kalno::engine
