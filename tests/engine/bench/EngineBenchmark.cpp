#include "../EngineTestSupport.h"
#include "engine/AnalysisData.h"
#include "engine/EngineInput.h"
#include "engine/LateralAnalysis.h"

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
    for (auto _ : state) {
        LateralResults results = RunLateralAnalysis(data);
        benchmark::DoNotOptimize(results);
    }
}

} // namespace

// Typical: 100 increments, 3 load cases. Largest the input allows: 500 increments, 100 load cases.
BENCHMARK(RunCases)->Args({100, 3})->Args({500, 100})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
