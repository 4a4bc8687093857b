#pragma once

#include <QString>

#include <string_view>

// The program's texts are UTF-8: a window shows them as Qt strings.
inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
