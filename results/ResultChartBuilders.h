#pragma once

#include "components/charts/ChartDescription.h"
#include "results/ResultInputs.h"
#include "results/ResultStore.h"

#include <string>

// The builders of the result charts: each turns the result store and the input into a complete chart
// description. They start from an empty description, so a chart never keeps anything of another
// chart type; they show no messages and check nothing beyond their loop bounds.

// The window's settings every builder takes.
struct PresentationSettings {
    int LineWidth = 3;       // pen width of the series, 1 to 20
    bool ShowPoints = false; // point markers where the chart type leaves them to the user
};

// Unit labels of the captions for the data's unit system (1 US, 2 SI, 3 none).
struct PresentationUnitLabels {
    std::string Length, SmallLength, Depth, SmallForce, Force, LargeForce;
};
PresentationUnitLabels UnitLabelsFor(int units);

struct ChartSources {
    const ResultStore& store;
    const ResultInputs& inputs;
    PresentationSettings settings;
};

// The sources of a window's result chart: the store with the input its results were read with.
inline ChartSources RunChartSources(const ResultStore& store, PresentationSettings settings)
{
    return {store, store.RunInputs, settings};
}

// Depth profiles of the result cases, one series per case on the top axis, depth downwards.
ChartDescription PlotDeflectionVsDepth(const ChartSources& sources);
ChartDescription PlotMomentVsDepth(const ChartSources& sources); // with the measured moments of the load tests
ChartDescription PlotShearVsDepth(const ChartSources& sources);
ChartDescription PlotSoilReactionVsDepth(const ChartSources& sources);
ChartDescription PlotMobilizedEIVsDepth(const ChartSources& sources);
ChartDescription PlotCurvatureVsDepth(const ChartSources& sources);
// Soil movement profiles, alone or with the deflection of the result cases.
ChartDescription PlotSoilMovementVsDepth(const ChartSources& sources);
ChartDescription PlotSoilMovementAndDeflection(const ChartSources& sources);
// Pile-head charts.
ChartDescription PlotTopDeflectionVsPileLength(const ChartSources& sources);
ChartDescription PlotShearVsTopDeflection(const ChartSources& sources); // with the load test's measurements
ChartDescription PlotMaxMomentVsTopShear(const ChartSources& sources);
ChartDescription PlotMaxMomentVsTopDeflection(const ChartSources& sources);

// p-y curves: computed, and the user-input curves of the soil layers.
ChartDescription PlotPYCurves(const ChartSources& sources);
ChartDescription PlotUserPYCurves(const ChartSources& sources);
// Section curves; `section` 0 draws every section, k section k (any section of the results).
ChartDescription PlotMomentVsCurvature(const ChartSources& sources, int section);
ChartDescription PlotEIVsMoment(const ChartSources& sources, int section);
// The user-input EI of the section's own nonlinear EI data.
ChartDescription PlotInputEIVsMoment(const ChartSources& sources, int section);
ChartDescription PlotUnfactoredInteraction(const ChartSources& sources);
ChartDescription PlotFactoredInteraction(const ChartSources& sources);

// Pile-head stiffness terms against force or displacement.
enum class StiffnessChart { K22VsShear, K23VsShear, K32VsMoment, K33VsMoment,
                            K22VsDeflection, K23VsRotation, K32VsDeflection, K33VsRotation };
ChartDescription PlotStiffness(const ChartSources& sources, StiffnessChart chart);
ChartDescription PlotPushoverShear(const ChartSources& sources);
ChartDescription PlotPushoverMoment(const ChartSources& sources);
ChartDescription PlotPileBuckling(const ChartSources& sources);
