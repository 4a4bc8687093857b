#include "results/ResultInputs.h"

#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/PyModels.h"
#include "model/SectionsMaterials.h"

#include <algorithm>

namespace {

bool HasColumn(const TGridTable& table, int column, ColumnKind kind)
{
    return column < table.ColCount() && table.GetColumn(column).Kind() == kind;
}

// The nested table of a cell, or nullptr when the cell holds none.
const TGridTable* Nested(const TGridTable& table, int column, int row)
{
    if (row >= table.RowCount() || !HasColumn(table, column, ColumnKind::Table))
        return nullptr;
    return table.GetDataValue(column, row);
}

// Rows of the first two (real) columns of a table; none for a missing or differently built table.
ResultInputs::Table Pairs(const TGridTable* table)
{
    ResultInputs::Table rows;
    if (table == nullptr || !HasColumn(*table, 0, ColumnKind::Float) || !HasColumn(*table, 1, ColumnKind::Float))
        return rows;
    for (int row = 0; row < table->RowCount(); ++row)
        rows.push_back({table->GetFloatValue(0, row), table->GetFloatValue(1, row)});
    return rows;
}

std::vector<ResultInputs::Table> NestedPairs(const TGridTable& table, int column)
{
    std::vector<ResultInputs::Table> profiles;
    for (int row = 0; row < table.RowCount(); ++row)
        profiles.push_back(Pairs(Nested(table, column, row)));
    return profiles;
}

// The section's nonlinear EI input as moment-EI rows; input given as moment against curvature gives
// EI = M / curvature, and a point of zero curvature is left out.
std::vector<ResultInputs::NonlinearEISet> NonlinearEISets(const SectionRec& section)
{
    std::vector<ResultInputs::NonlinearEISet> sets;
    if (section.i_SectionType != SectionType::NonlinearEI)
        return sets;
    const bool byCurvature = NonlinearEIByCurvature(section);
    const int thrusts = std::clamp(section.i_InpNLEI_Num_AxialThrusts, 0, MaxNLEIThrusts);
    for (int t = 1; t <= thrusts; ++t) {
        ResultInputs::NonlinearEISet& set = sets.emplace_back();
        set.Thrust = section.rd_InpNLEI_AxialThrust[t];
        const int points = std::clamp(section.i_InpNLEI_NumPointsPerThrust[t], 0, MaxNLEIPointsPerThrust);
        for (int p = 1; p <= points; ++p) {
            const Real moment = section.Sect_InpNLEI_Moment[p][t];
            if (!byCurvature) {
                set.MomentEI.push_back({moment, section.Sect_InpNLEI_EI[p][t]});
                continue;
            }
            const Real curvature = section.Sect_InpNLEI_Curvature[p][t];
            if (curvature != 0)
                set.MomentEI.push_back({moment, moment / curvature});
        }
    }
    return sets;
}

} // namespace

ResultInputs ResultSettingsFrom(const TProgramData& data)
{
    ResultInputs inputs;
    inputs.Units = data.Units();
    inputs.EngrUnits = data.i_EngrUnits();
    inputs.b_CaptionValid = data.b_CaptionValid;
    inputs.b_InputLoadTestData = data.b_InputLoadTestData;
    inputs.b_DisplayInputLoadTestData = data.b_DisplayInputLoadTestData;
    inputs.b_ComputeUsingOneSoilMovement = data.b_ComputeUsingOneSoilMovement;
    inputs.b_ComputeUsingMultipleSoilMovements = data.b_ComputeUsingMultipleSoilMovements;
    inputs.b_ComputeUsingOneDistributedLoad = data.b_ComputeUsingOneDistributedLoad;
    inputs.b_ComputeUsingMultipleDistributedLoads = data.b_ComputeUsingMultipleDistributedLoads;
    inputs.b_UseLRFD = data.b_UseLRFD;
    inputs.b_UsePYMod = data.b_UsePYMod;
    inputs.b_InputLoadTestMomentVsDepthData = data.b_InputLoadTestMomentVsDepthData;
    inputs.b_ComputePushoverAnalysis = data.b_ComputePushoverAnalysis;
    inputs.b_ComputePileBucklingAnalysis = data.b_ComputePileBucklingAnalysis;
    inputs.i_AnalysisType = data.i_AnalysisType;
    inputs.i_PileBuckling_BCType = data.i_PileBuckling_BCType;
    inputs.TotalPileLength = data.TotalPileLength;
    for (int s = 1; s <= data.i_NumSections && s <= MaxSections; ++s) {
        inputs.SectionLengths.push_back(data.SectionData[s].SectLength);
        inputs.SectionNonlinearEI.push_back(NonlinearEISets(data.SectionData[s]));
    }
    return inputs;
}

ResultInputs ResultInputsFrom(const TProgramData& data, const InputTables& tables)
{
    ResultInputs inputs = ResultSettingsFrom(data);

    const TGridTable& layers = tables.SoilLayer;
    for (int row = 0; row < layers.RowCount(); ++row) {
        ResultInputs::SoilLayerRow& layer = inputs.SoilLayers.emplace_back();
        layer.Code = layers.GetIntValue(0, row);
        layer.Top = layers.GetFloatValue(1, row);
        layer.Bottom = layers.GetFloatValue(2, row);
        if (layer.Code != PyModelCode::UserCurves)
            continue;
        if (const TGridTable* properties = Nested(layers, 3, row)) {
            layer.UpperPy = Pairs(Nested(*properties, 1, 0));
            layer.LowerPy = Pairs(Nested(*properties, 1, 1));
        }
    }

    const TGridTable& loadTests = tables.LoadTestPileheadShearVsDeflectionGridTableChart;
    for (int row = 0; row < loadTests.RowCount(); ++row)
        inputs.LoadTests.push_back({loadTests.GetFloatValue(0, row), loadTests.GetFloatValue(1, row),
                                    Pairs(Nested(loadTests, 2, row)), Pairs(Nested(loadTests, 3, row))});

    inputs.SoilMovement = Pairs(&tables.SoilMovementGridChartTable);
    inputs.SoilMovementProfiles = NestedPairs(tables.MultipleSoilMovementProfilesGridTableChart, 0);
    inputs.DistributedLoad = Pairs(&tables.DistributedLateralLoadGridTable);
    inputs.DistributedLoadProfiles = NestedPairs(tables.MultipleDistributedLoadsGridTableChart, 0);

    const TGridTable& loadTypes = tables.LoadTypesGridTable;
    for (int row = 0; row < loadTypes.RowCount(); ++row)
        inputs.LrfdLoadTypes.push_back({loadTypes.GetIntValue(4, row) == 2, Pairs(Nested(loadTypes, 5, row))});

    const TGridTable& modifiers = tables.PYMultipliers;
    for (int row = 0; row < modifiers.RowCount(); ++row)
        inputs.PyModifiers.push_back(
            {modifiers.GetFloatValue(0, row), modifiers.GetFloatValue(1, row), modifiers.GetFloatValue(2, row)});
    return inputs;
}
