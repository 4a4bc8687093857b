#include "BenchIterations.h"
#include "BenchProblems.h"
#include "engine/EngineRun.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace kalno::engine;
using namespace kalno::engine::bench;

namespace {

// The whole call of the engine: reading the input file, the checks, the analysis, the report, the run notes
// and the plot file.

RunFiles FilesFor(const std::filesystem::path& input)
{
    RunFiles files;
    std::filesystem::path stem = input;
    stem.replace_extension();
    files.input = input.string();
    files.report = stem.string() + ".kn10o";
    files.plot = stem.string() + ".kn10p";
    files.notes = stem.string() + ".kn10r";
    files.userName = "Bench";
    files.company = "Bench";
    return files;
}

void WholeCall(benchmark::State& state, int units, int increments, int cases, Load load,
               const std::function<void(TProgramData&, InputTables&, const FileUnits&)>& adjust = {},
               const std::string& variant = "")
{
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("kalno_bench_call_" + variant + ProblemName(units, increments, cases, load));
    WriteProblem(input, units, increments, cases, load, adjust);
    const RunFiles files = FilesFor(input);
    int code = 0;
    for (auto _ : state) {
        code = Run(files);
        benchmark::DoNotOptimize(code);
    }
    // A run that fails measures something else: say so rather than give a figure.
    if (code > 0)
        state.SkipWithError(("the engine returned " + std::to_string(code)).c_str());
    else
        ReportIterations(state, IterationsInNotes(files.notes));
}

// The engine's reading of the same input file alone: the file's checks, the program's reader and the mapping
// to the engine's input.
void ReadInput(benchmark::State& state, int units, int increments, int cases)
{
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("kalno_bench_read_" + ProblemName(units, increments, cases, Load::Typical));
    WriteProblem(input, units, increments, cases, Load::Typical, {});
    int code = 0;
    for (auto _ : state) {
        EngineInput read;
        std::string message;
        code = ReadEngineInput(input.string(), read, message);
        benchmark::DoNotOptimize(read);
    }
    if (code != 0)
        state.SkipWithError(("the input was refused with " + std::to_string(code)).c_str());
}

} // namespace

BENCHMARK_CAPTURE(ReadInput, UscsTypical, USCSUnits, 100, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadInput, SiTypical, SIUnits, 100, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadInput, UscsLargest, USCSUnits, 500, 100)->Unit(benchmark::kMicrosecond);

// Wall time throughout: the load cases of a run are solved on several threads, and the time a user waits is
// what counts.
BENCHMARK_CAPTURE(WholeCall, UscsTypical, USCSUnits, 100, 3, Load::Typical)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeCall, SiTypical, SIUnits, 100, 3, Load::Typical)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WholeCall, UscsLargest, USCSUnits, 500, 100, Load::Typical)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeCall, SiLargest, SIUnits, 500, 100, Load::Typical)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WholeCall, UscsNearFailure, USCSUnits, 100, 3, Load::NearFailure)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeCall, SiNearFailure, SIUnits, 100, 3, Load::NearFailure)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeCall, UscsManyWidthsTopDeflection, USCSUnits, 500, 100, Load::Typical, ManyWidthsTopDeflection,
                  "ManyWidths")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
