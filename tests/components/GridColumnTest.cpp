/*
 * Checks how grid columns store, convert and refuse cell values, and how a write to one cell
 * reaches others. Access goes through the table or through the TData of a cell, and faults are
 * recognised by exception type and exact message, usually followed by a look at the cell to prove
 * that the old value stayed. One fixture holds a column of each kind, and another holds soil
 * layers whose tops and bottoms are linked. The later tests switch units and work on groups of
 * rows.
 */
#include "GridTestSupport.h"

#include "components/Exceptions.h"
#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridStringColumn.h"
#include "components/grid/GridTableColumn.h"
#include "components/grid/GridTableContext.h"
#include "platform/DecimalSeparator.h"
#include "tests/support/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A table with one column of each kind (enum, int, float, nested table, string) and one row.
class AllKindsTable : public ::testing::Test {
protected:
    // The order of the columns is the index the tests use: 0 enum, 1 int, 2 float, 3 nested table,
    // 4 string. A column added in between would shift them all.
    void SetUp() override
    {
        auto& names = table.Add<TEnumColumn>();
        names.SetNames({"One", "Two"});
        table.Add<TIntColumn>();
        table.Add<TFloatColumn>();
        table.Add<TTableColumn>();
        table.Add<TStringColumn>();
        table.SetRowCount(1);
    }
    GridTableContext context;
    TGridTable table{context, GridFamily::Plain};
};

TEST_F(AllKindsTable, TypedAccessMatrix)
{
    using Access = std::function<void(TData&)>;
    // Typed access never converts between kinds: Int on a float cell raises, and so does Float on
    // an int cell. Only the text access works on all five, and it writes "1" because the enum, int
    // and float columns can all read that.
    const struct {
        const char* name;
        Access access;
        bool allowed[5]; // enum, int, float, table, string
    } operations[] = {
        {"Int", [](TData& d) { (void)d.Int(); }, {true, true, false, false, false}},
        {"SetInt", [](TData& d) { d.SetInt(1); }, {true, true, false, false, false}},
        {"Float", [](TData& d) { (void)d.Float(); }, {false, false, true, false, false}},
        {"SetFloat", [](TData& d) { d.SetFloat(1.5L); }, {false, false, true, false, false}},
        {"Data", [](TData& d) { (void)d.Data(); }, {false, false, false, true, false}},
        {"Value", [](TData& d) { (void)d.Value(); }, {true, true, true, true, true}},
        {"SetValue", [](TData& d) { d.SetValue("1"); }, {true, true, true, true, true}},
    };
    for (const auto& op : operations)
        for (int column = 0; column < 5; ++column) {
            SCOPED_TRACE(std::string(op.name) + " on column " + std::to_string(column));
            TData& cell = table.GetData(column, 0);
            if (op.allowed[column])
                EXPECT_NO_THROW(op.access(cell));
            else
                EXPECT_EQ(MessageOf<EInvalidCast>([&] { op.access(cell); }), "Data of wrong type");
        }
}

TEST_F(AllKindsTable, ValuesReadBackPerKind)
{
    table.GetData(0, 0).SetInt(2);
    table.GetData(1, 0).SetInt(-7);
    table.GetData(2, 0).SetFloat(2.0L / 3);
    table.GetData(4, 0).SetValue(" any text ");
    // Text written to a nested table cell is dropped without an exception and reads back empty.
    table.GetData(3, 0).SetValue("ignored");
    EXPECT_EQ(table.GetData(0, 0).Value(), "2");
    EXPECT_EQ(table.GetData(1, 0).Value(), "-7");
    EXPECT_EQ(table.GetData(2, 0).Value(), "0.66666667");
    EXPECT_EQ(table.GetData(3, 0).Value(), "");
    EXPECT_EQ(table.GetData(3, 0).Data(), nullptr); // no template: the row holds no nested table
    EXPECT_EQ(table.GetData(4, 0).Value(), " any text ");

    // The separator is applied when the value is turned into text, so a number stored earlier
    // shows the new one at once.
    SetDecimalSeparator(',');
    EXPECT_EQ(table.GetData(2, 0).Value(), "0,66666667");
    SetDecimalSeparator('.');
}

TEST_F(AllKindsTable, RowsAndColumnsOutsideRaiseListIndexError)
{
    // The number in the message is the index that was out of range, here the row; for GetColumn it
    // is the column.
    EXPECT_EQ(MessageOf<EListError>([&] { table.GetData(2, 1); }), "List index out of bounds (1)");
    EXPECT_EQ(MessageOf<EListError>([&] { table.GetFloatValue(2, -1); }), "List index out of bounds (-1)");
    EXPECT_EQ(MessageOf<EListError>([&] { table.GetColumn(5); }), "List index out of bounds (5)");
    EXPECT_EQ(MessageOf<EListError>([&] { table.SetStringValue(4, 3, "x"); }), "List index out of bounds (3)");
    // CellExists answers for the same kind of indexes without raising.
    EXPECT_TRUE(table.CellExists(4, 0));
    EXPECT_FALSE(table.CellExists(4, 1));
    EXPECT_FALSE(table.CellExists(5, 0));
}

TEST(GridEnumColumn, StoresAnyNumberButRequiresWholeText)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    table.Add<TEnumColumn>().SetNames({"One", "Two"});
    table.SetRowCount(1);
    // A fresh enum cell holds 1, not 0.
    EXPECT_EQ(table.GetIntValue(0, 0), 1);
    // Numbers set by code are not held against the two names: 0 and 9 are both stored.
    table.SetIntValue(0, 0, 0);
    EXPECT_EQ(table.GetStringValue(0, 0), "0");
    table.SetIntValue(0, 0, 9);
    EXPECT_EQ(table.GetIntValue(0, 0), 9);
    // Text is evaluated as an expression first, and only its result has to be whole.
    table.SetStringValue(0, 0, "1+1");
    EXPECT_EQ(table.GetIntValue(0, 0), 2);
    EXPECT_EQ(MessageOf<EAssignError>([&] { table.SetStringValue(0, 0, "2.5"); }), "Value must be an integer.");
    EXPECT_EQ(MessageOf<EAssignError>([&] { table.SetStringValue(0, 0, "x"); }), "x is not a valid number.");
    EXPECT_EQ(table.GetIntValue(0, 0), 2);
}

// Here stored is what the cell holds after the attempt, also when the text was refused.
struct TextCase {
    const char* text;
    const char* message; // empty: accepted
    Real stored;
};

TEST_F(AllKindsTable, FloatTextEntry)
{
    // Text that starts as no number gets its own message, while "5+" and two numbers with a tab
    // between them fail in evaluation. Blanks around a number are ignored, but blanks alone count
    // as blank.
    const TextCase cases[] = {
        {"2*3", "", 6},
        {"", "Entry cannot be blank.", 0},
        {"   ", "Entry cannot be blank.", 0},
        {"abc", "abc is not a valid number.", 0},
        {"5+", "Entry could not be evaluated:\rinvalid expression", 0},
        {"sqrt(16)", "", 4},
        {" 12 ", "", 12},
        {"111\t222", "Entry could not be evaluated:\rinvalid expression", 0},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case starts from 0, so a refused text that still wrote something would show.
        table.SetFloatValue(2, 0, 0);
        if (*c.message)
            EXPECT_EQ(MessageOf<EAssignError>([&] { table.SetStringValue(2, 0, c.text); }), c.message);
        else
            table.SetStringValue(2, 0, c.text);
        EXPECT_EQ(table.GetFloatValue(2, 0), c.stored);
    }
}

TEST_F(AllKindsTable, IntegerTextIsTestedOnlyWhileOpen)
{
    auto& column = table.Column<TIntColumn>(1);
    column.SetMinimum(0);
    column.SetMaximum(5);

    // Written by code: rounded half to even, no range test.
    const std::pair<const char*, int> byCode[] = {{"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"7", 7}};
    for (const auto& [text, stored] : byCode) {
        table.SetStringValue(1, 0, text);
        EXPECT_EQ(table.GetIntValue(1, 0), stored) << text;
    }
    // 1e12 does not fit an int, so it is refused with the range message even though 7 was just
    // stored outside the same range.
    EXPECT_EQ(MessageOf<EAssignError>([&] { table.SetStringValue(1, 0, "1e12"); }),
              "Entry must be between 0 and 5.");

    // From here on a view is attached to the table, and the same texts meet the stricter tests:
    // 2.5 is no longer rounded and 7 no longer accepted.
    RecordingView view(table);
    table.SetIntValue(1, 0, 3);
    // The cell is not reset between cases, so the refused ones come first and must all leave the 3
    // in place. A value as near to whole as 4.00000000001 passes as 4, and the maximum itself is
    // allowed.
    const TextCase typed[] = {
        {"2.5", "Entry must be an integer.", 3},
        {"-2.5", "Entry must be an integer.", 3},
        {"7", "Entry must be between 0 and 5.", 3},
        {"", "Entry cannot be blank.", 3},
        {"4.00000000001", "", 4},
        {"5", "", 5},
    };
    for (const TextCase& c : typed) {
        SCOPED_TRACE(c.text);
        if (*c.message)
            EXPECT_EQ(MessageOf<EAssignError>([&] { table.SetStringValue(1, 0, c.text); }), c.message);
        else
            table.SetStringValue(1, 0, c.text);
        EXPECT_EQ(table.GetIntValue(1, 0), c.stored);
    }
}

TEST_F(AllKindsTable, FloatFaultsAreNotStored)
{
    table.SetFloatValue(2, 0, 1);
    // A division by zero keeps its own exception type and is not turned into EAssignError as other
    // bad text is. An infinity set by code is refused too, and the 1 survives both.
    EXPECT_THROW(table.SetStringValue(2, 0, "1/0"), EZeroDivide);
    EXPECT_THROW(table.SetFloatValue(2, 0, std::numeric_limits<Real>::infinity()), EInvalidOp);
    EXPECT_EQ(table.GetFloatValue(2, 0), 1);
}

TEST_F(AllKindsTable, MinimumWidths)
{
    auto& text = table.Column<TStringColumn>(4);
    text.SetMinWidth(1.5L);
    // The width is a factor times the argument: 1.5 * 96 = 144 for the string column set above.
    // The others use their own factors, 0.5 for numbers (48) and 2 for the nested table (192).
    const int expected[] = {144, 48, 48, 192, 144};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(table.GetColumn(c).MinimumWidth(96), expected[c]) << c;
}

// The layers of a soil profile: a top column with TopDepth and its bottom column.
class LayerTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A top depth column needs a float column right after it, or adding rows raises.
        table.Add<TFloatColumn>().SetTopDepth(true);
        table.Add<TFloatColumn>();
    }
    void SetRows(std::vector<std::pair<Real, Real>> rows)
    {
        table.SetRowCount(static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // The bottom goes in before the top, and writing a top also moves the bottom of the
            // row above. Where the given rows do not meet, the later top therefore wins: {0, 10},
            // {12, 20} would end as {0, 12}, {12, 20}.
            table.SetFloatValue(1, static_cast<int>(r), rows[r].second);
            table.SetFloatValue(0, static_cast<int>(r), rows[r].first);
        }
    }
    GridTableContext context;
    TGridTable table{context, GridFamily::Chart};
};

TEST_F(LayerTable, InsertSetAndDeleteKeepLayersJoined)
{
    SetRows({{0, 10}, {10, 20}});
    ASSERT_EQ(FirstTwoColumns(table), (FloatPairs{{0, 10}, {10, 20}}));

    // The new layer has no thickness: it starts and ends at 10, the boundary where it was put, so
    // its neighbours stay joined.
    table.InsertRowGroup(1);
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{0, 10}, {10, 10}, {10, 20}}));

    table.SetFloatValue(0, 2, 15); // a layer top moves the bottom of the layer above
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{0, 10}, {10, 15}, {15, 20}}));

    table.SetFloatValue(1, 0, 12); // a layer bottom moves the top of the layer below
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{0, 12}, {12, 15}, {15, 20}}));
    // Puts the first boundary back to 10, which also moves the top of the second layer back.
    table.SetFloatValue(1, 0, 10);

    // The layer from 10 to 15 goes, and the one below is stretched up to close the gap: its top
    // moves from 15 to 10.
    table.DeleteRowGroup(1);
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{0, 10}, {10, 20}}));

    // A row added at the end holds the defaults and is not joined to the layer above, whose bottom
    // stays at 20.
    table.AddRowGroup();
    EXPECT_EQ(FirstTwoColumns(table), (FloatPairs{{0, 10}, {10, 20}, {0, 0}}));
}

TEST_F(LayerTable, LinkedCellChangesFirst)
{
    SetRows({{0, 10}, {10, 20}});
    RecordingView view(table);
    table.SetFloatValue(0, 1, 12);
    // The events name column, then row: the bottom of the layer above is reported before the top
    // that was written.
    EXPECT_EQ(view.events, (std::vector<std::string>{"cell 1,0", "cell 0,1"}));
}

TEST_F(LayerTable, CellAccessorFollowsItsRow)
{
    table.SetRowCount(7);
    table.SetFloatValue(1, 5, 55);
    // The reference is kept across the row changes below. It must go on naming the same cell: row
    // 5 becomes 6 after the insertion above it and 5 again after the deletion.
    TData& cell = table.GetData(1, 5);
    table.InsertRowGroup(2);
    EXPECT_EQ(cell.Row(), 6);
    EXPECT_EQ(cell.Float(), 55);
    table.DeleteRowGroup(0);
    EXPECT_EQ(cell.Row(), 5);
    EXPECT_EQ(cell.Float(), 55);
    EXPECT_EQ(table.GetData(1, 5).Row(), 5);
}

TEST_F(LayerTable, TopDepthWithoutBottomColumnRefusesRowsBeforeAnyChange)
{
    TGridTable broken(context, GridFamily::Chart);
    // The enum column stands before the faulty pair so that rows added column by column, before
    // the check, would leave it with a count of 1.
    broken.Add<TEnumColumn>();
    broken.Add<TFloatColumn>().SetTopDepth(true);
    broken.Add<TStringColumn>();
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { broken.SetRowCount(1); }),
              "If column if a topdepth then the next column must be a float column");
    for (int c = 0; c < broken.ColCount(); ++c)
        EXPECT_EQ(broken.GetColumn(c).Count(), 0);
    EXPECT_EQ(broken.RowCount(), 0);
}

// A unit change that would carry one value beyond the reals changes none of them.
TEST(GridFloatColumn, UnitSwitchThatOverflowsKeepsEveryValue)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    auto& stress = table.Add<TFloatColumn>();
    stress.SetUnitsString("F/L^2");
    table.SetRowCount(2);
    table.SetFloatValue(0, 0, 2);
    // This lies just below the largest 80-bit long double, about 1.19e4932, so the stress factor
    // of about 6.89 carries it over. The 2 in the row before would already be converted if values
    // were changed one at a time.
    table.SetFloatValue(0, 1, 1e4932L);
    EXPECT_THROW(table.SetUnits(2), EOverflow);
    EXPECT_EQ(table.GetFloatValue(0, 0), 2);
    EXPECT_EQ(table.GetFloatValue(0, 1), 1e4932L);
    EXPECT_EQ(table.Units(), 1);
}

TEST(GridFloatColumn, UnitSwitchConvertsValuesButNotDefault)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    auto& stress = table.Add<TFloatColumn>();
    stress.SetHeading({"Stress", "q"});
    stress.SetUnitsString("F/L^2");
    stress.SetDefault(3);
    auto& plain = table.Add<TFloatColumn>();
    plain.SetDefault(1);
    table.SetRowCount(1);
    table.SetFloatValue(0, 0, 2);
    // The unit follows the last heading line only, and the first line stays as it was given.
    EXPECT_EQ(stress.GetDisplayHeadings(1), "q (lbs/in^2)  ");
    EXPECT_EQ(stress.GetDisplayHeadings(0), "Stress");
    // A heading line written to be followed by its unit loses its comma, with a unit or without.
    auto& modulus = table.Add<TFloatColumn>();
    modulus.SetHeading({"Non-default", "k, "});
    modulus.SetUnitsString("F/L^3");
    EXPECT_EQ(modulus.GetDisplayHeadings(1), "k (lbs/in^3)  ");
    auto& factor = table.Add<TFloatColumn>();
    factor.SetHeading({"Strain Factor, ", "k rm, "});
    // Only the last line loses its comma; the first line of the same heading keeps it.
    EXPECT_EQ(factor.GetDisplayHeadings(0), "Strain Factor, ");
    EXPECT_EQ(factor.GetDisplayHeadings(1), "k rm  ");
    auto& moment = table.Add<TFloatColumn>();
    moment.SetHeading({"Moment,"});
    moment.SetUnitsString("F-L");

    table.SetUnits(2);
    // The stress factor is 6.89475788809, so 2 becomes about 13.79, while the column without a
    // units string keeps its 1.
    EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 0)), 2 * 6.89475788809, 1e-9);
    EXPECT_EQ(table.GetFloatValue(1, 0), 1);
    EXPECT_EQ(stress.GetDisplayHeadings(1), "q (kN/m^2)  ");
    EXPECT_EQ(moment.GetDisplayHeadings(0), "Moment (kN-m)  ");
    table.AddRowGroup();
    // The default is not converted: a row added after the switch gets 3, not 20.7.
    EXPECT_EQ(table.GetFloatValue(0, 1), 3);

    table.SetUnits(1);
    // Going there and back may cost a last digit, hence a tolerance instead of an exact match.
    EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 0)), 2, 1e-15);
}

TEST(GridFloatColumn, EachFamilyReadsUnitsCodesItsOwnWay)
{
    GridTableContext context;
    for (GridFamily family : {GridFamily::Plain, GridFamily::Chart}) {
        TGridTable table(context, family);
        auto& mass = table.Add<TFloatColumn>();
        mass.SetHeading({"m"});
        // The plain family takes "F4" as one code, shown as Mg and divided by 5.7101483. The chart
        // family reads the F as a force and leaves the 4 as text, so it shows kN4 and divides by
        // 224.8089237.
        mass.SetUnitsString("F4");
        table.SetRowCount(1);
        table.SetFloatValue(0, 0, 1);
        table.SetUnits(2);
        if (family == GridFamily::Plain) {
            EXPECT_EQ(mass.GetDisplayHeadings(0), "m (Mg)  ");
            EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 0)), 1 / 5.7101483, 1e-12);
        } else {
            EXPECT_EQ(mass.GetDisplayHeadings(0), "m (kN4)  ");
            EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 0)), 1 / 224.8089237, 1e-12);
        }
    }
}

TEST(GridColumnGroups, SameGroupWritesTheWholeRowGroup)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    table.SetRowGroup(2);
    auto& shared = table.Add<TIntColumn>();
    shared.SetSameGroup(true);
    table.Add<TIntColumn>();
    table.SetRowCount(4);
    // With groups of two rows, row 3 shares its group with row 2, so the first column writes both.
    // Row 1 is in the other group and stays 0, and the second column writes row 3 alone.
    table.SetIntValue(0, 3, 8);
    table.SetIntValue(1, 3, 8);
    EXPECT_EQ(table.GetIntValue(0, 2), 8);
    EXPECT_EQ(table.GetIntValue(0, 1), 0);
    EXPECT_EQ(table.GetIntValue(1, 2), 0);

    // The argument is a row, not a group number: row 1 lies in the first group, so rows 0 and 1 go
    // and the 8s move up.
    table.DeleteRowGroup(1);
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetIntValue(0, 1), 8);
    // The new group goes in front of the group that holds row 1, so the 8s move down to rows 2 and
    // 3.
    table.InsertRowGroup(1);
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.GetIntValue(0, 0), 0);
    EXPECT_EQ(table.GetIntValue(0, 2), 8);
    // A row count need not be a multiple of the group size.
    table.SetRowCount(3);
    EXPECT_EQ(table.GetColumn(1).Count(), 3);
}

} // namespace
