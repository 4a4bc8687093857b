/*
 * Exercises grid tables through their public calls: rows, columns, identifiers, copies, edits,
 * units and attached views. The fixture builds a layer table in which an enum column picks, row by
 * row, the template whose copy the nested column holds. Changing that number therefore replaces a
 * nested table, and adding or deleting rows creates, frees and renumbers them. Tables register
 * with a context that keeps identifiers apart by family and has to outlive them. Values set by
 * code leave the changed state alone, while new text committed to a cell sets it.
 */
#include "GridTestSupport.h"

#include "components/Exceptions.h"
#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridStringColumn.h"
#include "components/grid/GridTableBuilder.h"
#include "components/grid/GridTableColumn.h"
#include "components/grid/GridTableContext.h"
#include "tests/support/ExceptionMessage.h"

#include <gtest/gtest.h>

namespace {

std::vector<TableDef> SoilDefinitions()
{
    TableDef layers;
    layers.name = "SoilLayer";
    layers.family = GridFamily::Chart;
    layers.identifier = 1;
    layers.caption = "Soil Layers";
    layers.maxRows = 40;
    layers.hardwiredButton = false;
    layers.columns = {
        ColumnDef::Enum({"Type"}, {"Soft Clay (Matlock)", "Sand (Reese)"}),
        ColumnDef::Float({"Top"}, "L2", 0, true),
        ColumnDef::Float({"Bottom"}, "L2"),
        ColumnDef::Table({"Properties"}, {"SoftClay", "ReeseSand"}),
    };
    TableDef clay;
    clay.name = "SoftClay";
    clay.family = GridFamily::Chart;
    clay.identifier = 2;
    clay.caption = "Soft Clay";
    clay.minRows = clay.maxRows = 2;
    // The unit weight has the same heading and units in both templates, so a type change can carry
    // it over; c and Friction differ and cannot.
    clay.columns = {ColumnDef::Float({"Unit", "Weight, "}, "F/L2^3"), ColumnDef::Float({"c"}, "F/L2^2")};
    TableDef sand;
    sand.name = "ReeseSand";
    sand.family = GridFamily::Chart;
    sand.identifier = 6;
    sand.caption = "Sand (Reese, et al.)";
    sand.minRows = sand.maxRows = 2;
    sand.columns = {ColumnDef::Float({"Unit", "Weight, "}, "F/L2^3"), ColumnDef::Float({"Friction"}, "DEG.")};
    // A plain table that carries the identifier 2 as well.
    TableDef plain;
    plain.name = "PlainTwo";
    plain.identifier = 2;
    plain.columns = {ColumnDef::Int({"n"})};
    // The tests rely on this order: tables[0] is the plain one, tables[1] the layers, then the two
    // templates.
    return {plain, layers, clay, sand};
}

// Builds a new context and set of tables for each test. Members are initialised in the order they
// are declared, so the context exists before the tables that register in it and is destroyed after
// them; the three declarations must keep their order.
class SoilTables : public ::testing::Test {
protected:
    SoilTables() : tables(BuildGridTables(context, SoilDefinitions())), layers(*tables[1]) {}
    GridTableContext context;
    std::vector<std::unique_ptr<TGridTable>> tables;
    TGridTable& layers;
};

TEST_F(SoilTables, BuiltWithMinRowsAndNestedCopies)
{
    // The definition sets no minRows, and one row is there already. Its nested copy has ID 1, the
    // row number counted from 1, and two rows from the template's minimum.
    ASSERT_EQ(layers.RowCount(), 1);
    TGridTable* nested = layers.GetData(3, 0).Data();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Caption(), "Soft Clay");
    EXPECT_EQ(nested->ID(), 1);
    EXPECT_EQ(nested->RowCount(), 2);
    EXPECT_EQ(nested->Family(), GridFamily::Chart);
    EXPECT_EQ(nested->OwnerTable(), &layers);
    // Template identifier 2 resolves among chart tables, although a plain table carries 2 too.
    EXPECT_EQ(layers.Column<TTableColumn>(3).Templates().GetElements(0), tables[2].get());
    EXPECT_EQ(tables[2]->RowCount(), 2);
}

TEST_F(SoilTables, ChangingTheRowTypeGivesAFreshCopyThatKeepsTheSameQuantities)
{
    layers.SetRowCount(3);
    auto& properties = layers.Column<TTableColumn>(3);
    TGridTable* clayOfRow1 = layers.GetDataValue(3, 1);
    // Only an entered value is at stake: the unit weight would be carried over, nothing else is lost.
    clayOfRow1->SetFloatValue(0, 1, 110);
    EXPECT_FALSE(layers.TypeChangeDiscards(1, 2));
    clayOfRow1->SetFloatValue(1, 0, 250);
    // The answer turns true once c is entered, as the sand table has no such column. The same type
    // for row 1, or a row with nothing entered, discards nothing.
    EXPECT_TRUE(layers.TypeChangeDiscards(1, 2));
    EXPECT_FALSE(layers.TypeChangeDiscards(1, 1));
    EXPECT_FALSE(layers.TypeChangeDiscards(0, 2));

    layers.SetIntValue(0, 1, 1); // the same type again changes nothing
    EXPECT_EQ(layers.GetDataValue(3, 1), clayOfRow1);
    EXPECT_EQ(clayOfRow1->GetFloatValue(0, 1), 110);

    // The row now holds a new table, so clayOfRow1 must not be used from here on.
    layers.SetIntValue(0, 1, 2);
    TGridTable* sand = layers.GetDataValue(3, 1);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption(), "Sand (Reese, et al.)");
    EXPECT_EQ(sand->ID(), 2);
    // The unit weight, the same heading and units in both tables, is kept; the friction angle is new.
    EXPECT_EQ(sand->GetFloatValue(0, 1), 110);
    EXPECT_EQ(sand->GetFloatValue(0, 0), 0);
    EXPECT_EQ(sand->GetFloatValue(1, 0), 0);
    EXPECT_EQ(sand->GetFloatValue(1, 1), 0);
    EXPECT_EQ(properties.RowCaption(1), "2: Sand (Reese, et al.)");
    EXPECT_EQ(properties.RowCaption(2), "3: Soft Clay");

    layers.GetData(0, 1).SetValue("1");
    EXPECT_EQ(layers.GetDataValue(3, 1)->Caption(), "Soft Clay");
}

TEST_F(SoilTables, TypeWithoutTemplateIsRefusedWithoutChange)
{
    TGridTable* before = layers.GetDataValue(3, 0);
    // Choices are counted from 1, so with two templates only 1 and 2 are valid; 0 is refused as
    // well as 3 and 18. The number and the nested table must both stay, or the row would show one
    // type and hold the table of another.
    for (int type : {0, 3, 18}) {
        EXPECT_THROW(layers.SetIntValue(0, 0, type), EListError) << type;
        EXPECT_EQ(layers.GetIntValue(0, 0), 1);
        EXPECT_EQ(layers.GetDataValue(3, 0), before);
    }
    EXPECT_THROW(layers.SetStringValue(0, 0, "3"), EListError);
    EXPECT_EQ(layers.GetIntValue(0, 0), 1);
}

TEST_F(SoilTables, DeletingALayerFreesItsTableAndRenumbers)
{
    layers.SetRowCount(4);
    layers.SetIntValue(0, 3, 2);
    // Three definitions and four row copies make 7 chart tables. Deleting row 1 frees one, and
    // rows 2 and 3 move up: the sand table of row 3 becomes row 2 with ID 3.
    const std::size_t live = context.Tables(GridFamily::Chart).size();
    layers.DeleteRowGroup(1);
    EXPECT_EQ(context.Tables(GridFamily::Chart).size(), live - 1);
    EXPECT_EQ(layers.GetDataValue(3, 1)->ID(), 2);
    EXPECT_EQ(layers.GetDataValue(3, 2)->ID(), 3);
    EXPECT_EQ(layers.Column<TTableColumn>(3).RowCaption(2), "3: Sand (Reese, et al.)");
    EXPECT_EQ(layers.GetDataValue(3, 2)->WindowTitle(), "Sand (Reese, et al.) 3");

    layers.InsertRowGroup(0);
    EXPECT_EQ(layers.GetDataValue(3, 3)->ID(), 4);

    // A negative count is taken as 0, below the minimum of one row. All copies are freed and the
    // three built chart tables remain.
    layers.SetRowCount(-3);
    EXPECT_EQ(layers.RowCount(), 0);
    EXPECT_EQ(context.Tables(GridFamily::Chart).size(), 3u);
}

TEST_F(SoilTables, ChangedComesUpFromNestedTables)
{
    EXPECT_FALSE(layers.Changed());
    layers.SetFloatValue(1, 0, 5); // written by code: no change state
    EXPECT_FALSE(layers.Changed());
    // The holder reports a change made in a nested table, and clearing the holder clears the
    // nested one.
    layers.GetDataValue(3, 0)->SetChanged(true);
    EXPECT_TRUE(layers.Changed());
    layers.SetChanged(false);
    EXPECT_FALSE(layers.Changed());
    EXPECT_FALSE(layers.GetDataValue(3, 0)->Changed());
}

TEST_F(SoilTables, UnitsReachNestedTables)
{
    TGridTable* clay = layers.GetDataValue(3, 0);
    layers.SetFloatValue(2, 0, 10);
    clay->SetFloatValue(0, 0, 100);
    // Converts the stored values in place, nested tables included: 10 times 0.3048 gives 3.048,
    // and 100 as a unit weight is multiplied by about 0.157087. The clay pointer stays valid, as
    // the table is not replaced.
    layers.SetUnits(2);
    EXPECT_EQ(clay->Units(), 2);
    EXPECT_NEAR(static_cast<double>(layers.GetFloatValue(2, 0)), 3.048, 1e-9);
    EXPECT_NEAR(static_cast<double>(clay->GetFloatValue(0, 0)), 15.7087477400, 1e-8);
    layers.AddRowGroup();
    EXPECT_EQ(layers.GetDataValue(3, 1)->Units(), 2); // new copies take the holder's units
}

TEST_F(SoilTables, TitlesCarryTheNestingPath)
{
    // The owner of inner is the nested table of row 0; the copy gets fifth as its holder instead.
    // Its title is the caption, the ID 5 of the row's table and then its own ID 2; layers has no
    // ID set and adds no number.
    TGridTable inner(context, GridFamily::Chart, layers.GetDataValue(3, 0));
    inner.SetCaption("Points");
    inner.SetID(2);
    layers.SetRowCount(5);
    TGridTable* fifth = layers.GetDataValue(3, 4);
    std::unique_ptr<TGridTable> point = TGridTable::CreateCopy(*fifth, inner, 2);
    EXPECT_EQ(point->WindowTitle(), "Points 5 2");
    EXPECT_EQ(layers.WindowTitle(), "Soil Layers");
}

TEST(GridTableEditing, MovingThroughCellsChangesNothing)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    table.Add<TFloatColumn>();
    table.SetRowCount(1);
    // One third has no finite decimal form. Reading the shown text back would change the value, so
    // a commit of the same text has to return false and write nothing.
    const Real third = 1.0L / 3;
    table.SetFloatValue(0, 0, third);
    const std::string shown = table.GetStringValue(0, 0);
    EXPECT_FALSE(table.CommitCellText(0, 0, shown));
    EXPECT_EQ(table.GetFloatValue(0, 0), third); // not cut to the 8 digits shown
    EXPECT_FALSE(table.Changed());

    EXPECT_THROW(table.CommitCellText(0, 0, "abc"), EAssignError);
    EXPECT_FALSE(table.Changed());
    EXPECT_TRUE(table.CommitCellText(0, 0, "2/4"));
    EXPECT_EQ(table.GetFloatValue(0, 0), 0.5L);
    EXPECT_TRUE(table.Changed());
}

TEST(GridTableIdentifiers, WritingAnIdentifierSwapsWithItsHolder)
{
    GridTableContext context;
    TGridTable a(context, GridFamily::Plain);
    TGridTable b(context, GridFamily::Plain);
    TGridTable chart(context, GridFamily::Chart);
    EXPECT_EQ(a.Identifier(), 0);
    EXPECT_EQ(b.Identifier(), 1);
    EXPECT_EQ(chart.Identifier(), 0);
    a.SetIdentifier(7);
    b.SetIdentifier(20);
    chart.SetIdentifier(20);
    // b holds 20 in the plain family, so a takes it and b gets a's old 7. The chart table's 20 is
    // in another family and is not touched.
    a.SetIdentifier(20);
    EXPECT_EQ(a.Identifier(), 20);
    EXPECT_EQ(b.Identifier(), 7);
    EXPECT_EQ(chart.Identifier(), 20);
    a.SetIdentifier(-1);
    EXPECT_EQ(a.Identifier(), 20);
    EXPECT_EQ(context.GridTableByIdentifier(GridFamily::Plain, 7), &b);
    EXPECT_EQ(context.GridTableByIdentifier(GridFamily::Chart, 7), nullptr);
}

TEST(GridTableCopies, CopyTakesSettingsAndDefinitionsButNoValues)
{
    GridTableContext context;
    TGridTable holder(context, GridFamily::Plain);
    holder.SetUnits(2);
    TGridTable source(context, GridFamily::Plain);
    source.SetCaption("Template");
    source.SetComments("Help");
    source.SetTopLeft("Row");
    source.SetMinRows(2);
    source.SetMaxRows(5);
    source.SetIdentifier(33);
    source.SetRowGroup(1);
    auto& depth = source.Add<TFloatColumn>();
    depth.SetDefault(4);
    depth.SetUnitsString("L2");
    depth.SetHeading({"Depth"});
    depth.SetSameGroup(true);
    source.Add<TIntColumn>().SetMaximum(9);
    // Neither the third row nor the 99 reaches the copy, which starts with the two minimum rows
    // and the default.
    source.SetRowCount(3);
    source.SetFloatValue(0, 0, 99);

    std::unique_ptr<TGridTable> copy = TGridTable::CreateCopy(holder, source, 4);
    EXPECT_EQ(copy->RowCount(), 2);
    // The default 4 is taken as it stands, although the copy uses the holder's units 2.
    EXPECT_EQ(copy->GetFloatValue(0, 0), 4);
    EXPECT_EQ(copy->ID(), 4);
    EXPECT_EQ(copy->Units(), 2);
    EXPECT_EQ(copy->Caption(), "Template");
    EXPECT_EQ(copy->Comments(), "Help");
    EXPECT_EQ(copy->TopLeft(), "Row");
    EXPECT_EQ(copy->MaxRows(), 5);
    EXPECT_NE(copy->Identifier(), 33);
    const auto& copiedDepth = copy->Column<TFloatColumn>(0);
    EXPECT_EQ(copiedDepth.UnitsString(), "L2");
    EXPECT_EQ(copiedDepth.Heading(), std::vector<std::string>{"Depth"});
    // Unlike the other column settings checked here, SameGroup is not carried over.
    EXPECT_FALSE(copiedDepth.SameGroup());
    EXPECT_EQ(copy->Column<TIntColumn>(1).Maximum(), 9);
}

// A copy holds its template's headings and choices without a copy of its own; a change on either side leaves
// the other as it was.
TEST(GridTableCopies, HeadingsAndChoicesChangeOnOneSideOnly)
{
    using Lines = std::vector<std::string>;
    GridTableContext context;
    TGridTable holder(context, GridFamily::Plain);
    TGridTable source(context, GridFamily::Plain);
    auto& kinds = source.Add<TEnumColumn>();
    kinds.SetNames({"a", "b"});
    kinds.SetHeading({"Kind"});
    std::unique_ptr<TGridTable> copy = TGridTable::CreateCopy(holder, source, 1);
    auto& copied = copy->Column<TEnumColumn>(0);

    kinds.AddEnumStr("c");
    kinds.DelEnumStr(0);
    kinds.SetHeading({"Other"});
    EXPECT_EQ(copied.Names(), (Lines{"a", "b"}));
    EXPECT_EQ(copied.Heading(), Lines{"Kind"});

    copied.AddEnumStr("z");
    EXPECT_EQ(kinds.Names(), (Lines{"b", "c"}));
    EXPECT_EQ(copied.Names(), (Lines{"a", "b", "z"}));
    EXPECT_EQ(copy->GetColumn(0).GetEnumStr(2), "z");
}

TEST(GridTableRows, MinRowsAndRowCountLimits)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    table.Add<TStringColumn>().SetDefault("new");
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { table.SetMinRows(0); }), "Value must be greater than 0");
    EXPECT_EQ(table.MinRows(), 1);
    table.SetRowCount(3);
    EXPECT_EQ(table.GetStringValue(0, 2), "new");
    // With three rows, 4 lies past even the place after the last row, and 3 is past the last index
    // 2; neither call may alter the row count.
    EXPECT_THROW(table.InsertRowGroup(4), EListError);
    EXPECT_THROW(table.DeleteRowGroup(3), EListError);
    EXPECT_EQ(table.RowCount(), 3);
}

TEST(GridTableColumns, InsertReplaceDeleteAndVisibleColumns)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    // Rows come first here, so a column added later has to get two cells, as inserted.Count()
    // shows.
    table.SetRowCount(2);
    table.Add<TIntColumn>().SetHeading({"a", "b", "c"});
    auto& hidden = table.Add<TStringColumn>();
    hidden.SetVisible(false);
    hidden.SetHeading({"1", "2", "3", "4"});
    auto& inserted = table.InsertColumn(0, ColumnKind::Float);
    inserted.SetHeading({"x"});
    EXPECT_EQ(inserted.Count(), 2);
    EXPECT_EQ(table.IndexOf(&inserted), 0);
    EXPECT_EQ(table.HeadingRows(), 3);
    EXPECT_EQ(table.VisibleColumnCount(), 2);
    EXPECT_EQ(&table.VisibleColumn(1), &table.GetColumn(1));
    EXPECT_EQ(MessageOf<EListError>([&] { table.VisibleColumn(2); }), "Index out of bounds");
    EXPECT_EQ(table.VisibleIndexOf(hidden), -1);

    // Replacing the int column keeps its three heading lines, but the cells now start at choice 1.
    TColumn& replaced = table.ReplaceColumn(1, ColumnKind::Enum);
    EXPECT_EQ(replaced.Kind(), ColumnKind::Enum);
    EXPECT_EQ(replaced.Heading().size(), 3u);
    EXPECT_EQ(table.GetIntValue(1, 1), 1);
    table.DeleteColumn(0);
    EXPECT_EQ(table.ColCount(), 2);
    EXPECT_EQ(table.GetColumn(0).Kind(), ColumnKind::Enum);
}

TEST(GridTableTemplates, TemplateSlotsFollowTheChoices)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    auto& types = table.Add<TEnumColumn>();
    auto& nested = table.Add<TTableColumn>();
    // The nested column has one slot per choice of the enum column to its left, and a new slot is
    // empty. The count goes from 3 to 2 after the deletion and back to 3 after d is added.
    types.SetNames({"a", "b", "c"});
    EXPECT_EQ(nested.Templates().Count(), 3);
    EXPECT_EQ(nested.Templates().GetElements(2), nullptr);
    types.DelEnumStr(0);
    EXPECT_EQ(nested.Templates().Count(), 2);
    types.AddEnumStr("d");
    TGridTable chart(context, GridFamily::Chart);
    nested.Templates().SetElements(1, &chart); // a table of the other family is no template
    EXPECT_EQ(nested.Templates().GetTableIndex(1), -1);
    EXPECT_EQ(table.GetColumn(0).GetEnumStr(2), "d");
    EXPECT_EQ(table.GetColumn(0).GetEnumStr(3), "");
    EXPECT_EQ(nested.Templates().Count(), 3);
}

TEST(GridTableView, ViewFollowsTheTable)
{
    GridTableContext context;
    auto table = std::make_unique<TGridTable>(context, GridFamily::Plain);
    table->SetCaption("Loads");
    table->Add<TIntColumn>();
    // Constructing the view attaches it to the table. The test owns it: the table reports its own
    // end to the view but does not delete it, so the events can still be read afterwards.
    auto* view = new RecordingView(*table);
    EXPECT_TRUE(table->FormVisible());
    EXPECT_EQ(table->View(), view);
    table->AddRowGroup();
    table->SetIntValue(0, 0, 4);
    table->SetID(3);
    EXPECT_EQ(view->events, (std::vector<std::string>{"major", "cell 0,0", "title Loads 3"}));
    table.reset();
    EXPECT_EQ(view->events.back(), "destroyed");
    delete view;
}

TEST(GridTableView, HideClosesTheWindowsOfTheNestedTablesToo)
{
    GridTableContext context;
    TGridTable source(context, GridFamily::Plain);
    source.Add<TIntColumn>();
    TGridTable holder(context, GridFamily::Plain);
    holder.Add<TTableColumn>().Templates().SetElements(0, &source);
    holder.SetRowCount(2);
    RecordingView holderView(holder);
    RecordingView nestedView(*holder.GetDataValue(0, 1));
    holder.Hide();
    EXPECT_FALSE(holder.FormVisible());
    EXPECT_FALSE(holder.GetDataValue(0, 1)->FormVisible());
    EXPECT_EQ(holderView.events.back(), "close");
    EXPECT_EQ(nestedView.events.back(), "close");
    // A detached view is told nothing more.
    holder.SetID(2);
    EXPECT_EQ(holderView.events.back(), "close");
}

TEST(GridTableAssign, ValuesOfAnotherSetAreCopiedAsTheyAre)
{
    GridTableContext first;
    GridTableContext second;
    auto a = BuildGridTables(first, SoilDefinitions());
    auto b = BuildGridTables(second, SoilDefinitions());
    TGridTable& from = *a[1];
    from.SetRowCount(2);
    // The type goes in first, because changing it later would replace the nested table that
    // receives the 30.
    from.SetIntValue(0, 1, 2);
    from.SetFloatValue(1, 1, 10);
    from.SetFloatValue(2, 0, 7); // the layers need not be joined: assignment keeps what was read
    from.GetDataValue(3, 1)->SetFloatValue(1, 1, 30);
    // Converted before the assignment, so the target must take over units and numbers together and
    // not convert a second time. The friction 30 is in DEG. and stays 30.
    from.SetUnits(2);

    TGridTable& to = *b[1];
    to.AssignValues(from);
    EXPECT_EQ(to.RowCount(), 2);
    EXPECT_EQ(to.Units(), 2);
    EXPECT_EQ(to.GetIntValue(0, 1), 2);
    EXPECT_EQ(to.GetFloatValue(1, 1), from.GetFloatValue(1, 1));
    EXPECT_EQ(to.GetFloatValue(2, 0), from.GetFloatValue(2, 0));
    TGridTable* sand = to.GetDataValue(3, 1);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(&sand->Context(), &second);
    EXPECT_EQ(sand->Caption(), "Sand (Reese, et al.)");
    EXPECT_EQ(sand->GetFloatValue(1, 1), 30);
    // The plain table has other columns than the layers, so its values are refused.
    EXPECT_THROW(to.AssignValues(*a[0]), std::runtime_error);
}

} // namespace
