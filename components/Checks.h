#pragma once

#include "components/Exceptions.h"
#include "components/numbers/TextFormat.h"

#include <string>
#include <string_view>

// Check-and-raise routines. The exception class is a template argument; leaving it out means
// EAssertionFailed. The formatted forms build their message before the test, whatever its outcome, so a
// bad format fails on every call, not only on the rare one that raises.

template <typename E = EAssertionFailed>
void RaiseIf(bool condition, const std::string& message)
{
    if (condition)
        throw E(message);
}

template <typename E = EAssertionFailed, typename... Args>
void RaiseIfFmt(bool condition, std::string_view format, const Args&... args)
{
    std::string message = FormatText(format, {FormatArg(args)...});
    if (condition)
        throw E(message);
}

template <typename E = EAssertionFailed, typename... Args>
void RaiseIfFmtAlt(bool condition, std::string_view format, const Args&... args)
{
    RaiseIfFmt<E>(condition, format, args...);
}

template <typename E = EAssertionFailed>
void CheckThat(bool condition, const std::string& message)
{
    RaiseIf<E>(!condition, message);
}

template <typename E = EAssertionFailed, typename... Args>
void CheckThatFmt(bool condition, std::string_view format, const Args&... args)
{
    RaiseIfFmt<E>(!condition, format, args...);
}
