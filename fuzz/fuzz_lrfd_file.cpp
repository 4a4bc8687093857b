// The LRFD load-combination file, read into the factor table and written back.
#include "fuzz/FuzzSupport.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static InputTables tables;
    const auto path = FuzzFile(FuzzText(data, size), ".LRFD");
    tables.Reset();
    Refusable([&] { ReadLRFDCombinationFile(path, tables); });
    return 0;
}
