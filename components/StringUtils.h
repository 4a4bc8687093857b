#pragma once

#include <string>
#include <string_view>

// Text helpers of the readers and input tables. Positions are 1-based, as in the rest of the program's
// text handling; 0 means "not found".

// The character at a 1-based index, or the NUL character outside the text.
char CharAt(std::string_view text, long long index);

// The text from 1-based position `from` to its end; empty when `from` is past the end.
std::string CopyFrom(std::string_view text, long long from);

// The first 1-based position at or after `start` that holds no decimal digit; length + 1 when none.
long long SkipDigits(std::string_view text, long long start);

// A decimal number word: optional sign, digits with an optional "." that a digit follows (or "." and
// digits), an optional exponent. A "$" word is a number when it is a hexadecimal 32-bit integer.
bool IsNumber(std::string_view text);

// A 32-bit integer: decimal with an optional leading "-", or "$" and hexadecimal digits (positive only).
// A bare prefix ("$", "-") holds no digit and is no integer.
bool IsIntegerText(std::string_view text);

// The value of a text that IsIntegerText accepts; the text must be such a text.
int IntegerTextValue(std::string_view text);

// Word separators: tab, line feed, carriage return, blank and NUL.
inline bool IsWordSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0'; }

// The number of words separated by IsWordSeparator characters.
int CountWords(std::string_view text);

// Position of `sub` in `text` searched from 1-based position `from`, counted from `from` (1 = found at
// `from`); 0 when absent.
long long PosFrom(std::string_view sub, std::string_view text, long long from);

// Position of `sub` in `text`, or `defaultValue` when absent.
long long PosOrDefault(std::string_view sub, std::string_view text, long long defaultValue);

// Position of `sub` in `text`, or length + 1 when absent.
long long PosOrEnd(std::string_view sub, std::string_view text);

// Every occurrence of `oldText` replaced by `newText`, left to right; text that a replacement inserted is
// never searched again, so the result does not grow without end when `newText` contains `oldText`.
std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText);

// A text of the user's (a file name, a window title, a curve name) as the text of a menu item: each '&'
// doubled, so that the menu shows it as itself rather than as the mark of an access key.
std::string LiteralMenuText(std::string_view text);
