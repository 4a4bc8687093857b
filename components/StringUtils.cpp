#include "components/StringUtils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digit value of '0'-'9', 'A'-'Z', 'a'-'z' (0 to 35), or 99 for any other character.
int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    return 99;
}

// Parses an IsIntegerText text; false when it is none.
bool ParseIntegerText(std::string_view text, long long& value)
{
    if (text.empty())
        return false;
    long long base = 10;
    bool negative = false;
    std::size_t i = 0;
    if (text[0] == '$') {
        base = 16;
        i = 1;
    } else if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i == text.size())
        return false;
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long result = 0;
    for (; i < text.size(); ++i) {
        long long digit = DigitValue(text[i]);
        if (digit >= base)
            return false;
        if (result > (limit - digit) / base)
            return false;
        result = result * base + digit;
    }
    value = negative ? -result : result;
    return true;
}

} // namespace

char CharAt(std::string_view text, long long index)
{
    if (index < 1 || index > static_cast<long long>(text.size()))
        return '\0';
    return text[static_cast<std::size_t>(index - 1)];
}

std::string CopyFrom(std::string_view text, long long from)
{
    if (from < 1)
        from = 1;
    if (from > static_cast<long long>(text.size()))
        return {};
    return std::string(text.substr(static_cast<std::size_t>(from - 1)));
}

long long SkipDigits(std::string_view text, long long start)
{
    long long p = start < 1 ? 1 : start;
    while (p <= static_cast<long long>(text.size()) && IsDigit(text[static_cast<std::size_t>(p - 1)]))
        ++p;
    return p;
}

bool IsNumber(std::string_view text)
{
    if (!text.empty() && text[0] == '$')
        return IsIntegerText(text);
    if (text.empty())
        return false;
    const long long length = static_cast<long long>(text.size());
    long long p = (text[0] == '+' || text[0] == '-') ? 2 : 1;
    if (CharAt(text, p) != '.') {
        long long next = SkipDigits(text, p);
        if (next == p)
            return false;
        p = next;
        if (p > length)
            return true;
    }
    if (CharAt(text, p) == '.') {
        long long next = SkipDigits(text, p + 1);
        if (next == p + 1)
            return false;
        p = next;
        if (p > length)
            return true;
    }
    char e = CharAt(text, p);
    if (e != 'E' && e != 'e')
        return false;
    ++p;
    if (CharAt(text, p) == '+' || CharAt(text, p) == '-')
        ++p;
    long long next = SkipDigits(text, p);
    return next > p && next > length;
}

bool IsIntegerText(std::string_view text)
{
    long long value = 0;
    return ParseIntegerText(text, value);
}

int IntegerTextValue(std::string_view text)
{
    long long value = 0;
    ParseIntegerText(text, value);
    return static_cast<int>(value);
}

int CountWords(std::string_view text)
{
    int count = 0;
    bool inWord = false;
    for (char c : text) {
        bool separator = IsWordSeparator(c);
        if (!separator && !inWord)
            ++count;
        inWord = !separator;
    }
    return count;
}

long long PosFrom(std::string_view sub, std::string_view text, long long from)
{
    if (from < 1 || from > static_cast<long long>(text.size()) || sub.empty())
        return 0;
    auto found = text.find(sub, static_cast<std::size_t>(from - 1));
    if (found == std::string_view::npos)
        return 0;
    return static_cast<long long>(found) - (from - 1) + 1;
}

long long PosOrDefault(std::string_view sub, std::string_view text, long long defaultValue)
{
    auto found = sub.empty() ? std::string_view::npos : text.find(sub);
    return found == std::string_view::npos ? defaultValue : static_cast<long long>(found) + 1;
}

long long PosOrEnd(std::string_view sub, std::string_view text)
{
    return PosOrDefault(sub, text, static_cast<long long>(text.size()) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText)
{
    std::string result(text);
    if (oldText.empty())
        return result;
    std::size_t pos = result.find(oldText);
    while (pos != std::string::npos) {
        result.replace(pos, oldText.size(), newText);
        pos = result.find(oldText, pos + newText.size());
    }
    return result;
}

std::string LiteralMenuText(std::string_view text) { return ReplaceAll(text, "&", "&&"); }
