// The input file of the current format, read as the program opens it and written back as it saves it.
#include "fuzz/FuzzSupport.h"
#include "model/InputFileReader.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = FuzzFile(FuzzText(data, size), ".kn10d");
    Refusable([&] {
        LoadedInput loaded = ReadDataFromFile(path, TKalnoVersion::KNvKalno10, InputFileServices{});
        InputFileText(*loaded.data, *loaded.tables);
    });
    return 0;
}
