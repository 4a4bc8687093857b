#pragma once

#include <exception>
#include <string>

// The text a message box may show for an error: the error's own message, except for the faults of the
// program itself (an index outside its list, a value of the wrong type, a broken rule of the code), whose
// wording means nothing to the user and which are told in plain words instead.
std::string UserErrorText(const std::exception& error);
