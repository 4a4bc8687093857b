#include "app/AnalysisRunTables.h"

#include "model/InputTableRows.h"
#include "model/InputTables.h"

namespace {

std::vector<int> ProfilePoints(const TGridTable& profiles)
{
    std::vector<int> points;
    for (const TGridTable* profile : ProfileTables(profiles))
        points.push_back(profile != nullptr ? profile->RowCount() : 0);
    return points;
}

} // namespace

RunTableValues RunTableValuesOf(const InputTables& tables)
{
    RunTableValues values;
    values.pileHeadLoads = PileHeadLoadRows(tables.PileHeadLoadsGridTable);
    values.soilMovementProfilePoints = ProfilePoints(tables.MultipleSoilMovementProfilesGridTableChart);
    values.distributedLoadProfilePoints = ProfilePoints(tables.MultipleDistributedLoadsGridTableChart);
    values.axialThrustLoads = ValuesOf(tables.Interaction_Diagram_AxialThrustLoadsGridTable);
    values.axialThrustPercentages = ValuesOf(tables.Interaction_Diagram_AxialThrustLoadsPercentageGridTable);
    values.lrfdLoads = LrfdLoadRows(tables.LoadTypesGridTable);
    values.lrfdCombos = LrfdComboRows(tables.LoadCombosGridTable);
    return values;
}
