/*
 * Tests unit codes such as "F/L^2", in which force and length tokens with optional exponents stand
 * on either side of a slash. One function gives the factor between two of the three unit systems,
 * another the factor of a single side, and a third replaces the tokens by unit names. The Chart
 * family reads some tokens differently from the default one.
 */
#include "components/units/UnitsCodes.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectRelative(Real actual, Real expected, Real tolerance, const char* what)
{
    // The tolerance scales with the expected value, so small and large factors are held to the
    // same number of digits.
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
        << what << ": " << static_cast<double>(actual) << " vs " << static_cast<double>(expected);
}

struct FactorCase {
    int from;
    int to;
    const char* code;
    Real expected;
};

TEST(UnitsCodes, ConversionFactorsBetweenSystems)
{
    // For "F/L^2" from system 1 to 2, force gives 1 / 224.8089237 and length 39.37007874^2,
    // together about 6.894757. Codes without a force or length token give 1.
    const FactorCase cases[] = {
        {1, 2, "F/L^2", 6.89475788809L},
        {1, 2, "F/L2^3", 0.157087477400L},
        {1, 2, "F-L", 0.000112984838778L},
        {1, 2, "L2", 0.3048000000012L},
        {1, 2, "L1^2", 645.160000005L},
        {2, 1, "L2", 3.280839895L},
        {2, 1, "F", 224.8089237L},
        {1, 2, "F1", 1 / 0.2248089237L},
        {1, 2, "F2/L2^2", 3.280839895L * 3.280839895L / 0.1124044745L},
        {1, 2, "DEG.", 1},
        {1, 2, "%", 1},
        {1, 2, "", 1},
        {1, 2, "RAD/L", 39.37007874L},
        {2, 1, "F4", 5.7101483L},
        {2, 1, "F6", 68.364249L},
        {2, 1, "F5/L3", 1},
        {1, 3, "F/L^2", 1},
        {3, 2, "F/L^2", 1},
        {3, 1, "L", 1},
        {2, 2, "F/L^2", 1},
        {1, 1, "L2", 1},
    };
    for (const FactorCase& c : cases)
        ExpectRelative(UnitsConversionFactor(c.from, c.to, c.code), c.expected, 1e-12L, c.code);
    // There and back must cancel almost to the last bit of a long double, far closer than the
    // 1e-12 above, so both directions have to use the same stored factors.
    for (const char* code : {"F/L^2", "F/L2^3", "F-L^2", "L1^2", "RAD/L"})
        ExpectRelative(UnitsConversionFactor(1, 2, code) * UnitsConversionFactor(2, 1, code), 1, 1e-18L, code);
}

TEST(UnitsCodes, SidesReadTokensAndExponents)
{
    EXPECT_EQ(UnitsCodeFactor("F"), UnitFactors[0]);
    EXPECT_EQ(UnitsCodeFactor("F^2"), UnitFactors[0] * UnitFactors[0]);
    EXPECT_EQ(UnitsCodeFactor("F1-L2^2"), UnitFactors[1] * UnitFactors[5] * UnitFactors[5]);
    EXPECT_EQ(UnitsCodeFactor("L^3"), UnitFactors[3] * UnitFactors[3] * UnitFactors[3]);
    EXPECT_EQ(UnitsCodeFactor("L^0"), 1);
    EXPECT_EQ(UnitsCodeFactor("F4"), UnitFactors[6]);
    // The chart tables know no F4: it reads as F0 followed by "4".
    EXPECT_EQ(UnitsCodeFactor("F4", UnitsCodeFamily::Chart), 224.8089237L);
    EXPECT_THROW(UnitsCodeFactor("L3", UnitsCodeFamily::Chart), EConvertError);
    EXPECT_EQ(UnitsCodeFactor("L3"), 1);
    // A caret needs a number after it; a missing or non-numeric exponent is refused instead of
    // being read as 1.
    EXPECT_THROW(UnitsCodeFactor("L2^"), EConvertError);
    EXPECT_THROW(UnitsCodeFactor("F^x"), EConvertError);
}

struct CaptionCase {
    const char* code;
    int system;
    const char* expected;
};

TEST(UnitsCodes, CaptionsInEachSystem)
{
    // Exponents, separators and other text such as "DEG." pass through unchanged. System 3 has
    // general names, so "F2/L2^2" loses its token digits and becomes "F/L^2".
    const CaptionCase cases[] = {
        {"F/L2^3", 1, "lbs/ft^3"}, {"F/L2^3", 2, "kN/m^3"}, {"F-L", 1, "lbs-in"},  {"F-L", 2, "kN-m"},
        {"L1^2", 2, "mm^2"},       {"L1^2", 1, "in^2"},     {"DEG.", 1, "DEG."},   {"F/L^3", 2, "kN/m^3"},
        {"F-L^2", 1, "lbs-in^2"},  {"F/L^2", 3, "F/L^2"},   {"F2/L2^2", 3, "F/L^2"}, {"F2/L2^2", 1, "tons/ft^2"},
        {"F1", 1, "kips"},         {"RAD/L", 2, "RAD/m"},   {"%", 2, "%"},         {"", 1, ""},
        {"F4", 1, "lb-sec2/in"},   {"F5", 3, "T"},          {"F6", 2, "Mg"},       {"L3", 1, "rad"},
    };
    for (const CaptionCase& c : cases)
        EXPECT_EQ(SubstituteUnitNames(c.code, c.system), c.expected) << c.code << " in " << c.system;
    EXPECT_EQ(SubstituteUnitNames("F4", 1, UnitsCodeFamily::Chart), "lbs4");
    EXPECT_EQ(SubstituteUnitNames("F/L2^3", 2, UnitsCodeFamily::Chart), "kN/m^3");
    // Systems run from 1 to 3; the numbers just outside are refused.
    EXPECT_THROW(SubstituteUnitNames("F", 0), EListError);
    EXPECT_THROW(SubstituteUnitNames("F", 4), EListError);
}

} // namespace
