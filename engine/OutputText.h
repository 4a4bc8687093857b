#pragma once

#include "platform/Real.h"

#include <string>
#include <string_view>

namespace kalno::engine {

// Text that the engine writes: lines ended by CR LF, numbers with '.' and never infinite or NaN.
class OutputText {
public:
    // A number word with `precision` significant digits; raises EInvalidOp for a non-finite value, so that no
    // such number reaches a file.
    static std::string Number(Real value, int precision = 12);
    // The number right-aligned in a field of `width` characters.
    static std::string Field(Real value, int width, int precision = 6);
    static std::string Field(std::string_view text, int width);

    OutputText& Line(std::string_view text = {});
    OutputText& Words(std::initializer_list<Real> values);
    const std::string& str() const { return text_; }

private:
    std::string text_;
};

// UTF-8 to the Windows-1252 code page of the program's files; characters it lacks become '?'.
std::string ToWindows1252(std::string_view utf8);

// Writes `content` to `path` through a temporary file beside it that is renamed over the target only when
// it is complete, so that a reader never sees half a file. False when the file cannot be written.
bool WriteFileAtomically(const std::string& path, const std::string& content);

} // namespace kalno::engine
