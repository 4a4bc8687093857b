#include "../EngineTestSupport.h"
#include "BenchIterations.h"
#include "engine/solver/AnalysisData.h"
#include "engine/common/EngineInput.h"
#include "engine/analyses/LateralAnalysis.h"
#include "engine/section/MomentCurvature.h"
#include "engine/analyses/SectionAnalysis.h"
#include "engine/solver/SectionCurves.h"
#include "engine/section/SectionFibers.h"
#include "model/InputCodes.h"
#include "model/SectionRec.h"

#include <memory>

#include <benchmark/benchmark.h>

using namespace kalno::engine;
using namespace kalno::engine::testing;

namespace {

// A 0.9 m drilled pile 25 m long, elastic, in soft clay over stiff clay over sand, loaded at the head.
EngineInput Problem(int increments, int cases)
{
    EngineInput in;
    in.units = 2;
    in.increments = increments;
    in.iterationLimit = 1000;
    in.tolerance = 2.54e-7L;
    in.deflectionLimit = 2.5L;
    SectionInput s;
    s.length = 25;
    s.modulus = 2.5e7L;
    s.widthTop = s.widthBottom = 900;
    s.areaTop = s.areaBottom = 6.36e5L;
    s.inertiaTop = s.inertiaBottom = 3.22e10L;
    in.sections.push_back(s);
    auto layer = [](int model, Real top, Real bottom, SoilProperties p) {
        SoilLayerInput l;
        l.model = model;
        l.top = top;
        l.bottom = bottom;
        l.atTop = l.atBottom = p;
        return l;
    };
    in.layers.push_back(layer(1, 0, 6, Clay(7, 25)));
    in.layers.push_back(layer(4, 6, 14, Clay(9, 120)));
    in.layers.push_back(layer(7, 14, 30, Sand(10, 36)));
    for (int c = 0; c < cases; ++c)
        in.loads.push_back({c % 2 ? 1 : 2, 100 + 300.0L * c / cases, c % 2 ? 150.0L : 0, 500, false});
    return in;
}

void RunCases(benchmark::State& state)
{
    AnalysisData data = BuildAnalysis(Problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    std::vector<int> iterations;
    for (auto _ : state) {
        LateralResults results = RunLateralAnalysis(data);
        benchmark::DoNotOptimize(results);
        iterations.clear();
        for (const CaseOutcome& c : results.cases)
            iterations.push_back(c.result.iterations);
    }
    bench::ReportIterations(state, iterations);
}

// A 1.2 m drilled shaft with 20 bars of 32 mm and a spiral of 16 mm at 100 mm: a confined core.
std::shared_ptr<SectionRec> Shaft()
{
    auto r = std::make_shared<SectionRec>();
    r->SetDefaults();
    r->i_SectionType = SectionType::DrilledShaft;
    r->SectLength = 1;
    r->SectWidthDiameter = 1200;
    r->SectFpc = 35000;
    r->b_UseDefaultConcTensileStrength = true;
    r->b_SectRebarInCircle = true;
    r->i_SectNumBars = 20;
    r->i_SectNumBarsInBundle = 1;
    r->SectBarDiam = 32;
    r->SectBarArea = 804;
    r->SectRebarCover = 75;
    r->SectFyBar = 420000;
    r->SectRebarModulus = 2e8L;
    r->b_SectConfined = true;
    r->i_SectConfRebarType = 1;
    r->SectConfBarDiam = 16;
    r->SectConfBarArea = 201;
    r->SectConfSpacing = 100;
    r->SectConfFyBar = 420000;
    return r;
}

void OneCurve(benchmark::State& state)
{
    SectionFibers f;
    BuildSectionFibers(*Shaft(), UnitScale::ForUnits(2), 0.003L, f);
    for (auto _ : state) {
        MomentCurvatureCurve c = ComputeMomentCurvature(f.section, 2e6L, f.limits);
        benchmark::DoNotOptimize(c);
    }
}

// The section-only analysis of 20 shaft sections at 101 thrust levels each.
void SectionOnly(benchmark::State& state)
{
    EngineInput in;
    in.units = 2;
    in.analysisType = AnalysisType::SectionEIOnly;
    in.thrustMode = 0;
    in.thrustCount = 100;
    in.includeZeroThrust = true;
    auto shaft = Shaft();
    for (int i = 0; i < 20; ++i) {
        SectionInput s;
        s.type = SectionType::DrilledShaft;
        s.length = 1;
        s.record = shaft;
        in.sections.push_back(s);
    }
    AnalysisData data = BuildAnalysis(in);
    for (auto _ : state) {
        SectionCurves curves = ComputeSectionCurves(data, ThrustLevels(in, data));
        benchmark::DoNotOptimize(curves);
    }
}

} // namespace

BENCHMARK(OneCurve)->Unit(benchmark::kMillisecond);
BENCHMARK(SectionOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Typical: 100 increments, 3 load cases. Largest the input allows: 500 increments, 100 load cases. Wall time:
// the cases are solved on several threads.
BENCHMARK(RunCases)->Args({100, 3})->Args({500, 100})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
