#include "app/EngineLibrary.h"

#include "platform/DecimalSeparator.h"

std::filesystem::path EngineLibraryPath(const std::filesystem::path& programFolder)
{
    return std::filesystem::absolute(programFolder) / EngineLibraryFileName;
}

std::int32_t SeparatorCode() { return DecimalSeparator() == ',' ? 2 : 1; }
