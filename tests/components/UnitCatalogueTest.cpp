/*
 * Tests the built-in unit catalogue in memory: its contents, conversions, unique names, index
 * handling on removal, and the exceptions raised for bad input. The fixture builds a catalogue and
 * finds categories and units by their captions, so most checks do not depend on positions. A
 * conversion takes the category's entry, reads it in the active unit and expresses it in a target
 * unit through the factors to the base unit, except for temperatures, which go by formulas.
 * Several tests change the catalogue step by step, so the order of their statements matters.
 */
#include "components/Exceptions.h"
#include "components/units/UnitCatalogue.h"
#include "tests/support/ExceptionMessage.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest constructs a new fixture for each TEST_F, so units removed or added in one test are
// still in their built-in state in the next.
class UnitCatalogueTest : public ::testing::Test {
protected:
    std::unique_ptr<TCategories> catalogue = BuildUnitCatalogue();

    TCategory& Category(const std::string& caption)
    {
        for (int i = 0; i < catalogue->CategoriesCount(); ++i)
            if (catalogue->GetCategories(i).Caption() == caption)
                return catalogue->GetCategories(i);
        // Throwing ends the test at once, since there is no category to return a reference to.
        throw std::logic_error("no category " + caption);
    }
    static int IndexOf(const TCategory& category, const std::string& symbol)
    {
        for (int i = 0; i < category.UnitsCount(); ++i)
            if (category.GetUnit(i).Caption() == symbol)
                return i;
        // Callers hand this result straight to GetUnit or Convert, so the symbol has to exist
        // unless -1 is the expected answer.
        return -1;
    }
    // NumEntry in unit `from` expressed in unit `to`.
    Real Convert(const std::string& caption, Real value, const std::string& from, const std::string& to)
    {
        TCategory& category = Category(caption);
        category.SetNumEntry(value);
        // The entry and the active unit stay changed in the category after the call. An unknown
        // symbol is reported here but does not stop the conversion, which then runs from the unit
        // that was active before.
        EXPECT_TRUE(category.SetActiveUnit(from));
        return category.Convert(IndexOf(category, to));
    }
};

} // namespace

TEST_F(UnitCatalogueTest, BuiltInCategoriesAndFactors)
{
    // An assertion that stops the test, because the loop below reads six categories by index.
    ASSERT_EQ(catalogue->CategoriesCount(), 6);
    const char* captions[] = {"Length", "Time", "Force", "Temperature", "Angle", "Computer Bits"};
    const int counts[] = {12, 13, 11, 4, 7, 10};
    // The base unit need not be the first one: Length starts with "mm", which is active, but its
    // factors are relative to "m".
    const char* bases[] = {"m", "s", "N", "C", "deg", "B"};
    const char* firsts[] = {"mm", "ns", "N", "C", "rad", "b"};
    for (int c = 0; c < 6; ++c) {
        const TCategory& category = catalogue->GetCategories(c);
        EXPECT_EQ(category.Caption(), captions[c]);
        EXPECT_EQ(category.UnitsCount(), counts[c]) << captions[c];
        EXPECT_EQ(category.GetUnit(category.BaseUnit()).Caption(), bases[c]);
        EXPECT_EQ(category.GetUnit(category.BaseUnit()).Conversion(), 1);
        EXPECT_EQ(category.GetUnit(category.ActiveUnit()).Caption(), firsts[c]);
        EXPECT_EQ(category.SelectedUnit(), 0);
        EXPECT_EQ(category.NumEntry(), 1);
        EXPECT_TRUE(category.UserCreated());
    }
    struct Factor {
        const char* category;
        const char* unit;
        Real value;
    };
    // Each value is the size of one unit in the category's base unit. For example, "Tb" is 2^40
    // bits, and divided by 8 that is 2^37 = 137438953472 bytes.
    const Factor factors[] = {{"Length", "in", 0.0254L},      {"Length", "au", 1.4959789e11L},
                              {"Time", "ns", 1e-9L},          {"Time", "eon", 3.15576e16L},
                              {"Angle", "rad", 57.29577951308232L}, {"Angle", "sec", 1.0L / 3600},
                              {"Angle", "gr", 0.9L},          {"Angle", "rev", 360},
                              {"Computer Bits", "b", 0.125L}, {"Computer Bits", "Tb", 137438953472.0L},
                              {"Force", "kip", 4448.26725936677855L}};
    for (const Factor& f : factors) {
        const TCategory& category = Category(f.category);
        Real actual = category.GetUnit(IndexOf(category, f.unit)).Conversion();
        // Comparing the ratio with 1 makes the tolerance relative, so the same limit serves 1e-9
        // and 3e16.
        EXPECT_NEAR(static_cast<double>(actual / f.value), 1.0, 1e-15) << f.unit;
    }
    // Every built-in unit counts as user-created, so the catalogue always reports a change.
    EXPECT_TRUE(catalogue->Modified());
}

TEST_F(UnitCatalogueTest, TimeBaseAfterThePlaceholderIsRemoved)
{
    const TCategory& time = Category("Time");
    // The base is held as an index, so it has to name "s" in the finished list; one position off
    // would make a neighbouring unit the base.
    EXPECT_EQ(time.BaseUnit(), 2);
    EXPECT_EQ(time.GetUnit(time.ActiveUnit()).Caption(), "ns");
    EXPECT_EQ(IndexOf(time, "PH s"), -1);
    EXPECT_EQ(IndexOf(Category("Angle"), "PH rev"), -1);
}

TEST_F(UnitCatalogueTest, Conversions)
{
    // Temperature scales differ by an offset as well as a factor: 100 C is 100 * 1.8 + 32 = 212 F,
    // which no single factor can give.
    EXPECT_NEAR(static_cast<double>(Convert("Temperature", 100, "C", "F")), 212, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Temperature", 0, "K", "F")), -459.67, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Temperature", 212, "F", "C")), 100, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Temperature", 491.67L, "R", "K")), 273.15, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Temperature", 10, "K", "R")), 18, 1e-12);
    EXPECT_NEAR(static_cast<double>(Convert("Length", 1, "ft", "in")), 12, 1e-15);
    EXPECT_NEAR(static_cast<double>(Convert("Angle", 90, "deg", "quad")), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(Convert("Computer Bits", 1, "KB", "b")), 8192, 1e-9);
    TCategory& length = Category("Length");
    length.SetNumEntry(2);
    length.SetActiveUnit("km");
    ASSERT_TRUE(length.SetSelectedUnit("m"));
    EXPECT_NEAR(static_cast<double>(length.ConvertToSelected()), 2000, 1e-9);
    // An unknown symbol returns false and leaves the earlier selection "m" in place.
    EXPECT_FALSE(length.SetSelectedUnit("parsec"));
    EXPECT_EQ(length.GetUnit(length.SelectedUnit()).Caption(), "m");
    // A temperature unit the formula table does not know converts to 1, as the table says.
    TCategory& temperature = Category("Temperature");
    temperature.AddUnit("X", "unknown", 1);
    EXPECT_EQ(Convert("Temperature", 50, "C", "X"), 1);
}

TEST_F(UnitCatalogueTest, NamesAreUnique)
{
    EXPECT_EQ(MessageOf<eNameError>([&] { Category("Length").AddUnit("m", "meters again", 1); }),
              "m already exists. A unit's symbol must be unique.");
    EXPECT_EQ(MessageOf<eNameError>([&] { catalogue->AddCategory("Force"); }), "Force already exists.");
    // The count is still 12, so the refused unit was not left in the list.
    EXPECT_EQ(Category("Length").UnitsCount(), 12);
}

TEST_F(UnitCatalogueTest, RemovingUnitsKeepsIndexesOnTheirUnits)
{
    TCategory& length = Category("Length");
    // Factors by their old positions; after unit 2 is removed, the unit now at 2 must carry the
    // old factor 3, not one rescaled for the lost base.
    std::vector<Real> before;
    for (int i = 0; i < length.UnitsCount(); ++i)
        before.push_back(length.GetUnit(i).Conversion());
    length.RemoveUnit(2); // the base unit "m"
    EXPECT_EQ(length.BaseUnit(), -1);
    EXPECT_EQ(length.GetUnit(2).Caption(), "km");
    EXPECT_EQ(length.GetUnit(2).Conversion(), before[3]);

    ASSERT_TRUE(length.SetActiveUnit("ft"));
    ASSERT_TRUE(length.SetSelectedUnit("au"));
    // Removing "mm" moves the later units down by one, so the active index has to go down with
    // them to stay on "ft".
    length.RemoveUnit(0);
    EXPECT_EQ(length.GetUnit(length.ActiveUnit()).Caption(), "ft");
    // Removing the selected unit at the end of the list moves the selection to the new last unit.
    length.RemoveUnit(length.SelectedUnit());
    EXPECT_EQ(length.GetUnit(length.SelectedUnit()).Caption(), "league");
    EXPECT_THROW(length.RemoveUnit(99), EListError);

    // A new base rescales the other factors even though no base was set: "ft" becomes 0.3048 /
    // 0.0254 = 12.
    length.SetBaseUnit(IndexOf(length, "in"));
    EXPECT_EQ(length.GetUnit(IndexOf(length, "in")).Conversion(), 1);
    EXPECT_NEAR(static_cast<double>(length.GetUnit(IndexOf(length, "ft")).Conversion()), 12, 1e-15);

    length.ClearUserUnits();
    EXPECT_EQ(length.UnitsCount(), 0);
    EXPECT_EQ(length.VisibleUnitsCount(), 0);
}

TEST_F(UnitCatalogueTest, CategoriesListAndLookups)
{
    // The result is the index of the category that holds the symbol, here Force at 2, or -1 if
    // none does.
    EXPECT_EQ(catalogue->InCategory("kip"), 2);
    EXPECT_EQ(catalogue->InCategory("s"), 1);
    EXPECT_EQ(catalogue->InCategory("furlong"), -1);
    EXPECT_EQ(MessageOf<EListError>([&] { catalogue->GetCategories(6); }), "6 Out of Range 0-6");
    EXPECT_EQ(MessageOf<EListError>([&] { catalogue->GetCategories(-1); }), "-1 Out of Range 0-6");
    TCategory& money = catalogue->AddCategory("Money");
    money.AddUnit("EUR", "euros", 5); // the first unit becomes the base, with factor 1
    EXPECT_EQ(money.BaseUnit(), 0);
    EXPECT_EQ(money.GetUnit(0).Conversion(), 1);
    money.AddUnit("ct", "cents", 0.01L);
    money.GetUnit(1).SetHidden(true);
    EXPECT_EQ(money.VisibleUnitsCount(), 1);
    catalogue->RemoveCategory(0);
    EXPECT_EQ(catalogue->GetCategories(0).Caption(), "Time");
    // The built-in categories count as user-created too, so this empties the catalogue, and with
    // nothing left Modified turns false.
    catalogue->ClearUserCategories();
    EXPECT_EQ(catalogue->CategoriesCount(), 0);
    EXPECT_FALSE(catalogue->Modified());
}

TEST_F(UnitCatalogueTest, FaultsRaiseInsteadOfGivingInfinity)
{
    TCategory& money = catalogue->AddCategory("Money");
    money.AddUnit("a", "a", 1);
    money.AddUnit("zero", "zero", 0);
    money.SetActiveUnit("a");
    // The target's factor is the divisor, so a unit with factor 0 can be added but not converted
    // to, nor made the base.
    EXPECT_THROW(money.Convert(1), EZeroDivide);
    EXPECT_THROW(money.SetBaseUnit(1), EZeroDivide);
    money.AddUnit("huge", "huge", 1e4000L);
    // 1e4000 fits an extended-precision long double, but entry times factor would be 1e8000,
    // beyond its range.
    money.SetNumEntry(1e4000L);
    money.SetActiveUnit("huge");
    EXPECT_THROW(money.Convert(0), EOverflow);
}
