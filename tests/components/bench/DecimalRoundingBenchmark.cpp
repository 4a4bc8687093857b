#include "components/numbers/DecimalRounding.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// The rounding of reals to their decimal digits, by the program (RoundToDecimalDigits, and the library where it
// declines) and by the C++ library's conversion (std::to_chars) and the C library's (snprintf "%.*Le"), on the
// kinds of values that take each of the program's roads: the three in turn, round after round in one run, so
// that the load of the machine falls on all alike. Prints the median time per value of each.
// Run by hand: bench_decimal_rounding [rounds]

namespace {

using Clock = std::chrono::steady_clock;

Real RandomSignificand(std::mt19937_64& random) { return static_cast<Real>(random() | (std::uint64_t(1) << 63)) * 0x1p-64L; }

// Results of a run: most between 1e-5 and 1e5, a tail down to 1e-100 and stiffnesses up to 1e15.
std::vector<Real> ResultLike(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Real> values(1 << 14);
    for (Real& v : values) {
        const double kind = unit(random);
        const double decade = kind < 0.7 ? -5 + 10 * unit(random) : kind < 0.9 ? -20 + 35 * unit(random) : -100 + 80 * unit(random);
        v = RandomSignificand(random) * std::pow(10.0L, static_cast<Real>(std::floor(decade) + 1));
    }
    return values;
}

// Integers ending in a 5 after `precision` digits, exact halves at the last digit: the quick road declines them
// and the exact one decides.
std::vector<Real> Halves(std::mt19937_64& random, int precision)
{
    std::vector<Real> values(1 << 12);
    const auto low = static_cast<std::uint64_t>(std::pow(10.0L, precision - 1));
    for (Real& v : values)
        v = static_cast<Real>(10 * (low + random() % (9 * low)) + 5);
    return values;
}

// Below the table of powers of ten, from 1e-432 to 1e-391.
std::vector<Real> FarSmall(std::mt19937_64& random)
{
    std::vector<Real> values(1 << 12);
    for (Real& v : values)
        v = RandomSignificand(random) * std::pow(10.0L, -static_cast<Real>(392 + random() % 40));
    return values;
}

std::vector<Real> Subnormals(std::mt19937_64& random)
{
    std::vector<Real> values(1 << 12);
    for (Real& v : values)
        v = std::numeric_limits<Real>::min() * RandomSignificand(random) * 0.5L;
    return values;
}

volatile std::uint64_t sink = 0;

// The time per value of `round` (value, precision) over the values, its results summed so that none is left out.
template <class Round>
double NanosecondsPerValue(const std::vector<Real>& values, int precision, Round round)
{
    const auto start = Clock::now();
    std::uint64_t sum = 0;
    for (const Real v : values)
        sum += round(v, precision);
    sink = sink + sum;
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(values.size());
}

std::uint64_t ToChars(Real v, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, precision - 1);
    return static_cast<std::uint64_t>(result.ptr - buffer) + static_cast<unsigned char>(buffer[precision]);
}

std::uint64_t Printf(Real v, int precision)
{
    char buffer[64];
    return static_cast<std::uint64_t>(std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1, v)) +
           static_cast<unsigned char>(buffer[precision]);
}

// The program's digits: its integers, and the library's conversion for what they decline, as the writers take it.
std::uint64_t Program(Real v, int precision)
{
    std::uint64_t digits = 0;
    int exponent = 0;
    if (RoundToDecimalDigits(v, precision, digits, exponent))
        return digits + static_cast<std::uint64_t>(exponent);
    return ToChars(v, precision);
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::mt19937_64 random(20261225);
    const struct {
        const char* name;
        std::vector<Real> values;
        int precision;
    } sets[] = {
        {"results at 12 digits (quick road)", ResultLike(random), 12},
        {"results at 5 digits (quick road)", ResultLike(random), 5},
        {"exact halves at 5 digits (exact road)", Halves(random, 5), 5},
        {"exact halves at 12 digits (exact road)", Halves(random, 12), 12},
        {"1e-432 to 1e-391 at 12 digits (library)", FarSmall(random), 12},
        {"subnormals at 12 digits (library)", Subnormals(random), 12},
    };
    std::printf("%-48s %12s %12s %12s  (ns per value, median of %d alternating rounds)\n", "values", "program",
                "to_chars", "printf", rounds);
    for (const auto& set : sets) {
        std::vector<double> program, toChars, printf;
        for (int round = 0; round < rounds; ++round) {
            program.push_back(NanosecondsPerValue(set.values, set.precision, Program));
            toChars.push_back(NanosecondsPerValue(set.values, set.precision, ToChars));
            printf.push_back(NanosecondsPerValue(set.values, set.precision, Printf));
        }
        std::printf("%-48s %12.1f %12.1f %12.1f\n", set.name, Median(program), Median(toChars), Median(printf));
    }
    return 0;
}
