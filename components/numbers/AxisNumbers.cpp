/*
 * Chooses one notation and digit count for a whole set of ticks, then writes each tick with it.
 * The smallest gap between neighbours gives the decimals needed, and these, with the largest
 * magnitude, decide between fixed and exponent form. The digit count is then tried out by writing
 * the ticks with FormatAxisNumber itself, so the comparison sees the same rounding as the final
 * texts.
 */
#include "components/numbers/AxisNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int MostDigits = 15;
// Fixed numbers end at six decimals: a finer step is written in powers of ten.
constexpr int MostFixedDecimals = 6;

// Decimals that show `step` exactly to one part in a million of itself.
int StepDecimals(double step)
{
    // Written as a negation so that NaN is turned away too.
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    int decimals = 0;
    double scaled = step;
    // The tolerance grows with the scaled value, absorbing binary noise in steps such as 0.1. A
    // step of 0.25 goes through 2.5 to 25 and needs 2 decimals.
    while (decimals < MostDigits && std::fabs(scaled - std::round(scaled)) > 1e-6 * scaled) {
        scaled *= 10;
        ++decimals;
    }
    return decimals;
}

double SmallestStep(std::span<const double> ticks)
{
    double step = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double d = std::fabs(ticks[i] - ticks[i - 1]);
        // Repeated ticks have a gap of zero and are passed over, so 0 is returned only when no two
        // neighbours differ measurably.
        if (d > 0 && (step == 0 || d < step))
            step = d;
    }
    return step;
}

std::string Grouped(const std::string& digits, char group)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts from the right: "1234567" gets a separator before its digits 2 and 5.
        if (i > 0 && (n - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

} // namespace

int DigitsTellingApart(std::span<const double> values, int preferred,
                       const std::function<std::string(double, int)>& write)
{
    for (int digits = std::clamp(preferred, 0, MostDigits); digits < MostDigits; ++digits) {
        bool apart = true;
        for (std::size_t i = 1; i < values.size() && apart; ++i)
            apart = values[i] == values[i - 1] || write(values[i], digits) != write(values[i - 1], digits);
        if (apart)
            return digits;
    }
    return MostDigits;
}

AxisNumberFormat ChooseAxisNumberFormat(std::span<const double> ticks, int minDecimals, int maxDecimals)
{
    double largest = 0;
    for (double v : ticks)
        if (std::isfinite(v))
            largest = std::max(largest, std::fabs(v));
    const double step = SmallestStep(ticks);
    const int needed = StepDecimals(step);
    if ((step > 0 && needed > MostFixedDecimals) || largest >= 1e16) {
        AxisNumberFormat format{true, 0};
        // Ticks 1.1e-7 and 1.2e-7 both read "1E-7" without decimals, so the search settles on 1.
        format.Digits = DigitsTellingApart(ticks, 0, [](double v, int digits) {
            return FormatAxisNumber(v, {true, digits});
        });
        return format;
    }
    // With minDecimals at zero or more, the last max keeps the bounds in order even when
    // maxDecimals is smaller, as std::clamp requires.
    const int preferred = std::clamp(needed, std::max(0, minDecimals), std::max(minDecimals, maxDecimals));
    AxisNumberFormat format{false, 0};
    format.Digits = DigitsTellingApart(ticks, preferred, [](double v, int digits) {
        return FormatAxisNumber(v, {false, digits});
    });
    return format;
}

std::string FormatAxisNumber(double value, const AxisNumberFormat& format, char separator, char group)
{
    if (!std::isfinite(value))
        return "";
    const int digits = std::clamp(format.Digits, 0, MostDigits);
    // Enough for the largest double in fixed form: 309 whole digits, a sign, a point and 15
    // decimals.
    char text[400];
    if (format.Exponent) {
        if (value == 0)
            return "0";
        std::snprintf(text, sizeof text, "%.*E", digits, value);
        std::string s = text;
        const std::size_t e = s.find('E');
        std::string mantissa = s.substr(0, e);
        // Going through an integer drops the plus sign and padding zeros: "2.5E-06" becomes
        // "2.5E-6".
        const int exponent = std::stoi(s.substr(e + 1));
        if (const std::size_t point = mantissa.find('.'); point != std::string::npos)
            mantissa[point] = separator;
        return mantissa + "E" + std::to_string(exponent);
    }
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    std::string s = text;
    const bool negative = s.front() == '-';
    if (negative)
        s.erase(0, 1);
    const std::size_t point = s.find('.');
    std::string whole = s.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : s.substr(point + 1);
    // Judged on the written digits, so -0.04 at one decimal becomes "0.0", not "-0.0".
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    // The sign is already off, so it cannot be counted as a digit.
    if (group != '\0')
        whole = Grouped(whole, group);
    std::string out = (negative && !zero ? "-" : "") + whole;
    if (!fraction.empty())
        out += separator + fraction;
    return out;
}

std::vector<std::string> AxisNumberTexts(std::span<const double> ticks, int minDecimals, int maxDecimals, char separator,
                                         char group)
{
    const AxisNumberFormat format = ChooseAxisNumberFormat(ticks, minDecimals, maxDecimals);
    std::vector<std::string> texts;
    // A tick that is not finite still adds an empty text, keeping texts and ticks at matching
    // indices.
    for (double v : ticks)
        texts.push_back(FormatAxisNumber(v, format, separator, group));
    return texts;
}
