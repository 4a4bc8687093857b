/*
 * Copies the program's grid tables into the engine's input, one kind of data after another:
 * thrusts, soil layers, loads, profiles, p-y modifiers, tip shear and output depths. Row readers
 * of the model turn each table into rows or points, and two local helpers reshape these into soil
 * properties and depth profiles. Values are passed on in the units of the tables, with no scaling
 * here. The profile settings distributedLoads and soilMovements are read from the engine input
 * itself, so they must be set before the mapping runs.
 */
#include "engine/input/InputTablesInput.h"

#include "engine/soil/SoilProfile.h"
#include "model/InputTableRows.h"
#include "model/PyModels.h"

namespace kalno::engine {

namespace {

// Reads one row of a layer's property table, finding each column through the p-y model, since the
// same property can stand in different columns for different models. A null table, a row past the
// end or an unknown model gives default-constructed properties. Only the upper end of `row` is
// checked, so it must not be negative.
SoilProperties PropertiesOf(const TGridTable* table, int row, int model)
{
    SoilProperties p;
    if (!table || row >= table->RowCount())
        return p;
    const PyModelInfo* info = FindPyModel(model);
    if (!info)
        return p;
    auto value = [&](PyProperty property) {
        // A negative column means that the model has no such property; it then reads as zero
        // instead of indexing the table.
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
    // The user curve is a table nested in a cell of this row, so it is read as points rather than
    // through `value`.
    if (const int curveColumn = PropertyColumn(*info, PyProperty::UserCurve); curveColumn >= 0)
        for (const TablePoint& point : PointsOf(table->GetDataValue(curveColumn, row)))
            p.curve.push_back({point.x, point.y});
    return p;
}

// Keeps the points in the order PointsOf gives them; nothing is sorted or merged here.
std::vector<DepthValue> ProfileOf(const TGridTable* table)
{
    std::vector<DepthValue> profile;
    for (const TablePoint& point : PointsOf(table))
        profile.push_back({point.x, point.y});
    return profile;
}

} // namespace

void MapInputTables(const InputTables& t, const TProgramData& data, EngineInput& in)
{
    in.thrustValues = ValuesOf(data.i_AxialThrustLoads < 2 ? t.Interaction_Diagram_AxialThrustLoadsPercentageGridTable
                                                           : t.Interaction_Diagram_AxialThrustLoadsGridTable,
                               data.i_NumberAxialThrustLoads);
    // Each list is emptied before it is filled, so that mapping into an input used before replaces
    // its rows rather than adding to them.
    in.layers.clear();
    for (const SoilLayerRow& row : SoilLayerRows(t.SoilLayer)) {
        SoilLayerInput layer;
        layer.model = row.model;
        layer.top = row.top;
        layer.bottom = row.bottom;
        layer.atTop = PropertiesOf(row.properties, 0, layer.model);
        // Row 0 holds the values at the layer's top and row 1 those at its bottom; with a single
        // row, atBottom keeps its defaults.
        layer.atBottom = PropertiesOf(row.properties, 1, layer.model);
        in.layers.push_back(std::move(layer));
    }

    in.loads.clear();
    for (const PileHeadLoadRow& row : PileHeadLoadRows(t.PileHeadLoadsGridTable))
        in.loads.push_back({row.condition, row.load1, row.load2, row.axialLoad, row.topDeflectionVsLength});

    in.lrfdLoads.clear();
    for (const LrfdLoadRow& row : LrfdLoadRows(t.LoadTypesGridTable)) {
        LrfdLoadInput load;
        load.type = row.loadType;
        load.horizontal = row.horizontal;
        load.vertical = row.vertical;
        load.moment = row.moment;
        // Only a load that uses its distributed load has a profile that acts.
        if (row.useDistributedLoad)
            load.profile = ProfileOf(row.distributedLoad);
        in.lrfdLoads.push_back(std::move(load));
    }
    in.lrfdCombinations.clear();
    // The rows are taken by non-const reference so that each name can be moved out.
    for (LrfdComboRow& row : LrfdComboRows(t.LoadCombosGridTable))
        in.lrfdCombinations.push_back(
            {row.factors, row.momentResistanceFactor, row.shearResistanceFactor, std::move(row.name)});

    in.distributedProfiles.clear();
    // One adds a single profile, even one without points; All adds one for each table, in their
    // order; any other setting leaves the list empty.
    if (in.distributedLoads == ProfileUse::One)
        in.distributedProfiles.push_back(ProfileOf(&t.DistributedLateralLoadGridTable));
    else if (in.distributedLoads == ProfileUse::All)
        for (const TGridTable* profile : ProfileTables(t.MultipleDistributedLoadsGridTableChart))
            in.distributedProfiles.push_back(ProfileOf(profile));

    in.soilMovementProfiles.clear();
    if (in.soilMovements == ProfileUse::One)
        in.soilMovementProfiles.push_back(ProfileOf(&t.SoilMovementGridChartTable));
    else if (in.soilMovements == ProfileUse::All)
        for (const TGridTable* profile : ProfileTables(t.MultipleSoilMovementProfilesGridTableChart))
            in.soilMovementProfiles.push_back(ProfileOf(profile));

    // Cleared outside the condition, so that switching the modifiers off also drops those of an
    // earlier mapping.
    in.pyModifiers.clear();
    if (data.b_UsePYMod)
        for (const PyModifierRow& row : PyModifierRows(t.PYMultipliers))
            in.pyModifiers.push_back({row.depth, row.pMultiplier, row.yMultiplier});
    in.tipShear.clear();
    if (data.b_UseTipShearResistance)
        for (const TablePoint& point : PointsOf(&t.TipShearResistanceGridTable))
            in.tipShear.push_back({point.x, point.y});
    in.pushover.deflections = ValuesOf(t.PushOverDeflectionsGridTable);
    in.outputDepths.clear();
    if (data.b_PrintPYCurvesForVerification)
        in.outputDepths = ValuesOf(t.py_Output_Depths);
}

} // namespace kalno::engine
