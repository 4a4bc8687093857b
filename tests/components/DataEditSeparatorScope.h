#pragma once

#include "platform/DecimalSeparator.h"

// Sets the user's decimal separator for the life of a test and restores the previous one.
class UserSeparatorScope {
public:
    explicit UserSeparatorScope(char separator) : saved_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~UserSeparatorScope() { SetDecimalSeparator(saved_); }
    UserSeparatorScope(const UserSeparatorScope&) = delete;
    UserSeparatorScope& operator=(const UserSeparatorScope&) = delete;

private:
    char saved_;
};
