#pragma once

#include "results/ChartSpec.h"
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

// Depth profiles of the result cases, one series per case on the top axis, depth downwards.
ChartSpec PlotDeflectionVsDepth(const ChartSources& sources);
ChartSpec PlotMomentVsDepth(const ChartSources& sources); // with the measured moments of the load tests
ChartSpec PlotShearVsDepth(const ChartSources& sources);
ChartSpec PlotSoilReactionVsDepth(const ChartSources& sources);
ChartSpec PlotMobilizedEIVsDepth(const ChartSources& sources);
ChartSpec PlotCurvatureVsDepth(const ChartSources& sources);
// Soil movement profiles, alone or with the deflection of the result cases.
ChartSpec PlotSoilMovementVsDepth(const ChartSources& sources);
ChartSpec PlotSoilMovementAndDeflection(const ChartSources& sources);
// Pile-head charts.
ChartSpec PlotTopDeflectionVsPileLength(const ChartSources& sources);
ChartSpec PlotShearVsTopDeflection(const ChartSources& sources); // with the load test's measurements
ChartSpec PlotMaxMomentVsTopShear(const ChartSources& sources);
ChartSpec PlotMaxMomentVsTopDeflection(const ChartSources& sources);

// p-y curves: computed, and the user-input curves of the soil layers.
ChartSpec PlotPYCurves(const ChartSources& sources);
ChartSpec PlotUserPYCurves(const ChartSources& sources);
// Section curves; `section` 0 draws every section, k section k (any section of the results).
ChartSpec PlotMomentVsCurvature(const ChartSources& sources, int section);
ChartSpec PlotEIVsMoment(const ChartSources& sources, int section);
// The user-input EI of the section's own nonlinear EI data.
ChartSpec PlotInputEIVsMoment(const ChartSources& sources, int section);
ChartSpec PlotUnfactoredInteraction(const ChartSources& sources);
ChartSpec PlotFactoredInteraction(const ChartSources& sources);

// Pile-head stiffness terms against force or displacement.
enum class StiffnessChart { K22VsShear, K23VsShear, K32VsMoment, K33VsMoment,
                            K22VsDeflection, K23VsRotation, K32VsDeflection, K33VsRotation };
ChartSpec PlotStiffness(const ChartSources& sources, StiffnessChart chart);
ChartSpec PlotPushoverShear(const ChartSources& sources);
ChartSpec PlotPushoverMoment(const ChartSources& sources);
ChartSpec PlotPileBuckling(const ChartSources& sources);
