#include "model/UnitConversion.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"

namespace {

// Factors of the two condition values of a load case, by its loading condition 1..5.
struct ConditionFactors {
    Real first;
    Real second;
};

ConditionFactors LoadCaseFactors(int condition, const UnitSystemFactors& k)
{
    const Real moment = k.F * k.L;
    switch (condition) {
    case 1: return {k.F, moment}; // shear and moment
    case 2: return {k.F, 1};      // shear and slope
    case 3: return {k.F, moment}; // shear and rotational stiffness
    case 4: return {k.L, moment}; // displacement and moment
    case 5: return {k.L, 1};      // displacement and slope
    default: return {1, 1};
    }
}

} // namespace

void SetUnits(TProgramData& data, InputTables& tables, int units)
{
    const auto factors = UnitSystemFactorsFor(data.Units(), ClampUnitSystem(units));
    if (factors) {
        TGridTable& loads = tables.PileHeadLoadsGridTable;
        for (int row = 0; row < loads.RowCount(); ++row) {
            const ConditionFactors f = LoadCaseFactors(loads.GetIntValue(0, row), *factors);
            loads.SetFloatValue(1, row, loads.GetFloatValue(1, row) * f.first);
            loads.SetFloatValue(2, row, loads.GetFloatValue(2, row) * f.second);
        }
    }
    data.ConvertScalarsAndSections(units);
    tables.SetUnits(data.Units());
}
