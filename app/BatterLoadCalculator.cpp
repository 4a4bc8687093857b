#include "app/BatterLoadCalculator.h"

#include "components/grid/GridTable.h"
#include "components/numbers/NumberText.h"
#include "model/InputCodes.h"
#include "model/UnitSystem.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int ConditionColumn = 0;
constexpr int ShearColumn = 1;
constexpr int AxialColumn = 3;
constexpr int MinAngle = -45;
constexpr int MaxAngle = 45;

} // namespace

RotatedForces RotateForces(Real horizontal, Real vertical, Real angleDegrees)
{
    const Real a = angleDegrees * std::numbers::pi_v<Real> / 180;
    return {horizontal * std::cos(a) + vertical * std::sin(a), -horizontal * std::sin(a) + vertical * std::cos(a)};
}

RotatedForceCurve RotatedForceCurveFor(Real horizontal, Real vertical)
{
    RotatedForceCurve curve;
    for (int a = MinAngle; a <= MaxAngle; ++a) {
        curve.angles.push_back(a);
        curve.forces.push_back(RotateForces(horizontal, vertical, a));
    }
    return curve;
}

std::optional<std::string> PasteRotatedForces(TGridTable& loads, int row, const RotatedForces& forces)
{
    const int condition = loads.GetIntValue(ConditionColumn, row);
    loads.SetFloatValue(AxialColumn, row, forces.axial);
    if (HeadCondition::GivesShear(condition)) {
        loads.SetFloatValue(ShearColumn, row, forces.transverse);
        return std::nullopt;
    }
    if (condition == HeadCondition::DeflectionMoment)
        return "Cannot paste pile-head shear force values because pile-head loading condition for this load case "
               "is displacement and moment.\r\rPasting axial thrust force value only.";
    if (condition == HeadCondition::DeflectionSlope)
        return "Cannot paste pile-head shear force values because pile-head loading condition for this load case "
               "is displacement and slope.\r\rPasting axial thrust force value only.\r\r"
               "Note that pile-head slope value has not been changed. ";
    return std::nullopt;
}

std::optional<HeadForces> ReadLoadCaseForces(const TGridTable& loads, int row)
{
    if (!HeadCondition::GivesShear(loads.GetIntValue(ConditionColumn, row)))
        return std::nullopt;
    return HeadForces{loads.GetFloatValue(ShearColumn, row), loads.GetFloatValue(AxialColumn, row)};
}

int RotateAllLoadCases(TGridTable& loads, Real batterDegrees)
{
    int rotated = 0;
    for (int row = 0; row < loads.RowCount(); ++row) {
        const std::optional<HeadForces> head = ReadLoadCaseForces(loads, row);
        if (!head)
            continue;
        const RotatedForces forces = RotateForces(head->horizontal, head->vertical, batterDegrees);
        loads.SetFloatValue(ShearColumn, row, forces.transverse);
        loads.SetFloatValue(AxialColumn, row, forces.axial);
        ++rotated;
    }
    return rotated;
}

std::string BatterAngleText(Real batterDegrees)
{
    return "Pile batter angle = " + FormatFixedKeepingValue(batterDegrees, 2, DecimalSeparator()) +
           " degrees (set by clicking OK in the Pile Batter and Ground Slope Dialog)";
}

std::string RotatedForcesText(const RotatedForces& forces, int units)
{
    const std::string unit = units == SIUnits ? " kN" : " lbs";
    return "Transverse force = " + FormatFixed(forces.transverse, 2, DecimalSeparator()) + unit +
           ", Axial force = " + FormatFixed(forces.axial, 2, DecimalSeparator()) + unit;
}
