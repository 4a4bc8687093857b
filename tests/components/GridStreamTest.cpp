/*
 * Checks the binary form of grid values and the column records built on it. The codec tests
 * compare written bytes with literal ones and read them back through a reader. The column tests
 * feed streams to a table: a column count, then for each column its kind, heading, flags and own
 * fields, and for chart tables a trailer. Templates of nested columns are stored as references, so
 * the reading table needs a context that holds the tables referred to. Older record forms are read
 * too, but writing gives the newer form.
 */
#include "GridTestSupport.h"

#include "components/grid/GridFloatColumn.h"
#include "components/grid/GridIntColumn.h"
#include "components/grid/GridTableBuilder.h"
#include "components/grid/GridTableColumn.h"
#include "components/grid/GridTableContext.h"
#include "components/grid/GridTableList.h"
#include "components/numbers/ValueCodec.h"
#include "tests/support/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ValueCodec, IntegersTakeTheShortestForm)
{
    ValueWriter writer;
    for (std::int32_t v : {0, -128, 127, 128, -32768, 32767, 32768, INT32_MIN})
        writer.WriteInteger(v);
    // Tag 2 is followed by one byte, tag 3 by two and tag 4 by four, low byte first. The inputs
    // sit on both sides of each limit: 127 fits in one byte as 0x7F, while 128 needs tag 3 and the
    // bytes 0x80, 0.
    const Bytes expected = {2, 0,    2,    0x80, 2,    0x7F, 3,    0x80, 0,    3,    0x00, 0x80, 3,
                            0xFF, 0x7F, 4, 0x00, 0x80, 0,    0,    4,    0,    0,    0,    0x80};
    EXPECT_EQ(writer.Bytes(), expected);
    ValueReader reader(writer.Bytes());
    for (std::int32_t v : {0, -128, 127, 128, -32768, 32767, 32768, INT32_MIN})
        EXPECT_EQ(reader.ReadInteger(), v);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ValueCodec, ExtendedIsTheTenByteForm)
{
    std::uint8_t bytes[10];
    EncodeExtended(1.0L, bytes);
    // The eight mantissa bytes come first, low byte first, with the leading 1 bit stored, then the
    // sign and exponent. 1.0 has exponent 0x3FFF; -2.5 is -1.25 times 2, which gives 0xA0 as the
    // top mantissa byte and 0x4000 with the sign bit set, 0xC000.
    EXPECT_EQ(Bytes(bytes, bytes + 10), (Bytes{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
    EncodeExtended(-2.5L, bytes);
    EXPECT_EQ(Bytes(bytes, bytes + 10), (Bytes{0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}));

    // 1e-4000 lies far below the range of a double, and the last two values are subnormal, so a
    // detour through double or a forced leading 1 bit would show here.
    const Real values[] = {0.0L, 1.0L / 3, -1e-4000L, 6.02e23L, std::numeric_limits<Real>::max(),
                           std::numeric_limits<Real>::denorm_min(), std::numeric_limits<Real>::min() / 3};
    for (Real v : values) {
        EncodeExtended(v, bytes);
        Real inMemory = 0;
        std::memcpy(&inMemory, bytes, 10); // the x86 layout of the same value
        EXPECT_EQ(inMemory, v);
        EXPECT_EQ(DecodeExtended(bytes), v);
    }
    EncodeExtended(std::numeric_limits<Real>::infinity(), bytes);
    EXPECT_THROW(DecodeExtended(bytes), EReadError);
}

TEST(ValueCodec, StringsInEveryForm)
{
    ValueWriter writer;
    writer.WriteString("abc");
    writer.WriteString(std::string(300, 'x'));
    // The literal is split because e is a hex digit and would otherwise be taken into the escape
    // before it.
    writer.WriteString("Gr\xC3\xBC\xC3\x9F"
                       "e");
    const Bytes& out = writer.Bytes();
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 5), (Bytes{6, 3, 'a', 'b', 'c'}));
    // 0x2C, 0x01 is 300 in a four-byte length. "abc" fills bytes 0 to 4, this header 5 to 9 and
    // the text 10 to 309, so the next tag is at 310; 20 marks the non-ASCII text as UTF-8.
    EXPECT_EQ(Bytes(out.begin() + 5, out.begin() + 10), (Bytes{12, 0x2C, 0x01, 0, 0}));
    EXPECT_EQ(out[310], 20);

    // The writer picks other forms for such text, but the reader must take these. In the second,
    // the length 3 counts UTF-16 units, not bytes: A and the pair 0xD83D, 0xDE00, which join into
    // one character of four UTF-8 bytes.
    const Bytes foreign = {6,    2, 0x80, 0xE9,                         // Windows-1252: euro sign, e acute
                           18,   3, 0,    0,    0, 'A', 0, 0x3D, 0xD8, 0x00, 0xDE, // UTF-16 with a surrogate pair
                           12,   1, 0,    0,    0, 'z'};
    ValueReader reader(foreign);
    EXPECT_EQ(reader.ReadString(), "\xE2\x82\xAC\xC3\xA9");
    EXPECT_EQ(reader.ReadString(), "A\xF0\x9F\x98\x80");
    EXPECT_EQ(reader.ReadString(), "z");

    ValueReader again(out);
    EXPECT_EQ(again.ReadString(), "abc");
    EXPECT_EQ(again.ReadString(), std::string(300, 'x'));
    EXPECT_EQ(again.ReadString(), "Gr\xC3\xBC\xC3\x9F"
                                  "e");
}

TEST(ValueCodec, MalformedBytesRaiseWithoutReadingPastTheEnd)
{
    // Apart from the empty input and the lone tag 9, each case promises more bytes than follow:
    // {6, 4, 'a'} announces four characters and holds one.
    const std::pair<Bytes, std::string> cases[] = {
        {{}, "Stream read error"},
        {{12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}, "Stream read error"}, // a length far beyond the bytes
        {{18, 0xFF, 0xFF, 0xFF, 0xFF}, "Stream read error"},
        {{20, 5, 0, 0, 0, 'a', 'b'}, "Stream read error"},
        {{6, 4, 'a'}, "Stream read error"},
        {{4, 1, 2}, "Stream read error"},
        {{5, 0, 0}, "Stream read error"},
        {{9}, "Invalid property value"}, // a Boolean where a text belongs
    };
    for (const auto& [bytes, message] : cases) {
        ValueReader reader(bytes);
        if (!bytes.empty() && bytes[0] == 4) {
            EXPECT_EQ(MessageOf<EReadError>([&] { reader.ReadInteger(); }), message);
        } else if (!bytes.empty() && bytes[0] == 5) {
            EXPECT_EQ(MessageOf<EReadError>([&] { reader.ReadFloat(); }), message);
        } else {
            EXPECT_EQ(MessageOf<EReadError>([&] { reader.ReadString(); }), message);
        }
    }
    const Bytes mixed = {2, 7};
    ValueReader reader(mixed);
    // The refused ReadBoolean must leave the tag unread, or the ReadFloat after it would start at
    // the 7.
    EXPECT_EQ(MessageOf<EReadError>([&] { reader.ReadBoolean(); }), "Invalid property value");
    EXPECT_EQ(reader.ReadFloat(), 7); // an integer where a real belongs is read as the real
}

TEST(GridColumnStream, FloatColumnRecordBytes)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    auto& depth = table.Add<TFloatColumn>();
    depth.SetHeading({"Depth"});
    depth.SetUnitsString("L2");
    ValueWriter writer;
    writer.WriteInteger(static_cast<int>(depth.Kind()));
    depth.WriteToStream(writer);
    // In order: kind 2, the heading list between 1 and 0, three flags with 9 for true and 8 for
    // false, the marker FLOATCOLUMN2, the units, and the default as an extended zero.
    const Bytes expected = Concat({{0x02, 0x02, 0x01, 0x06, 0x05},
                                   Text("Depth"),
                                   {0x00, 0x09, 0x08, 0x08, 0x06, 0x0C},
                                   Text("FLOATCOLUMN2"),
                                   {0x06, 0x02},
                                   Text("L2"),
                                   {0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(writer.Bytes(), expected);

    ValueWriter whole;
    table.WriteColumns(whole);
    EXPECT_EQ(whole.Bytes(), Concat({{0x02, 0x01}, expected}));
}

TEST(GridColumnStream, UnknownTypeCodeNamesTheColumnAndKeepsTheOnesRead)
{
    // The count promises two columns. The first is a full int record; the second has kind 9, which
    // stands for no column class, so reading stops there and column 0 stays.
    const Bytes stream = Concat({{2, 2, 2, 1, 1, 6, 1},
                                 Text("n"),
                                 {0, 9, 8, 2, 0, 2, 0, 2, 9}, // int column: default 0, limits 0 and 9
                                 {2, 9}});
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    ValueReader reader(stream);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { table.ReadColumns(reader); }),
              "Error occured when creating column 1: Error Column Class not defined");
    ASSERT_EQ(table.ColCount(), 1);
    EXPECT_EQ(table.Column<TIntColumn>(0).Maximum(), 9);

    const Bytes noCount = {6, 0};
    ValueReader empty(noCount);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { table.ReadColumns(empty); }), "Error reading column count");
    const Bytes cutShort = {2, 1, 2, 4, 1};
    ValueReader cut(cutShort);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { table.ReadColumns(cut); }),
              "Error occured when creating column 0: Stream read error");
}

TEST(GridColumnStream, OldFloatRecordHasNoDefault)
{
    // The units follow the flags directly, with no marker. The bytes after L1 begin with the
    // integer 2, which ReadFloat would take as a real, so a reader that looked for a default here
    // would give 2 instead of 0.
    const Bytes stream = Concat({{2, 1, 2, 2, 1, 0, 9, 8, 9, 6, 2}, Text("L1"), {2, 2, 1, 0, 9, 8, 8, 6, 0}});
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    ValueReader reader(stream);
    table.ReadColumns(reader);
    ASSERT_EQ(table.ColCount(), 1);
    const auto& column = table.Column<TFloatColumn>(0);
    EXPECT_TRUE(column.TopDepth());
    EXPECT_EQ(column.UnitsString(), "L1");
    EXPECT_EQ(column.Default(), 0);
}

// An old nested-table record names one template by position; column 0 holds three choices.
TEST(GridColumnStream, OldNestedRecordsExpandPerChoice)
{
    const Bytes stream = Concat({{2, 2, 2, 0, 1, 0, 9, 8, 1, 6, 1},
                                 Text("a"),
                                 {6, 1},
                                 Text("b"),
                                 {6, 1},
                                 Text("c"),
                                 {0, 2, 3, 1, 0, 9, 8, 6, 4},
                                 Text("FLEX"),
                                 {2, 4}});
    for (bool hardwired : {false, true}) {
        SCOPED_TRACE(hardwired);
        GridTableContext context;
        std::vector<std::unique_ptr<TGridTable>> others;
        for (int i = 0; i < 6; ++i)
            others.push_back(std::make_unique<TGridTable>(context, GridFamily::Plain));
        TGridTable table(context, GridFamily::Plain);
        table.SetHardwiredButton(hardwired);
        ValueReader reader(stream);
        table.ReadColumns(reader);
        const TGridTableList& templates = table.Column<TTableColumn>(1).Templates();
        ASSERT_EQ(templates.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(templates.ByIdentifier(i), !hardwired);
            // With the button hardwired, the recorded 4 goes into each of the three slots as a
            // position. Without it the 4 is not used, and choices 0, 1, 2 take identifiers 1, 2,
            // 3.
            EXPECT_EQ(templates.GetTableIndex(i), hardwired ? 4 : i + 1);
        }
        ValueWriter writer;
        table.WriteColumns(writer);
        ValueReader back(writer.Bytes());
        TGridTable reread(context, GridFamily::Plain);
        reread.ReadColumns(back);
        const TGridTableList& written = reread.Column<TTableColumn>(1).Templates();
        for (int i = 0; i < 3; ++i) {
            // Writing stores identifiers even for slots that were read by position, and both
            // tables resolve them in one context to the same pointers.
            EXPECT_TRUE(written.ByIdentifier(i));
            EXPECT_EQ(written.GetElements(i), templates.GetElements(i));
        }
    }
}

TEST(GridColumnStream, ChartTrailerIsRequired)
{
    GridTableContext context;
    TGridTable chart(context, GridFamily::Chart);
    const Bytes noTrailer = {2, 0, 9};
    ValueReader reader(noTrailer);
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { chart.ReadColumns(reader); }), "Error reading graphic parameters");
}

// Every table built survives a write and a read into an empty table of its family.
TEST(GridColumnStream, BuiltTablesRoundTrip)
{
    TableDef chart;
    chart.name = "Curve";
    chart.family = GridFamily::Chart;
    chart.identifier = 3;
    chart.chart.visibleChart = true;
    chart.chart.xColumn = 1;
    chart.chart.yColumn = 2;
    chart.chart.getDataFromFile = true;
    chart.columns = {ColumnDef::Float({"y", "Depth"}, "L2", 1.25L, true), ColumnDef::Float({"p"}, "F/L"),
                     ColumnDef::Float({"x"}, ""), ColumnDef::String({"Name"}, "Pile \xC2\xB0", 2.5L).Hidden()};
    TableDef plain;
    plain.name = "Loads";
    plain.identifier = 0;
    // Two choices in column 0 call for two template slots in the nested column; both may name the
    // same table, here one defined later.
    plain.columns = {ColumnDef::Enum({"Condition"}, {"Shear and moment", "Shear and slope"}),
                     ColumnDef::Int({"Count"}, 3, -5, 500), ColumnDef::Table({"Points", ""}, {"Inner", "Inner"})};
    TableDef inner;
    inner.name = "Inner";
    // 70000 does not fit in 16 bits, so the reference to this table takes the four-byte integer
    // form.
    inner.identifier = 70000;
    inner.columns = {ColumnDef::Float({"v"}, "F-L^2", -1e300L)};
    GridTableContext context;
    auto tables = BuildGridTables(context, {chart, plain, inner});
    for (const auto& table : tables) {
        SCOPED_TRACE(table->Name());
        ValueWriter writer;
        table->WriteColumns(writer);
        TGridTable copy(context, table->Family());
        ValueReader reader(writer.Bytes());
        copy.ReadColumns(reader);
        EXPECT_TRUE(reader.AtEnd());
        ValueWriter again;
        copy.WriteColumns(again);
        // Comparing a second write covers each field the stream carries, including those without a
        // comparison below.
        EXPECT_EQ(again.Bytes(), writer.Bytes());
        const ChartOptions& read = copy.Chart();
        const ChartOptions& written = table->Chart();
        EXPECT_EQ(read.visibleChart, written.visibleChart);
        EXPECT_EQ(read.rowsOption, written.rowsOption);
        EXPECT_EQ(read.xColumn, written.xColumn);
        EXPECT_EQ(read.yColumn, written.yColumn);
        EXPECT_EQ(read.x2Column, written.x2Column);
        EXPECT_EQ(read.y2Column, written.y2Column);
    }
}

} // namespace

// A nested-table column whose template is the table that holds it would copy the table into itself: the
// stream is refused before the table changes, and the table goes on taking rows.
TEST(GridColumnStream, NestedColumnWithItsOwnTableAsTemplateIsRefused)
{
    GridTableContext context;
    TGridTable table(context, GridFamily::Plain);
    // With a row present, an accepted column would have to fill its cell with a copy at once, and
    // each copy would need another inside it.
    table.SetMinRows(1);
    table.SetRowCount(1);
    ValueWriter writer;
    writer.WriteInteger(1);
    writer.WriteInteger(static_cast<int>(ColumnKind::Table));
    writer.WriteListBegin();
    writer.WriteListEnd();
    writer.WriteBoolean(true);
    writer.WriteBoolean(false);
    writer.WriteString("FLEXCOLUMN2");
    writer.WriteListBegin();
    writer.WriteInteger(table.Identifier());
    writer.WriteListEnd();
    ValueReader reader(writer.Bytes());
    EXPECT_EQ(MessageOf<std::runtime_error>([&] { table.ReadColumns(reader); }),
              "Error occured when creating column 0: the nested tables contain the table itself");
    EXPECT_EQ(table.ColCount(), 0);
    EXPECT_EQ(table.RowCount(), 1);
    table.SetRowCount(3);
    table.InsertRowGroup(1);
    EXPECT_EQ(table.RowCount(), 4);
}
