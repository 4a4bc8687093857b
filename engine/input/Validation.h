#pragma once

#include "engine/common/EngineInput.h"
#include "engine/common/ValidationResult.h"

#include <string>
#include <vector>

namespace kalno::engine {

// Return codes of the engine that more than one module names.
namespace ReturnCode {
constexpr int Success = 0;
constexpr int VersionMismatch = 99;
constexpr int InputLineUnrecognised = 199;
constexpr int InternalError = 201;
constexpr int NamesFileCorrupt = 202;
constexpr int InputFileName = 203;
constexpr int ReportFileName = 204;
constexpr int PlotFileName = 205;
constexpr int RunNotesFileName = 206;
constexpr int UserNameMissing = 207;
constexpr int CompanyMissing = 208;
constexpr int SmallPivot = 211;
constexpr int FileNamesInconsistent = 217;
constexpr int NotANumber = 228;
constexpr int LayerWithoutNode = 229;
constexpr int InputFileEmpty = 125;
constexpr int LrfdOptionUnrecognised = 193;
constexpr int NotSupported = 300; // a feature this engine version does not compute
constexpr int MultipleWarnings = -300;
constexpr int TinySoftClayDeflection = -318;
constexpr int BucklingLoadReduced = -356;
constexpr int StiffnessIncomplete = -357; // the stiffness matrix lacks points that have no solution
constexpr int SandKOutsideChart = -3030;
constexpr int ReeseSandKOutsideChart = -3020;
constexpr int LrfdMomentFailed = -400;
constexpr int SomeCasesFailed = -500;
constexpr int AllCasesFailed = -501;
} // namespace ReturnCode

ValidationResult ValidateInput(const EngineInput& input);

// Greatest width of the pile's sections (in / mm as the input gives it).
Real GreatestWidth(const EngineInput& input);

const char* PyModelName(int code);

// What the report calls a section of a structural type code.
const char* SectionTypeName(int type);

} // namespace kalno::engine
