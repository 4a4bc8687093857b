#include "components/units/UnitsCodes.h"

#include "components/Exceptions.h"
#include "components/StringUtils.h"

#include <algorithm>
#include <string>
#include <string_view>

const std::array<Real, UnitKindCount> UnitFactors = {
    224.8089237L, 0.2248089237L, 0.1124044745L, 39.37007874L, 0.03937007874L,
    3.280839895L, 5.7101483L,    1.0L,          1.0L,         68.364249L,
};

const std::array<std::array<const char*, UnitKindCount>, 3> UnitNames = {{
    {"lbs", "kips", "tons", "in", "in", "ft", "lb-sec2/in", "sec", "rad", "slug"},
    {"kN", "kN", "kN", "m", "mm", "m", "Mg", "sec", "rad", "Mg"},
    {"F", "F", "F", "L", "L", "L", "M", "T", "L", "F"},
}};

namespace {

// Codes are read by 1-based position; a position past the end reads as NUL.
int ExponentDigit(const std::string& code, const std::string& s, long long position)
{
    char c = CharAt(s, position);
    if (c < '0' || c > '9')
        throw EConvertError("Invalid units code \"" + code + "\": '" + std::string(c ? 1 : 0, c) +
                            "' is not a valid integer value");
    return c - '0';
}

Real IntPower(Real base, int exponent)
{
    Real result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

bool IsForceDigit(char c, UnitsCodeFamily family)
{
    if (family == UnitsCodeFamily::Chart)
        return c >= '0' && c <= '2';
    return c == '0' || c == '1' || c == '2' || c == '4' || c == '5' || c == '6';
}

bool IsLengthDigit(char c, UnitsCodeFamily family)
{
    return c >= '0' && c <= (family == UnitsCodeFamily::Chart ? '2' : '3');
}

int ForceKind(char digit)
{
    switch (digit) {
    case '0':
        return 0;
    case '1':
        return 1;
    case '4':
        return 6;
    case '5':
        return 7;
    case '6':
        return 9;
    default:
        return 2;
    }
}

int LengthKind(char digit)
{
    switch (digit) {
    case '0':
        return 3;
    case '1':
        return 4;
    case '3':
        return 8;
    default:
        return 5;
    }
}

void Erase(std::string& s, std::size_t count)
{
    s.erase(0, std::min(count, s.size()));
}

struct Token {
    const char* text;
    int kind;
};

} // namespace

Real UnitsCodeFactor(const std::string& side, UnitsCodeFamily family)
{
    std::string s = side;
    Real forceFactor = 1;
    if (CharAt(s, 1) == 'F') {
        if (!IsForceDigit(CharAt(s, 2), family))
            s = "F0" + s.substr(1);
        int kind = ForceKind(s[1]);
        int exponent = 1;
        if (CharAt(s, 3) == '^') {
            exponent = ExponentDigit(side, s, 4);
            Erase(s, 5);
        } else {
            Erase(s, 3);
        }
        forceFactor = IntPower(UnitFactors[static_cast<std::size_t>(kind)], exponent);
    }
    Real lengthFactor = 1;
    if (CharAt(s, 1) == 'L') {
        if (!IsLengthDigit(CharAt(s, 2), family))
            s = "L0" + s.substr(1);
        int kind = LengthKind(s[1]);
        int exponent = s.size() >= 3 ? ExponentDigit(side, s, 4) : 1;
        lengthFactor = IntPower(UnitFactors[static_cast<std::size_t>(kind)], exponent);
    }
    return forceFactor * lengthFactor;
}

Real UnitsConversionFactor(int fromSystem, int toSystem, const std::string& code, UnitsCodeFamily family)
{
    bool toSI = fromSystem == UnitSystemUSCS && toSystem == UnitSystemSI;
    bool toUSCS = fromSystem == UnitSystemSI && toSystem == UnitSystemUSCS;
    if (!toSI && !toUSCS)
        return 1;
    std::size_t slash = code.find('/');
    Real numerator = UnitsCodeFactor(code.substr(0, slash), family);
    Real denominator = slash == std::string::npos ? 1 : UnitsCodeFactor(code.substr(slash + 1), family);
    return toUSCS ? numerator / denominator : denominator / numerator;
}

std::string SubstituteUnitNames(const std::string& code, int system, UnitsCodeFamily family)
{
    if (system < UnitSystemUSCS || system > UnitSystemNone)
        throw EListError("Unit system " + std::to_string(system) + " is out of range");
    // Longer tokens first, so "F2" is never read as "F" followed by "2".
    static constexpr Token plainTokens[] = {{"F2", 2}, {"F1", 1}, {"F4", 6}, {"F5", 7}, {"F6", 9},
                                            {"F", 0},  {"L3", 8}, {"L2", 5}, {"L1", 4}, {"L", 3}};
    static constexpr Token chartTokens[] = {{"F2", 2}, {"F1", 1}, {"F", 0}, {"L2", 5}, {"L1", 4}, {"L", 3}};
    const auto& names = UnitNames[static_cast<std::size_t>(system - 1)];
    std::string text = code;
    auto substitute = [&](const auto& tokens) {
        for (const Token& t : tokens)
            text = ReplaceAll(text, t.text, names[static_cast<std::size_t>(t.kind)]);
    };
    if (family == UnitsCodeFamily::Chart)
        substitute(chartTokens);
    else
        substitute(plainTokens);
    return text;
}
