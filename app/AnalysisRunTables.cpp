#include "app/AnalysisRunTables.h"

#include "model/InputTables.h"

namespace {

std::vector<int> ProfilePoints(const TGridTable& profiles)
{
    std::vector<int> points;
    for (int row = 0; row < profiles.RowCount(); ++row) {
        const TGridTable* profile = profiles.GetDataValue(0, row);
        points.push_back(profile != nullptr ? profile->RowCount() : 0);
    }
    return points;
}

std::vector<Real> FirstColumn(const TGridTable& table)
{
    std::vector<Real> values;
    for (int row = 0; row < table.RowCount(); ++row)
        values.push_back(table.GetFloatValue(0, row));
    return values;
}

constexpr int MomentResistanceFactorColumn = LrfdLoadTypeCount;

} // namespace

RunTableValues RunTableValuesOf(const InputTables& tables)
{
    RunTableValues values;
    const TGridTable& loads = tables.PileHeadLoadsGridTable;
    for (int row = 0; row < loads.RowCount(); ++row)
        values.pileHeadLoads.push_back({loads.GetIntValue(0, row), loads.GetFloatValue(1, row),
                                        loads.GetFloatValue(2, row), loads.GetFloatValue(3, row)});
    values.soilMovementProfilePoints = ProfilePoints(tables.MultipleSoilMovementProfilesGridTableChart);
    values.distributedLoadProfilePoints = ProfilePoints(tables.MultipleDistributedLoadsGridTableChart);
    values.axialThrustLoads = FirstColumn(tables.Interaction_Diagram_AxialThrustLoadsGridTable);
    values.axialThrustPercentages = FirstColumn(tables.Interaction_Diagram_AxialThrustLoadsPercentageGridTable);

    const TGridTable& lrfdLoads = tables.LoadTypesGridTable;
    for (int row = 0; row < lrfdLoads.RowCount(); ++row)
        values.lrfdLoads.push_back(
            {lrfdLoads.GetIntValue(0, row), lrfdLoads.GetFloatValue(1, row), lrfdLoads.GetFloatValue(2, row),
             lrfdLoads.GetFloatValue(3, row)});
    const TGridTable& combos = tables.LoadCombosGridTable;
    for (int row = 0; row < combos.RowCount(); ++row) {
        LrfdComboRow combo;
        for (int t = 0; t < LrfdLoadTypeCount; ++t)
            combo.factors[static_cast<std::size_t>(t)] = combos.GetFloatValue(t, row);
        combo.momentResistanceFactor = combos.GetFloatValue(MomentResistanceFactorColumn, row);
        combo.shearResistanceFactor = combos.GetFloatValue(MomentResistanceFactorColumn + 1, row);
        combo.name = combos.GetStringValue(MomentResistanceFactorColumn + 2, row);
        values.lrfdCombos.push_back(combo);
    }
    return values;
}
