#include "components/UserErrorText.h"

#include "components/Exceptions.h"
#include "components/grid/GridColumn.h"

#include <stdexcept>

std::string UserErrorText(const std::exception& error)
{
    if (dynamic_cast<const EListError*>(&error) || dynamic_cast<const EInvalidCast*>(&error) ||
        dynamic_cast<const std::logic_error*>(&error))
        return "This command could not be completed because of a fault in the program.";
    return error.what();
}
