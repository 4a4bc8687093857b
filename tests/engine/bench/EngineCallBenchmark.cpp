#include "BenchIterations.h"
#include "BenchProblems.h"
#include "engine/EngineRun.h"
#include "engine/analyses/HeadAnalyses.h"
#include "engine/analyses/SectionAnalysis.h"
#include "engine/report/CaseTexts.h"
#include "engine/report/PlotFileWriter.h"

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

// The engine's set-up of the analysis of the same input alone: the problem in SI with its soil profile and its
// layering correction.
void SetUpAnalysis(benchmark::State& state, int units, int increments, int cases)
{
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("kalno_bench_setup_" + ProblemName(units, increments, cases, Load::Typical));
    WriteProblem(input, units, increments, cases, Load::Typical, {});
    EngineInput read;
    std::string message;
    if (ReadEngineInput(input.string(), read, message) != 0) {
        state.SkipWithError(("the input was refused: " + message).c_str());
        return;
    }
    for (auto _ : state) {
        AnalysisData data = BuildAnalysis(read);
        benchmark::DoNotOptimize(data);
    }
}

enum class Output { PlotFile, Report };

// The whole call's problem read and analysed, for the benchmarks of what is made of its results.
struct AnalysedProblem {
    RunFiles files;
    EngineInput read;
    AnalysisData data;
    LateralResults results;
};

// False, and the state told why, where the input is refused.
bool Analyse(benchmark::State& state, int units, int increments, int cases, AnalysedProblem& p)
{
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("kalno_bench_output_" + ProblemName(units, increments, cases, Load::Typical));
    WriteProblem(input, units, increments, cases, Load::Typical, {});
    p.files = FilesFor(input);
    std::string message;
    if (ReadEngineInput(input.string(), p.read, message) != 0) {
        state.SkipWithError(("the input was refused: " + message).c_str());
        return false;
    }
    p.data = BuildAnalysis(p.read);
    const std::vector<std::vector<Real>> levels = ThrustLevels(p.read, p.data);
    p.results = RunLateralAnalysis(p.data, &levels);
    p.results.head =
        RunHeadAnalyses(p.read, p.data, p.results.cases.empty() ? nullptr : &p.results.cases.front().result);
    return true;
}

// The texts of every load case of the whole call's problem, its plot file's lines and its report's table, as
// the solving threads make them one case after another.
void MakeCaseTexts(benchmark::State& state, int units, int increments, int cases)
{
    AnalysedProblem p;
    if (!Analyse(state, units, increments, cases, p))
        return;
    for (auto _ : state) {
        CaseTexts texts(p.data, p.read);
        for (std::size_t c = 0; c < p.results.cases.size(); ++c)
            texts.Make(c, p.results.cases[c]);
        benchmark::DoNotOptimize(texts.ReportTable(0));
    }
}

// The writing of one output of the whole call's problem alone, from its analysed cases: the text, not the file.
void WriteOutputText(benchmark::State& state, int units, int increments, int cases, Output output)
{
    AnalysedProblem p;
    if (!Analyse(state, units, increments, cases, p))
        return;
    const RunFiles& files = p.files;
    const EngineInput& read = p.read;
    const AnalysisData& data = p.data;
    const LateralResults& results = p.results;
    const ValidationResult validation = ValidateInput(read);
    ReportContext context;
    context.files = &files;
    context.input = &read;
    context.validation = &validation;
    context.analysis = &data;
    context.results = &results;
    context.sectionCurves = &results.sectionCurves;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = output == Output::PlotFile ? BuildPlotFile(data, results) : BuildReport(context);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
        OutputText::Recycle(std::move(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

} // namespace

BENCHMARK_CAPTURE(WriteOutputText, PlotFileUscsTypical, USCSUnits, 100, 3, Output::PlotFile)
    ->Name("Output/PlotFile/UscsTypical")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteOutputText, ReportUscsTypical, USCSUnits, 100, 3, Output::Report)
    ->Name("Output/Report/UscsTypical")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteOutputText, PlotFileUscsLargest, USCSUnits, 500, 100, Output::PlotFile)
    ->Name("Output/PlotFile/UscsLargest")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteOutputText, ReportUscsLargest, USCSUnits, 500, 100, Output::Report)
    ->Name("Output/Report/UscsLargest")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_CAPTURE(MakeCaseTexts, UscsTypical, USCSUnits, 100, 3)->Name("CaseTexts/UscsTypical")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakeCaseTexts, UscsLargest, USCSUnits, 500, 100)->Name("CaseTexts/UscsLargest")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(ReadInput, UscsTypical, USCSUnits, 100, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadInput, SiTypical, SIUnits, 100, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadInput, UscsLargest, USCSUnits, 500, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SetUpAnalysis, UscsTypical, USCSUnits, 100, 3)->Unit(benchmark::kMicrosecond);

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
