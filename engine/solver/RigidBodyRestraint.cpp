#include "engine/solver/RigidBodyRestraint.h"

#include "engine/solver/BeamColumn.h"
#include "model/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace kalno::engine {

namespace {

// Springs at one depth alone hold no rotation: the determinant of the rigid body's stiffness is then round-off
// of the products of its terms.
constexpr Real DependentSprings = 1e-12L;

} // namespace

bool HeldAsRigidBody(const PileModel& pile, const LoadCaseSi& load, Real tipStiffness)
{
    const std::vector<PileNode>& nodes = pile.nodes();
    const std::vector<Real>& moduli = pile.startModuli();
    const Real h = pile.step();
    // The stiffness of the springs against a shift a and a turn b of the pile about its head.
    Real kaa = 0, kab = 0, kbb = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Real weight = i == 0 || i + 1 == nodes.size() ? h / 2 : h;
        const Real k = moduli[i] * weight, x = nodes[i].x;
        kaa += k;
        kab += k * x;
        kbb += k * x * x;
    }
    const Real tip = nodes.back().x;
    kaa += tipStiffness;
    kab += tipStiffness * tip;
    kbb += tipStiffness * tip * tip - load.axial * tip;
    if (load.condition == HeadCondition::ShearRotationalStiffness)
        kbb += load.value2;
    const bool shiftFree = !HeadCondition::GivesDeflection(load.condition);
    const bool turnFree = !HeadCondition::GivesSlope(load.condition);
    if (shiftFree && turnFree)
        return kaa > 0 && kbb > 0 && kaa * kbb - kab * kab > DependentSprings * kaa * kbb;
    if (shiftFree)
        return kaa > 0;
    if (turnFree)
        return kbb > 0;
    return true;
}

Real SpringToBendingRatio(const PileModel& pile)
{
    const Real h = pile.step();
    const std::vector<Real>& moduli = pile.startModuli();
    const std::vector<Real>& stiffnesses = pile.equationStiffnesses();
    const Real spring = *std::max_element(moduli.begin(), moduli.end()) * (h * h) * (h * h);
    const Real bending = *std::max_element(stiffnesses.begin(), stiffnesses.end());
    return bending > 0 ? spring / bending : 0;
}

} // namespace kalno::engine
