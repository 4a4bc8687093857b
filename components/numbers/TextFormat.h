#pragma once

#include "platform/Real.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// One argument of FormatText: a text, an integer or a real.
class FormatArg {
public:
    FormatArg(const char* text) : value_(std::string(text)) {}
    FormatArg(std::string text) : value_(std::move(text)) {}
    FormatArg(std::string_view text) : value_(std::string(text)) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    FormatArg(T number) : value_(static_cast<long long>(number)) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FormatArg(T number) : value_(static_cast<Real>(number)) {}

    const std::variant<std::string, long long, Real>& Value() const { return value_; }

private:
    std::variant<std::string, long long, Real> value_;
};

// Fills a message format: "%s" a text, "%d" an integer, "%g" a real in the general format (15 digits by
// default, or ".N"), "%.Nf" a real with N decimals (2 by default), "%%" a percent sign. An optional width
// pads on the left ("%5d"), or on the right with "-" ("%-8s"). Reals use the user's decimal separator.
// A directive without a matching argument raises EConvertError.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);
