#pragma once

#include "engine/common/EngineInput.h"
#include "engine/report/ReportWriter.h"

#include <string>

namespace kalno::engine {

// One run of the engine from the input file named in `files` to its report, plot file and run notes.
// Returns the engine's return code. Holds no state between calls.
int Run(const RunFiles& files);

// The same from an input already read: validation, analysis, and the three files.
int RunWithInput(const RunFiles& files, const EngineInput& input);

// Reads the input file into `input`. 0 on success, else the input-error code, with the reason in `message`.
int ReadEngineInput(const std::string& path, EngineInput& input, std::string& message);

} // namespace kalno::engine
