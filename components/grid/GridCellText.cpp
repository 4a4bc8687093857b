/*
 * Tests for blank text before the evaluator runs, then tells the one refusal it rewords from the
 * others by how the message ends.
 */
#include "components/grid/GridCellText.h"

#include "components/numbers/Evaluator.h"
#include "components/Exceptions.h"

#include <string_view>

namespace {

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

Real EvaluateCellText(const std::string& text)
{
    if (IsBlank(text))
        throw EAssignError("Entry cannot be blank.");
    try {
        return EvaluateExpression(text);
    } catch (const EAssignError& error) {
        const std::string_view message = error.what();
        const std::string_view reason = "invalid character(s) in expression";
        // The wording must match the evaluator's, or its own message passes through. The size test
        // keeps the subtraction from wrapping.
        if (message.size() >= reason.size() && message.substr(message.size() - reason.size()) == reason)
            throw EAssignError(text + " is not a valid number.");
        throw;
    }
}
