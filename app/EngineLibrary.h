#pragma once

#include "model/EngineInterface.h"

#include <cstdint>
#include <filesystem>

// The computation engine's shared library and its one entry point,
// extern "C" int32_t KGO(int32_t version, int32_t separatorCode).

inline constexpr const char* EngineLibraryFileName = "libKalno10CE.so";
inline constexpr const char* EngineEntryPoint = "KGO";

using KgoFunction = std::int32_t (*)(std::int32_t, std::int32_t);

// The engine beside the program: always an absolute path, so that no library search can pick up a
// library of the same name from the input's folder or the loader's search path.
std::filesystem::path EngineLibraryPath(const std::filesystem::path& programFolder);

// 2 when the user's decimal separator is ',', else 1.
std::int32_t SeparatorCode();
