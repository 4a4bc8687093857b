#include "model/InputFileReader.h"
#include "model/InputFileWriter.h"
#include "model/InputCodes.h"
#include "tests/model/DrilledShaftFill.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

namespace {

// Fills every float cell of a table, and of the tables nested in it, row by row to the table's row limit
// (a table without a limit gets `unlimitedRows`), with values that grow down the rows, as depths do.
void FillTable(TGridTable& table, int unlimitedRows)
{
    table.SetRowCount(table.MaxRows() > 0 ? table.MaxRows() : unlimitedRows);
    for (int c = 0; c < table.ColCount(); ++c) {
        const ColumnKind kind = table.GetColumn(c).Kind();
        for (int r = 0; r < table.RowCount(); ++r) {
            if (kind == ColumnKind::Float)
                table.SetFloatValue(c, r, r * 2.5L + c / 7.0L);
            else if (kind == ColumnKind::Table)
                FillTable(*table.GetDataValue(c, r), unlimitedRows);
        }
    }
}

// A section of given bending stiffness: 100 thrust levels of 150 points each.
void FillNonlinearEI(SectionRec& s)
{
    s.i_SectionType = SectionType::NonlinearEI;
    s.SectWidthDiameter = 36;
    s.b_InpNLEI_InputMvsEI = true;
    s.i_InpNLEI_Num_AxialThrusts = MaxNLEIThrusts;
    for (int t = 1; t <= MaxNLEIThrusts; ++t) {
        s.rd_InpNLEI_AxialThrust[t] = 1000.0L * t;
        s.i_InpNLEI_NumPointsPerThrust[t] = MaxNLEIPointsPerThrust;
        for (int p = 1; p <= MaxNLEIPointsPerThrust; ++p) {
            s.Sect_InpNLEI_Moment[p][t] = 1.0e4L * p + t;
            s.Sect_InpNLEI_EI[p][t] = 1.0e10L / p + t;
        }
    }
}

// The largest problem the input file holds: 20 sections at their limits, every table the file writes at
// its row limit (100 profiles where a table has none, one per load case), and every optional block.
// `nonlinearSections` of the sections carry full nonlinear bending grids, the rest are drilled shafts.
void FillLargestProblem(TProgramData& data, InputTables& tables, int nonlinearSections)
{
    data.i_NumSections = MaxSections;
    for (int i = 1; i <= MaxSections; ++i) {
        SectionRec& s = data.SectionData[i];
        s.SectLength = 5;
        if (i <= nonlinearSections)
            FillNonlinearEI(s);
        else
            FillDrilledShaft(s);
    }
    data.b_ComputeUsingMultipleDistributedLoads = true;
    data.b_ComputeUsingMultipleSoilMovements = true;
    data.b_PrintPYCurvesForVerification = true;
    data.b_ComputeFoundationStiffness = true;
    data.b_ComputePushoverAnalysis = true;
    data.b_ComputePileBucklingAnalysis = true;
    data.b_UsePYMod = true;
    data.b_UseTipShearResistance = true;
    for (TGridTable* table : tables.All())
        if (tables.IsProblemTable(*table))
            FillTable(*table, 100);
    TGridTable& layers = tables.SoilLayer;
    for (int r = 0; r < layers.RowCount(); ++r)
        layers.SetIntValue(0, r, r % 17 + 1);
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    for (int r = 0; r < loads.RowCount(); ++r)
        loads.SetIntValue(0, r, r % 5 + 1);
}

// A full-size problem as users build them: 20 sections of several types, 40 soil layers of every model, user
// p-y curves of 30 points, 100 load cases, one distributed load profile and one soil movement profile of 50
// points each.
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

std::filesystem::path LargestFile(int nonlinearSections)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kalno_bench_largest_" + std::to_string(nonlinearSections) + ".kn10d");
    auto data = std::make_unique<TProgramData>(file.string());
    InputTables tables;
    FillLargestProblem(*data, tables, nonlinearSections);
    SaveInputFile(*data, tables, "");
    // The problem must read back as itself, or the figures would be of a refused or shortened file.
    LoadedInput back = ReadDataFromFile(file, TKalnoVersion::KNvKalno10, {});
    if (InputFileText(*back.data, *back.tables) != InputFileText(*data, tables))
        throw std::runtime_error("the largest input file does not read back as written");
    return file;
}

void ReadLargestInputFile(benchmark::State& state)
{
    const std::filesystem::path file = LargestFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        LoadedInput input = ReadDataFromFile(file, TKalnoVersion::KNvKalno10, {});
        benchmark::DoNotOptimize(input.data.get());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

// The text of the file, as a save builds it before it goes to disk.
void LargestInputFileText(benchmark::State& state)
{
    LoadedInput input = ReadDataFromFile(LargestFile(static_cast<int>(state.range(0))), TKalnoVersion::KNvKalno10, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(InputFileText(*input.data, *input.tables));
}

// The whole save: the text, both files written beside their old versions, flushed to disk and put in place.
void SaveLargestInputFile(benchmark::State& state)
{
    LoadedInput input = ReadDataFromFile(LargestFile(static_cast<int>(state.range(0))), TKalnoVersion::KNvKalno10, {});
    input.data->FileName = (std::filesystem::temp_directory_path() / "kalno_bench_written.kn10d").string();
    for (auto _ : state)
        SaveInputFile(*input.data, *input.tables, "");
}

// The full-size problem above, read and saved.
std::filesystem::path FullFile()
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kalno_bench_full.kn10d";
    auto data = std::make_unique<TProgramData>(file.string());
    InputTables tables;
    FillFullProblem(*data, tables);
    SaveInputFile(*data, tables, "");
    return file;
}

void ReadFullInputFile(benchmark::State& state)
{
    const std::filesystem::path file = FullFile();
    for (auto _ : state) {
        LoadedInput input = ReadDataFromFile(file, TKalnoVersion::KNvKalno10, {});
        benchmark::DoNotOptimize(input.data.get());
    }
}

void SaveFullInputFile(benchmark::State& state)
{
    LoadedInput input = ReadDataFromFile(FullFile(), TKalnoVersion::KNvKalno10, {});
    input.data->FileName = (std::filesystem::temp_directory_path() / "kalno_bench_written.kn10d").string();
    for (auto _ : state)
        SaveInputFile(*input.data, *input.tables, "");
}

BENCHMARK(ReadFullInputFile)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFullInputFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument is the number of sections with full nonlinear bending grids: none, one, all twenty.
BENCHMARK(ReadLargestInputFile)->Arg(0)->Arg(1)->Arg(MaxSections)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestInputFileText)->Arg(0)->Arg(1)->Arg(MaxSections)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLargestInputFile)->Arg(0)->Arg(1)->Arg(MaxSections)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
