/*
 * Checks the wording of captions that join a quantity's name to its unit, and the order of force
 * and length in moment units.
 */
#include "components/units/CaptionText.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionText, NameAndUnitWithSingleBlanksAndNoDanglingComma)
{
    struct Case {
        const char* name;
        const char* unit;
        const char* caption;
    };
    // With a unit, the trailing comma and blank give way to " (unit)"; without one, a blank
    // replaces the comma, so "k rm, " keeps its six characters.
    const Case cases[] = {
        {"Shear Force, ", "lbs", "Shear Force (lbs)"},
        {"Plas. Mom. Cap.", "kN-m", "Plas. Mom. Cap. (kN-m)"},
        {"k rm, ", "", "k rm  "},
        {"Strain Factor, ", "", "Strain Factor  "},
        {"Load", "", "Load"},
        {"", "in", "(in)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionWithUnit(c.name, c.unit), c.caption) << c.name;
    EXPECT_EQ(WithoutDanglingComma("Depth, ft"), "Depth, ft");
}

TEST(CaptionText, MomentUnitsAreWrittenOneWayInEachSystem)
{
    struct Case {
        const char* text;
        int system;
        const char* written;
    };
    // System 2 puts force first, system 1 length first, but "lbs-in^2" and "lb-sec2/in" stay as
    // they are.
    const Case cases[] = {
        {"m-kN", 2, "kN-m"},           {"m-kN/Rad.", 2, "kN-m/Rad."}, {"mm-kN", 2, "kN-mm"},
        {"kN-m", 2, "kN-m"},           {"kN-m^2", 2, "kN-m^2"},       {"lbs-in/rad", 1, "in-lbs/rad"},
        {"in-lbs", 1, "in-lbs"},       {"kips-ft", 1, "ft-kips"},     {"lbs-in^2", 1, "lbs-in^2"},
        {"lb-sec2/in", 1, "lb-sec2/in"}, {"F-L", 3, "F-L"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MomentUnitAsWritten(c.text, c.system), c.written) << c.text << " in " << c.system;
}

} // namespace
