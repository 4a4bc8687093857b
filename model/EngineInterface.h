#pragma once

#include <cstdint>

// What the program and the computation engine agree on: the version of the call, the file that lists the
// run's files and the endings of the files the engine reads and writes. Both sides use these names, so that
// a change of the interface is made here once.

// The version the program passes to the entry point; the engine refuses any other.
inline constexpr std::int32_t EngineInterfaceVersion = 10004;

// The list of the run's files, written by the program in the input's folder and read there by the engine.
inline constexpr const char* NamesFileName = "NAMES.DAT";

// The endings of the input file and of the three files the engine writes beside it.
inline constexpr const char* InputFileEnding = ".kn10d";
inline constexpr const char* ReportFileEnding = ".kn10o";
inline constexpr const char* PlotFileEnding = ".kn10p";
inline constexpr const char* RunNotesFileEnding = ".kn10r";
