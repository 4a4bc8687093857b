// The custom bar sizes file, put into its table in either unit system and written back.
#include "app/CustomRebarFile.h"
#include "components/files/TextEncoding.h"
#include "fuzz/FuzzSupport.h"
#include "model/InputTables.h"
#include "model/UnitSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static InputTables tables;
    const int units = data[0] % 2 == 0 ? USCSUnits : USCSUnits + 1;
    tables.Reset();
    Refusable([&] {
        const CustomRebarFile file = ParseCustomRebarFile(Windows1252ToUtf8(FuzzText(data + 1, size - 1)));
        FillCustomRebarTable(tables.Custom_Rebar_GridTableChart, file, units);
        CustomRebarFileText(tables.Custom_Rebar_GridTableChart, units);
    });
    return 0;
}
