// Input files of the earlier formats: the first byte picks the format, the rest is the file.
#include "fuzz/FuzzSupport.h"
#include "legacy/EarlierFormatReader.h"
#include "model/InputFileReader.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const extensions[] = {".kn6d", ".kn7d", ".kn8d", ".kn9d", ".dat"};
    const std::string extension = extensions[data[0] % 5];
    const auto path = FuzzFile(FuzzText(data + 1, size - 1), extension);
    Refusable([&] {
        InputFileServices services;
        services.legacy = &EarlierFormats();
        LoadedInput loaded = ReadDataFromFile(path, VersionFromExtension(path), services);
        InputFileText(*loaded.data, *loaded.tables);
    });
    return 0;
}
