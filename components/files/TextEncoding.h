#pragma once

#include <string>
#include <string_view>

// Conversion between the program's UTF-8 strings and the Windows-1252 bytes of its files.

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined map to the C1
// control characters of the same value, so any file converts and converts back unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);
// The same for bytes the caller gives up: plain ASCII, the same in both, comes back without a copy.
std::string TakeWindows1252AsUtf8(std::string bytes);

// Whether the text is plain ASCII, which is the same in UTF-8 and Windows-1252.
bool IsAscii(std::string_view text);

// Characters without a Windows-1252 byte, and malformed UTF-8, become '?'.
std::string Utf8ToWindows1252(std::string_view text);

// The UTF-8 byte-order mark. A text file that begins with it holds the bytes of its text as they are, after the
// mark: UTF-8 where Windows-1252 has no byte for a character, or whatever bytes a file name holds.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The bytes of a text file from which MarkedTextOf gives back every byte of `text`: Windows-1252 wherever that
// holds the text exactly and does not begin like the mark, else the mark followed by the text's own bytes.
std::string MarkedTextBytes(std::string_view text);
// The text of a file's bytes: after the mark, the bytes that follow it; without the mark, Windows-1252 as UTF-8.
std::string MarkedTextOf(std::string bytes);
