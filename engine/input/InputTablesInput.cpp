#include "engine/input/InputTablesInput.h"

#include "engine/soil/SoilProfile.h"
#include "model/PyModels.h"

namespace kalno::engine {

namespace {

SoilProperties PropertiesOf(const TGridTable* table, int row, int model)
{
    SoilProperties p;
    if (!table || row >= table->RowCount())
        return p;
    const PyModelInfo* info = FindPyModel(model);
    if (!info)
        return p;
    auto value = [&](PyProperty property) {
        const int column = PropertyColumn(*info, property);
        return column >= 0 ? table->GetFloatValue(column, row) : Real(0);
    };
    p.unitWeight = value(PyProperty::UnitWeight);
    p.cohesion = value(PyProperty::Cohesion);
    p.eps50 = value(PyProperty::Eps50);
    p.jFactor = value(PyProperty::JFactor);
    p.frictionAngle = value(PyProperty::FrictionAngle);
    p.subgradeK = value(PyProperty::SubgradeK);
    p.uniaxialStrength = value(PyProperty::UniaxialStrength);
    p.rockModulus = value(PyProperty::RockMassModulus);
    p.rqd = value(PyProperty::Rqd);
    p.krm = value(PyProperty::StrainFactorKrm);
    p.sptCount = value(PyProperty::SptBlowCount);
    p.residualStrength = value(PyProperty::ResidualStrength);
    if (const int curveColumn = PropertyColumn(*info, PyProperty::UserCurve); curveColumn >= 0) {
        if (const TGridTable* points = table->GetDataValue(curveColumn, row))
            for (int r = 0; r < points->RowCount(); ++r)
                p.curve.push_back({points->GetFloatValue(0, r), points->GetFloatValue(1, r)});
    }
    return p;
}

std::vector<DepthValue> ProfileOf(const TGridTable* table)
{
    std::vector<DepthValue> profile;
    if (table)
        for (int r = 0; r < table->RowCount(); ++r)
            profile.push_back({table->GetFloatValue(0, r), table->GetFloatValue(1, r)});
    return profile;
}

} // namespace

void MapInputTables(const InputTables& t, const TProgramData& data, EngineInput& in)
{
    in.thrustValues.clear();
    const TGridTable& thrusts = data.i_AxialThrustLoads < 2 ? t.Interaction_Diagram_AxialThrustLoadsPercentageGridTable
                                                            : t.Interaction_Diagram_AxialThrustLoadsGridTable;
    for (int r = 0; r < thrusts.RowCount() && r < data.i_NumberAxialThrustLoads; ++r)
        in.thrustValues.push_back(thrusts.GetFloatValue(0, r));
    in.layers.clear();
    for (int r = 0; r < t.SoilLayer.RowCount(); ++r) {
        SoilLayerInput layer;
        layer.model = t.SoilLayer.GetIntValue(0, r);
        layer.top = t.SoilLayer.GetFloatValue(1, r);
        layer.bottom = t.SoilLayer.GetFloatValue(2, r);
        const TGridTable* props = t.SoilLayer.GetDataValue(3, r);
        layer.atTop = PropertiesOf(props, 0, layer.model);
        layer.atBottom = PropertiesOf(props, 1, layer.model);
        in.layers.push_back(std::move(layer));
    }

    in.loads.clear();
    const TGridTable& loads = t.PileHeadLoadsGridTable;
    for (int r = 0; r < loads.RowCount(); ++r) {
        LoadCaseInput c;
        c.condition = loads.GetIntValue(0, r);
        c.value1 = loads.GetFloatValue(1, r);
        c.value2 = loads.GetFloatValue(2, r);
        c.axial = loads.GetFloatValue(3, r);
        // The choice column stores 1 for "No" and 2 for "Yes".
        c.topDeflectionVsLength = loads.GetIntValue(4, r) == 2;
        in.loads.push_back(c);
    }

    in.lrfdLoads.clear();
    const TGridTable& lrfdLoads = t.LoadTypesGridTable;
    for (int r = 0; r < lrfdLoads.RowCount(); ++r) {
        LrfdLoadInput load;
        load.type = lrfdLoads.GetIntValue(0, r);
        load.horizontal = lrfdLoads.GetFloatValue(1, r);
        load.vertical = lrfdLoads.GetFloatValue(2, r);
        load.moment = lrfdLoads.GetFloatValue(3, r);
        // The choice column stores 2 for "Yes": only then does the profile act.
        if (lrfdLoads.GetIntValue(4, r) == 2)
            load.profile = ProfileOf(lrfdLoads.GetDataValue(5, r));
        in.lrfdLoads.push_back(std::move(load));
    }
    in.lrfdCombinations.clear();
    const TGridTable& combos = t.LoadCombosGridTable;
    for (int r = 0; r < combos.RowCount(); ++r) {
        LrfdCombinationInput combo;
        for (int k = 0; k < LrfdLoadTypes; ++k)
            combo.factors[static_cast<std::size_t>(k)] = combos.GetFloatValue(k, r);
        combo.momentFactor = combos.GetFloatValue(LrfdLoadTypes, r);
        combo.shearFactor = combos.GetFloatValue(LrfdLoadTypes + 1, r);
        combo.name = combos.GetStringValue(LrfdLoadTypes + 2, r);
        in.lrfdCombinations.push_back(std::move(combo));
    }

    in.distributedProfiles.clear();
    if (in.distributedLoads == ProfileUse::One)
        in.distributedProfiles.push_back(ProfileOf(&t.DistributedLateralLoadGridTable));
    else if (in.distributedLoads == ProfileUse::All)
        for (int r = 0; r < t.MultipleDistributedLoadsGridTableChart.RowCount(); ++r)
            in.distributedProfiles.push_back(ProfileOf(t.MultipleDistributedLoadsGridTableChart.GetDataValue(0, r)));

    in.soilMovementProfiles.clear();
    if (in.soilMovements == ProfileUse::One)
        in.soilMovementProfiles.push_back(ProfileOf(&t.SoilMovementGridChartTable));
    else if (in.soilMovements == ProfileUse::All)
        for (int r = 0; r < t.MultipleSoilMovementProfilesGridTableChart.RowCount(); ++r)
            in.soilMovementProfiles.push_back(
                ProfileOf(t.MultipleSoilMovementProfilesGridTableChart.GetDataValue(0, r)));

    in.pyModifiers.clear();
    if (data.b_UsePYMod)
        for (int r = 0; r < t.PYMultipliers.RowCount(); ++r)
            in.pyModifiers.push_back({t.PYMultipliers.GetFloatValue(0, r), t.PYMultipliers.GetFloatValue(1, r),
                                      t.PYMultipliers.GetFloatValue(2, r)});
    in.tipShear.clear();
    if (data.b_UseTipShearResistance)
        for (int r = 0; r < t.TipShearResistanceGridTable.RowCount(); ++r)
            in.tipShear.push_back(
                {t.TipShearResistanceGridTable.GetFloatValue(0, r), t.TipShearResistanceGridTable.GetFloatValue(1, r)});
    in.pushover.deflections.clear();
    for (int r = 0; r < t.PushOverDeflectionsGridTable.RowCount(); ++r)
        in.pushover.deflections.push_back(t.PushOverDeflectionsGridTable.GetFloatValue(0, r));
    in.outputDepths.clear();
    if (data.b_PrintPYCurvesForVerification)
        for (int r = 0; r < t.py_Output_Depths.RowCount(); ++r)
            in.outputDepths.push_back(t.py_Output_Depths.GetFloatValue(0, r));
}

} // namespace kalno::engine
