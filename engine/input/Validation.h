#pragma once

#include "engine/common/EngineInput.h"
#include "engine/common/ValidationResult.h"
#include "model/EngineInterface.h"

#include <string>
#include <vector>

namespace kalno::engine {

ValidationResult ValidateInput(const EngineInput& input);

// The code of a pile of `sections` sections where that count lies outside 1 .. MaxSections, with its text in
// `message`; else 0.
int SectionCountError(int sections, std::string& message);

// Greatest width of the pile's sections (in / mm as the input gives it).
Real GreatestWidth(const EngineInput& input);

const char* PyModelName(int code);

// What the report calls a section of a structural type code.
const char* SectionTypeName(int type);

} // namespace kalno::engine
