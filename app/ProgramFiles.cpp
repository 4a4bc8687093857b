#include "app/ProgramFiles.h"

#ifndef KALNO_DATA_FROM_PROGRAM
#define KALNO_DATA_FROM_PROGRAM "../../share/kalno"
#endif

namespace fs = std::filesystem;

fs::path InstalledDataFolder(const fs::path& programFolder)
{
    return (fs::absolute(programFolder) / KALNO_DATA_FROM_PROGRAM).lexically_normal();
}

fs::path ProgramDataFile(const fs::path& programFolder, std::string_view name)
{
    const fs::path beside = fs::absolute(programFolder) / name;
    std::error_code error;
    if (fs::exists(beside, error))
        return beside;
    const fs::path installed = InstalledDataFolder(programFolder) / name;
    if (fs::exists(installed, error))
        return installed;
    return beside;
}
