#include "engine/common/OutputText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

using namespace kalno::engine;

namespace {

// Values spread as the results of a large run are: a fifth zeros, most between 1e-5 and 1e5, a tail of tiny
// deflections and reactions deep along the pile down to 1e-100, and stiffnesses up to 1e15; full 64-bit
// significands of either sign.
std::vector<Real> ResultLikeValues()
{
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Real> values(1 << 14);
    for (Real& v : values) {
        const double kind = unit(random);
        if (kind < 0.2) {
            v = 0;
            continue;
        }
        const double decade = kind < 0.7 ? -5 + 10 * unit(random) : kind < 0.9 ? -20 + 35 * unit(random) : -100 + 80 * unit(random);
        const Real significand = static_cast<Real>(random() | (std::uint64_t(1) << 63)) * 0x1p-64L;
        v = (random() & 1 ? -1 : 1) * significand * std::pow(10.0L, static_cast<Real>(std::floor(decade) + 1));
    }
    return values;
}

// Lines of 15 twelve-digit words, as the plot file's node lines.
void PlotWords(benchmark::State& state)
{
    const std::vector<Real> values = ResultLikeValues();
    for (auto _ : state) {
        OutputText out;
        out.Reserve(values.size() * 20);
        for (std::size_t i = 0; i + 15 <= values.size(); i += 15) {
            const Real* v = values.data() + i;
            out.Words({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14]});
        }
        benchmark::DoNotOptimize(out.str().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size() / 15 * 15));
}

// Lines of eight fields of 13 characters with five digits, as the report's tables.
void ReportFields(benchmark::State& state)
{
    const std::vector<Real> values = ResultLikeValues();
    for (auto _ : state) {
        OutputText out;
        out.Reserve(values.size() * 14);
        for (std::size_t i = 0; i + 8 <= values.size(); i += 8) {
            const Real* v = values.data() + i;
            out.Fields({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]}, 13, 5);
        }
        benchmark::DoNotOptimize(out.str().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size() / 8 * 8));
}

} // namespace

BENCHMARK(PlotWords)->Name("NumberText/PlotWords");
BENCHMARK(ReportFields)->Name("NumberText/ReportFields");
