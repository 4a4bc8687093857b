/*
 * Checks which exceptions UserErrorText replaces with one general sentence and which keep their
 * own message, by raising each kind and comparing the text shown.
 */
#include "components/UserErrorText.h"

#include "components/Exceptions.h"
#include "components/grid/GridColumn.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(UserErrorText, FaultsOfTheProgramAreToldInPlainWordsAndOtherErrorsKeepTheirMessage)
{
    const std::string fault = "This command could not be completed because of a fault in the program.";
    struct Case {
        // Holding the throw in a function delays it until the try block below runs it.
        std::function<void()> raise;
        std::string shown;
    };
    const Case cases[] = {
        {[] { throw EListError("List index out of bounds (3)"); }, fault},
        {[] { throw EInvalidCast("Data of wrong type"); }, fault},
        {[] { throw std::out_of_range("vector::_M_range_check"); }, fault},
        {[] { throw EAssignError("abc is not a valid number."); }, "abc is not a valid number."},
        {[] { throw EZeroDivide("Floating point division by zero"); }, "Floating point division by zero"},
        {[] { throw std::runtime_error("There is no text on the Clipboard to paste"); },
         "There is no text on the Clipboard to paste"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "nothing raised";
        } catch (const std::exception& e) {
            EXPECT_EQ(UserErrorText(e), c.shown) << e.what();
        }
    }
}

} // namespace
