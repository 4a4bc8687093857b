#pragma once

#include "platform/Messages.h"
#include "platform/Real.h"

#include <span>
#include <string>
#include <string_view>

class TProgramData;

// The three catalogues that turn an engine return code into the message the user reads after an
// interactive run: input errors (codes 100 to 199 and 1000 to 1999), warnings (-4000 to -300) and
// runtime errors (200 to 299). Texts break lines with carriage returns.

enum class EngineCatalogue { InputError, Warning, RuntimeError };

struct EngineMessage {
    int code;
    MessageKind kind;
    std::string_view text;
};

// The catalogue's entries, in the order of the table.
std::span<const EngineMessage> CatalogueEntries(EngineCatalogue catalogue);
// The entry of a code, or nullptr when the catalogue has no text for it.
const EngineMessage* FindEngineMessage(EngineCatalogue catalogue, int code);

// The number the user reads for a code: code - 100 for input errors, code - 200 for runtime errors,
// the code without its sign for warnings.
int EngineMessageNumber(EngineCatalogue catalogue, int code);

struct EngineMessageBox {
    MessageKind kind;
    std::string text;
};

// The box of a code: its catalogue text, or, for a code without one, the catalogue's general message
// with the number, which sends the user to the output report. Runtime error 210 names the data's
// iteration limit and convergence tolerance, runtime error 249 the folder of its input file.
EngineMessageBox InputErrorMessage(int code);
EngineMessageBox WarningMessage(int code);
EngineMessageBox RuntimeErrorMessage(int code, const TProgramData& data);

// The text of runtime error 210: the tolerance in the general number format with the user's decimal
// separator, and the unit words of USCS (units 1) or SI.
std::string RuntimeError210Text(int iterationsLimit, Real convergenceTolerance, int units);

// Show the box of a code modally.
void ShowInputErrorMessage(int code, MessageService& messages);
void ShowWarningMessage(int code, MessageService& messages);
void ShowRuntimeErrorMessage(int code, const TProgramData& data, MessageService& messages);
