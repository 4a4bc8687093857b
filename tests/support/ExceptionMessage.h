#pragma once

#include <functional>
#include <string>

// The message of the exception of class E that an action raises, or a marker text when it raises none.
template <typename E>
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& e) {
        return e.what();
    }
    return "<no exception of the expected class>";
}
