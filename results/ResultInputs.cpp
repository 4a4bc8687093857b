/*
 * Gathers what the result plots need from the data model and the input tables into one
 * ResultInputs value. ResultInputsFrom starts from ResultSettingsFrom and then adds the table
 * rows, so the settings alone come with empty tables and with Summary.anyLoadCaseComputesTopYvsL
 * still false. The section arrays of the data model count from 1 and the vectors here from 0, so
 * section s lands at index s - 1. The helpers turn nested tables into points and nonlinear
 * stiffness input into rows of moment and EI.
 */
#include "results/ResultInputs.h"

#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/PyModels.h"
#include "model/SectionTypes.h"
#include "model/SectionsMaterials.h"
#include "results/SummaryCharts.h"

#include <algorithm>

namespace {

// Gives one entry per table in the order received, because the soil movement plot looks a profile
// up by the index of its load case.
std::vector<ResultInputs::Table> PointsOfEach(const std::vector<const TGridTable*>& tables)
{
    std::vector<ResultInputs::Table> profiles;
    profiles.reserve(tables.size());
    for (const TGridTable* table : tables)
        profiles.push_back(PointsOf(table));
    return profiles;
}

// The section's nonlinear EI input as moment-EI rows; input given as moment against curvature gives
// EI = M / curvature, and a point of zero curvature is left out.
std::vector<ResultInputs::NonlinearEISet> NonlinearEISets(const SectionRec& section)
{
    std::vector<ResultInputs::NonlinearEISet> sets;
    // A section of another form gives an empty list, which the caller still stores so that the
    // following sections keep their index.
    if (!IsOfForm(section.i_SectionType, SectionForm::NonlinearEI))
        return sets;
    const bool byCurvature = NonlinearEIByCurvature(section);
    // Both counts are clamped to the array limits before they drive a loop; a negative count gives
    // no thrust levels.
    const int thrusts = std::clamp(section.i_InpNLEI_Num_AxialThrusts, 0, MaxNLEIThrusts);
    for (int t = 1; t <= thrusts; ++t) {
        // The set is added before its points are read, so a thrust level without a usable point
        // stays in the list with an empty table.
        ResultInputs::NonlinearEISet& set = sets.emplace_back();
        set.Thrust = section.rd_InpNLEI_AxialThrust[t];
        const int points = std::clamp(section.i_InpNLEI_NumPointsPerThrust[t], 0, MaxNLEIPointsPerThrust);
        for (int p = 1; p <= points; ++p) {
            // The point is the first index and the thrust level the second, both counted from 1.
            const Real moment = section.Sect_InpNLEI_Moment[p][t];
            if (!byCurvature) {
                set.MomentEI.push_back({moment, section.Sect_InpNLEI_EI[p][t]});
                continue;
            }
            const Real curvature = section.Sect_InpNLEI_Curvature[p][t];
            // A moment of 1000 at a curvature of 0.0005 gives the row (1000, 2000000).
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
    inputs.i_BucklingNumberSteps = data.i_BucklingNumberSteps;
    inputs.BucklingMaxCompressionLoad = data.BucklingMaxCompressionLoad;
    inputs.TotalPileLength = data.TotalPileLength;
    // Both vectors grow in the same pass and must stay in step, as their shared index stands for
    // the section.
    for (int s = 1; s <= data.i_NumSections && s <= MaxSections; ++s) {
        inputs.SectionLengths.push_back(data.SectionData[s].SectLength);
        inputs.SectionNonlinearEI.push_back(NonlinearEISets(data.SectionData[s]));
    }
    SummarySelection& summary = inputs.Summary;
    summary.useLRFD = data.b_UseLRFD;
    summary.analysisType = data.i_AnalysisType;
    summary.oneSoilMovement = data.b_ComputeUsingOneSoilMovement;
    summary.multipleSoilMovements = data.b_ComputeUsingMultipleSoilMovements;
    summary.pushover = data.b_ComputePushoverAnalysis;
    summary.buckling = data.b_ComputePileBucklingAnalysis;
    summary.printPYCurves = data.b_PrintPYCurvesForVerification;
    std::vector<int> types;
    // The clamp turns a negative section count into an empty list of types.
    for (int k = 1; k <= std::clamp(data.i_NumSections, 0, 20); ++k)
        types.push_back(data.SectionData[k].i_SectionType);
    summary.allSectionsElastic = AllSectionsElastic(types);
    return inputs;
}

ResultInputs ResultInputsFrom(const TProgramData& data, const InputTables& tables)
{
    ResultInputs inputs = ResultSettingsFrom(data);

    for (const SoilLayerRow& row : SoilLayerRows(tables.SoilLayer)) {
        // A layer is added even when it has no user curve, since the user p-y plot numbers layers
        // by their position here.
        ResultInputs::SoilLayerRow& layer = inputs.SoilLayers.emplace_back();
        layer.Code = row.model;
        layer.Top = row.top;
        layer.Bottom = row.bottom;
        // A negative column means that the model takes no user-input curve; both curve tables then
        // stay empty.
        const int userCurveColumn = UserCurveColumn(layer.Code);
        if (userCurveColumn < 0)
            continue;
        layer.UpperPy = PointsOf(NestedTableOf(row.properties, userCurveColumn, 0));
        layer.LowerPy = PointsOf(NestedTableOf(row.properties, userCurveColumn, 1));
    }

    for (const LoadTestRow& row : LoadTestRows(tables.LoadTestPileheadShearVsDeflectionGridTableChart))
        inputs.LoadTests.push_back({row.deflection, row.shear, PointsOf(row.momentVsDepth), PointsOf(row.deflectionVsDepth)});

    inputs.SoilMovement = PointsOf(&tables.SoilMovementGridChartTable);
    inputs.SoilMovementProfiles = PointsOfEach(ProfileTables(tables.MultipleSoilMovementProfilesGridTableChart));
    inputs.DistributedLoad = PointsOf(&tables.DistributedLateralLoadGridTable);
    inputs.DistributedLoadProfiles = PointsOfEach(ProfileTables(tables.MultipleDistributedLoadsGridTableChart));

    // Load types without a distributed load are copied too, with their flag, because the plot
    // names a load case by its row.
    for (const LrfdLoadRow& row : LrfdLoadRows(tables.LoadTypesGridTable))
        inputs.LrfdLoadTypes.push_back({row.useDistributedLoad, PointsOf(row.distributedLoad)});

    for (const PyModifierRow& row : PyModifierRows(tables.PYMultipliers))
        inputs.PyModifiers.push_back({row.depth, row.pMultiplier, row.yMultiplier});

    // One row that asks for the curve is enough; without rows the flag stays false.
    for (const PileHeadLoadRow& row : PileHeadLoadRows(tables.PileHeadLoadsGridTable))
        inputs.Summary.anyLoadCaseComputesTopYvsL = inputs.Summary.anyLoadCaseComputesTopYvsL || row.topDeflectionVsLength;
    return inputs;
}
