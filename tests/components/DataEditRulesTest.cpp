#include "components/DataEditRules.h"

#include "components/Exceptions.h"
#include "platform/DecimalSeparator.h"
#include "tests/components/DataEditSeparatorScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DataEditRulesTest : public ::testing::Test {
private:
    UserSeparatorScope period_{'.'};
};

TEST_F(DataEditRulesTest, StartsAtZeroWithTheWideDefaultRange)
{
    DataEditRules box;
    EXPECT_EQ(box.Text(), "0");
    EXPECT_EQ(box.MinVal(), -1.18973149535723176e100L);
    EXPECT_EQ(box.MaxVal(), 1.18973149535723176e100L);
    EXPECT_EQ(box.Units(), 1);
    EXPECT_FALSE(box.IntegerOnly());
    EXPECT_FALSE(box.OK());
}

struct ValidationCase {
    const char* typed;
    Real minVal;
    Real maxVal;
    bool integerOnly;
    bool ok;
    const char* textAfter;
    const char* message;
};

TEST_F(DataEditRulesTest, ValidationOfTypedEntries)
{
    const ValidationCase cases[] = {
        {"2*3", 1, 20, false, true, "6", ""},
        {"12*2.54", -100, 100, false, true, "30.48", ""},
        {"1", 1, 20, false, true, "1", ""},
        {"20", 1, 20, false, true, "20", ""},
        {"25", 1, 20, false, false, "20", "Entry must be less than or equal to 20"},
        {"0-3", 1, 20, false, false, "1", "Entry must be greater than or equal to 1"},
        {"0.5", 0.75L, 2.5L, false, false, "0.75", "Entry must be greater than or equal to 0.75"},
        {"2.5", 0, 10, true, false, "2.5", "Entry must be an integer."},
        {"abc", 0, 10, true, false, "abc", "Entry must be a valid integer."},
        {"abc", 0, 10, false, false, "abc", "Entry could not be evaluated:\rinvalid character(s) in expression"},
        {"", 0, 10, false, false, "", "Entry could not be evaluated:\rentry cannot be blank"},
        {"4/2", 0, 10, true, true, "2", ""},
        {" 15 ", 0, 100, true, true, "15", ""},
        {"1 5", 0, 100, true, false, "1 5", "Entry must be a valid integer."},
        {"12 5", 0, 1000, false, false, "12 5", "Entry could not be evaluated:\rinvalid expression"},
    };
    for (const ValidationCase& c : cases) {
        DataEditRules box;
        box.Configure(c.minVal, c.maxVal, c.integerOnly, c.minVal);
        box.SetText(c.typed);
        DataEditRules::Validation v = box.Validate();
        EXPECT_EQ(v.ok, c.ok) << c.typed;
        EXPECT_EQ(box.OK(), c.ok) << c.typed;
        EXPECT_EQ(box.Text(), c.textAfter) << c.typed;
        EXPECT_EQ(v.message, c.message) << c.typed;
    }
}

TEST_F(DataEditRulesTest, FloatingPointErrorsPassThroughAndLeaveOkFalse)
{
    DataEditRules box;
    box.SetText("5");
    ASSERT_TRUE(box.Validate().ok);
    box.SetText("1/0");
    EXPECT_THROW(box.Validate(), EZeroDivide);
    EXPECT_FALSE(box.OK());
    EXPECT_EQ(box.Text(), "1/0");
}

TEST_F(DataEditRulesTest, SettersClampAgainstEachOther)
{
    DataEditRules box;
    box.SetMaxVal(20);
    box.SetNumber(50);
    EXPECT_EQ(box.Text(), "20");

    box.SetNumber(3);
    box.SetMinVal(5);
    EXPECT_EQ(box.Text(), "5");
    box.SetMaxVal(2);
    EXPECT_EQ(box.MaxVal(), 5);

    DataEditRules wide;
    wide.SetMaxVal(1e10L);
    wide.SetNumber(1e10L);
    wide.SetIntegerOnly(true);
    EXPECT_EQ(wide.MaxVal(), 2147483647);
    EXPECT_EQ(wide.MinVal(), -2147483648.0L);
    EXPECT_EQ(wide.Text(), "2147483647");

    // Configuration stores its values without clamping them against the previous range.
    DataEditRules configured;
    configured.SetMaxVal(1);
    configured.Configure(100, 200, false, 150);
    EXPECT_EQ(configured.MinVal(), 100);
    EXPECT_EQ(configured.MaxVal(), 200);
    EXPECT_EQ(configured.Text(), "150");

    // The setters read the value, so an invalid text raises.
    DataEditRules invalid;
    invalid.SetText("abc");
    EXPECT_THROW(invalid.SetMinVal(1), EAssignError);
}

TEST_F(DataEditRulesTest, TextChangesAreReported)
{
    DataEditRules box;
    int changes = 0;
    box.onTextChanged = [&] { ++changes; };
    box.SetNumber(4);
    box.SetText("2*3");
    box.Validate();
    EXPECT_EQ(changes, 2);
}

struct LabelCase {
    const char* units;
    int system;
    const char* expected;
};

TEST_F(DataEditRulesTest, LabelShowsTheUnitOfTheActiveSystem)
{
    const LabelCase cases[] = {
        {"F/L^2", 1, "Load (lbs/in^2)"},     {"F/L^2", 2, "Load (kN/m^2)"},     {"F/L^2", 3, "Load (F/L^2)"},
        {"F-L/rad", 1, "Load (in-lbs/rad)"}, {"F-L/rad", 2, "Load (kN-m/rad)"}, {"L1^4", 1, "Load (in^4)"},
        {"L1^4", 2, "Load (mm^4)"},          {"L2", 1, "Load (ft)"},            {"L2", 2, "Load (m)"},
        {"L-F", 1, "Load (in-lbs)"},         {"F", 3, "Load (F)"},              {"in", 2, "Load (in)"},
        {"", 1, "Load"},                     {"F1/L2", 2, "Load (kN/m)"},       {"F4", 1, "Load (lb-sec2/in)"},
        {"L-F", 2, "Load (kN-m)"},
    };
    for (const LabelCase& c : cases) {
        DataEditRules box;
        box.SetCaption("Load");
        box.SetUnitsString(c.units);
        box.SetUnits(c.system);
        EXPECT_EQ(box.LabelText(), c.expected) << c.units << " in " << c.system;
    }
    // A caption written to be followed by its unit keeps single blanks and no comma before it.
    DataEditRules shear;
    shear.SetCaption("Shear Force, ");
    shear.SetUnitsString("F");
    EXPECT_EQ(shear.LabelText(), "Shear Force (lbs)");
    // Only the first force kind found is replaced, unlike the captions of table columns.
    DataEditRules mixed;
    mixed.SetUnitsString("F1-F");
    EXPECT_EQ(mixed.ExpandUnitsString(), "kips-F");

    DataEditRules clamped;
    clamped.SetUnits(0);
    EXPECT_EQ(clamped.Units(), 1);
    clamped.SetUnits(7);
    EXPECT_EQ(clamped.Units(), 3);
}

TEST_F(DataEditRulesTest, ValuesShowTheirDigitsAndAnUntouchedBoxGivesBackItsExactValue)
{
    struct Case {
        Real value;
        const char* shown;
    };
    const Case cases[] = {
        {static_cast<double>(12.7), "12.7"},          // a wall thickness read from a file
        {static_cast<Real>(36) * 25.4L, "914.4"},      // a diameter converted to millimetres
        {1.0L / 3, "0.33333333333333"},                // no short form: EntryDigits digits
        {-2.5e-7L, "-2.5E-7"},
        // Taken to SI and back: the force factors are not exact inverses, the text must not show it.
        {60000 * 0.004448222L * 224.80892365534L, "60000"},
        {99999.9L * 0.004448222L * 224.80892365534L, "99999.9"},
        {29000000 * 0.004448222L * 224.80892365534L, "29000000"},
        {-1.5e-3L * 0.004448222L * 224.80892365534L, "-0.0015"},
    };
    for (const Case& c : cases) {
        DataEditRules rules;
        rules.SetNumber(c.value);
        EXPECT_EQ(rules.Text(), c.shown);
        EXPECT_EQ(rules.Number(), c.value) << c.shown;
        // Left without typing: the check keeps the exact value behind the text.
        ASSERT_TRUE(rules.Validate().ok);
        EXPECT_EQ(rules.Number(), c.value) << c.shown;
    }
    // Typed text is the user's value.
    DataEditRules typed;
    typed.SetNumber(1.0L / 3);
    typed.SetText("0.3333");
    EXPECT_EQ(typed.Number(), 0.3333L);
    typed.SetText("0.33333333333333");
    EXPECT_EQ(typed.Number(), 1.0L / 3);
}

TEST_F(DataEditRulesTest, EntryNumberTextsAndKeys)
{
    EXPECT_EQ(FormatEntryNumber(false, 0.5L), "0.5");
    EXPECT_EQ(FormatEntryNumber(true, 255), "$00FF");
    EXPECT_EQ(FormatEntryNumber(true, 2.5L), "$0002");
    EXPECT_EQ(FormatEntryNumber(true, 0x12345), "$12345");
    EXPECT_EQ(FormatEntryNumber(true, -1), "$FFFFFFFFFFFFFFFF");
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatEntryNumber(false, 0.5L), "0,5");
    EXPECT_THROW(CheckIntegerEntry(2.5L), EIntError);
    EXPECT_NO_THROW(CheckIntegerEntry(-3));

    EXPECT_TRUE(DataEditRules::ExtendsSelection('*', 2, 2));
    EXPECT_TRUE(DataEditRules::ExtendsSelection('!', 1, 1));
    EXPECT_FALSE(DataEditRules::ExtendsSelection('*', 1, 2));
    EXPECT_FALSE(DataEditRules::ExtendsSelection('5', 2, 2));
}

} // namespace
