// The lateral load test data file, in either unit system of the data, stored into its table.
#include "app/LoadTestDataFile.h"
#include "components/files/TextEncoding.h"
#include "fuzz/FuzzSupport.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/UnitSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static InputTables tables;
    const int units = data[0] % 2 == 0 ? USCSUnits : USCSUnits + 1;
    // One data object for every run: it is large, and the reader only sets its two profile flags.
    static TProgramData program("fuzz.kn10d");
    tables.Reset();
    program.b_InputLoadTestMomentVsDepthData = false;
    program.b_InputLoadTestDeflectionVsDepthData = false;
    Refusable([&] {
        const auto levels = ParseLoadTestDataFile(Windows1252ToUtf8(FuzzText(data + 1, size - 1)), units);
        StoreLoadTestLevels(levels, tables.LoadTestPileheadShearVsDeflectionGridTableChart, program);
        LoadTestDataFileText(LoadTestLevelsOf(tables.LoadTestPileheadShearVsDeflectionGridTableChart), units);
    });
    return 0;
}
