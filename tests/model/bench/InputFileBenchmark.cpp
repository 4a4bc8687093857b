#include "model/InputFileReader.h"
#include "model/InputFileWriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// A full-size problem: 20 sections of several types, 40 soil layers of every model, user p-y curves of 30 points, 100 load cases,
// one distributed load profile and one soil movement profile of 50 points each.
void FillFullProblem(TProgramData& data, InputTables& tables)
{
    const int types[] = {11, 1, 4, 0, 2};
    data.i_NumSections = MaxSections;
    for (int i = 1; i <= MaxSections; ++i) {
        SectionRec& s = data.SectionData[i];
        s.i_SectionType = types[i % 5];
        s.i_Geometric_Shape = 2;
        s.SectLength = 5;
        s.SectWidthDiameter = 36;
        s.SectRectWidth = s.SectRectDepth = 24;
        s.SectCasingWallThick = 0.5L;
    }
    data.b_ComputeUsingOneDistributedLoad = true;
    data.b_ComputeUsingOneSoilMovement = true;
    data.b_PrintPYCurvesForVerification = true;
    TGridTable& layers = tables.SoilLayer;
    layers.SetRowCount(40);
    for (int r = 0; r < 40; ++r) {
        layers.SetIntValue(0, r, r % 17 + 1);
        layers.SetFloatValue(1, r, r * 2.5L);
        layers.SetFloatValue(2, r, (r + 1) * 2.5L);
        TGridTable& props = *layers.GetDataValue(3, r);
        for (int row = 0; row < 2; ++row)
            for (int c = 0; c < props.ColCount(); ++c) {
                if (props.GetColumn(c).Kind() == ColumnKind::Float)
                    props.SetFloatValue(c, row, 100.0L + r + c / 7.0L);
                else if (props.GetColumn(c).Kind() == ColumnKind::Table) {
                    TGridTable& points = *props.GetDataValue(c, row);
                    points.SetRowCount(30);
                    for (int p = 0; p < 30; ++p) {
                        points.SetFloatValue(0, p, p * 0.1L);
                        points.SetFloatValue(1, p, p * 13.3L);
                    }
                }
            }
    }
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    loads.SetRowCount(100);
    for (int r = 0; r < 100; ++r) {
        loads.SetIntValue(0, r, r % 5 + 1);
        loads.SetFloatValue(1, r, 1000.0L * r / 3);
        loads.SetFloatValue(2, r, 20000.0L * r / 7);
    }
    for (TGridTable* profile : {&tables.DistributedLateralLoadGridTable, &tables.SoilMovementGridChartTable}) {
        profile->SetRowCount(50);
        for (int p = 0; p < 50; ++p) {
            profile->SetFloatValue(0, p, p * 1.1L);
            profile->SetFloatValue(1, p, (50 - p) / 9.0L);
        }
    }
    tables.py_Output_Depths.SetRowCount(50);
}

const std::filesystem::path& FullFile()
{
    static const std::filesystem::path path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "kalno_bench_full.kn10d";
        auto data = std::make_unique<TProgramData>(file.string());
        InputTables tables;
        FillFullProblem(*data, tables);
        SaveInputFile(*data, tables, "");
        return file;
    }();
    return path;
}

void ReadFullInputFile(benchmark::State& state)
{
    const std::filesystem::path& file = FullFile();
    for (auto _ : state) {
        LoadedInput input = ReadDataFromFile(file, TKalnoVersion::KNvKalno10, {});
        benchmark::DoNotOptimize(input.data.get());
    }
}

void WriteFullInputFile(benchmark::State& state)
{
    LoadedInput input = ReadDataFromFile(FullFile(), TKalnoVersion::KNvKalno10, {});
    input.data->FileName = (std::filesystem::temp_directory_path() / "kalno_bench_written.kn10d").string();
    for (auto _ : state)
        SaveInputFile(*input.data, *input.tables, "");
}

BENCHMARK(ReadFullInputFile)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteFullInputFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
