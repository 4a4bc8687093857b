#include "section/ShapesDatabase.h"
#include "section/SteelShapeProperties.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;

// One database line: fields 0..120, each followed by a comma.
std::string Line(const std::string& family, const std::string& name, const std::map<int, std::string>& fields = {})
{
    std::string line;
    for (int k = 0; k <= 120; ++k) {
        if (k == 0)
            line += family;
        else if (k == 1)
            line += name;
        else if (auto it = fields.find(k); it != fields.end())
            line += it->second;
        line += ',';
    }
    return line;
}

std::string Database(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += EncodeShapeRecord(line);
    return bytes;
}

// A W shape with customary values and distinct SI values, so the test sees which block was read.
const std::map<int, std::string> WShape = {
    {5, "10.6"}, {6, "8.02"}, {11, "8.16"}, {16, "0.445"}, {19, "0.44"}, {38, "119"}, {39, "33.6"}, {42, "40.3"},
    {43, "15.2"}, {82, "6840"}, {83, "204"}, {88, "207"}, {93, "11.3"}, {96, "11.2"}, {115, "49.5"}, {116, "551"},
    {119, "16.8"}, {120, "249"}};

TEST(ShapeRecord, LengthFromDigitBytes)
{
    const std::string text(105, 'x');
    std::string bytes = std::string{3, 1, 0, 5} + text + "tail";
    std::size_t position = 0;
    EXPECT_EQ(text, ReadShapeRecord(bytes, position));
    EXPECT_EQ(109u, position);
    EXPECT_EQ(bytes.substr(0, 109), EncodeShapeRecord(text));
}

TEST(ShapeRecord, DamagedFilesAreRefused)
{
    const std::string cases[] = {
        std::string{2, 1, 12} + std::string(112, 'x'), // a digit byte above 9
        std::string{2, 5, 0} + "short",                // the text runs past the end
        std::string{3, 1},                             // the digits run past the end
        std::string{0},                                // no digits
        std::string{6, 9, 9, 9, 9, 9, 9} + "x",        // longer than a record may be
        std::string(),                                 // empty
        EncodeShapeRecord(Line("W", "W8X31")) + std::string{1},
    };
    for (const std::string& bytes : cases)
        EXPECT_THROW(ShapesDatabase::FromBytes(bytes), EInOutError) << bytes.size();
    EXPECT_THROW(ShapesDatabase::Load("/nonexistent/steel_shapes.csb"), EInOutError);
}

TEST(ShapesDatabase, FamiliesAreRunsOfTheirName)
{
    // No M, S or C records, and the pipe is the last record of the file.
    const ShapesDatabase db = ShapesDatabase::FromBytes(Database({
        Line("W", "W8X31", WShape), Line("W", "W10X49"), Line("HP", "HP10X42"), Line("HP", "HP12X53"),
        Line("HSS", "HSS6X6X1/2"), Line("PIPE", "Pipe6STD"), Line("PIPE", "Pipe8STD")}));
    EXPECT_EQ(7, db.ShapeRecordCount());
    EXPECT_EQ((std::vector<std::string>{"W8X31", "W10X49"}), db.ShapeNames(0));
    EXPECT_TRUE(db.ShapeNames(1).empty());
    EXPECT_EQ(-1, db.FamilyFirstRecord(1));
    EXPECT_EQ((std::vector<std::string>{"HP10X42", "HP12X53"}), db.ShapeNames(3));
    EXPECT_EQ((std::vector<std::string>{"Pipe6STD", "Pipe8STD"}), db.ShapeNames(PipeFamily));
    EXPECT_EQ(6, db.ShapeRow(PipeFamily, 1));
    EXPECT_THROW(db.ShapeRow(PipeFamily, 2), EListError);
    EXPECT_THROW(db.ShapeRow(1, 0), EListError);
    EXPECT_EQ(std::optional<int>(1), db.FindShape(3, "HP12X53"));
    EXPECT_EQ(std::nullopt, db.FindShape(3, "HP14X117"));
    EXPECT_EQ(std::nullopt, db.FindShape(0, "HP12X53"));
    // The SI block starts at field 78.
    EXPECT_EQ("6840", db.Cell(0, ShapeSiBlock + 5));
    EXPECT_EQ("", db.Cell(1, ShapeSiBlock + 5));
}

TEST(ShapesDatabase, ShortLinesHaveEmptyFields)
{
    const ShapesDatabase db = ShapesDatabase::FromBytes(Database({"W,W8X31,,,31,9.13,after last comma"}));
    EXPECT_EQ("9.13", db.Cell(0, 5));
    EXPECT_EQ("", db.Cell(0, 6));
    EXPECT_EQ("", db.Cell(0, 86));
}

TEST(SteelShapeProperties, CustomaryAndSiBlocks)
{
    const ShapesDatabase db = ShapesDatabase::FromBytes(Database({Line("W", "W8X31", WShape)}));
    const SteelShapeProperties us = ShapePropertiesOf(db, 0, 0, Uscs);
    EXPECT_DOUBLE_EQ(10.6, static_cast<double>(us.area));
    EXPECT_DOUBLE_EQ(119, static_cast<double>(us.ix));
    EXPECT_DOUBLE_EQ(33.6, static_cast<double>(us.zx));
    EXPECT_DOUBLE_EQ(8.16, static_cast<double>(us.width));
    EXPECT_DOUBLE_EQ(8.02, static_cast<double>(us.depth));
    EXPECT_DOUBLE_EQ(0.445, static_cast<double>(us.webThickness));
    EXPECT_DOUBLE_EQ(0.44, static_cast<double>(us.flangeThickness));
    const SteelShapeProperties si = ShapePropertiesOf(db, 0, 0, Si);
    EXPECT_DOUBLE_EQ(6840, static_cast<double>(si.area));
    EXPECT_DOUBLE_EQ(49.5e6, static_cast<double>(si.ix));
    EXPECT_DOUBLE_EQ(551e3, static_cast<double>(si.zx));
    EXPECT_DOUBLE_EQ(16.8e6, static_cast<double>(si.iy));
    EXPECT_DOUBLE_EQ(249e3, static_cast<double>(si.zy));
    EXPECT_DOUBLE_EQ(207, static_cast<double>(si.width));
    EXPECT_DOUBLE_EQ(11.2, static_cast<double>(si.flangeThickness));
}

TEST(SteelShapeProperties, RoundAndRectangularHss)
{
    const std::map<int, std::string> common = {{5, "1"}, {38, "2"}, {39, "3"}, {42, "4"}, {43, "5"}, {23, "0.465"},
                                               {10, "6.625"}, {8, "8"}, {82, "1"}, {115, "2"}, {116, "3"},
                                               {119, "4"}, {120, "5"}, {100, "11.8"}, {87, "168"}, {85, "203"},
                                               {90, "152"}};
    auto rectangular = common;
    rectangular[13] = "6";
    const ShapesDatabase db = ShapesDatabase::FromBytes(
        Database({Line("HSS", "HSS8X6X1/2", rectangular), Line("HSS", "HSS6.625X0.500", common)}));
    const SteelShapeProperties box = ShapePropertiesOf(db, HssFamily, 0, Uscs);
    EXPECT_FALSE(box.round);
    EXPECT_DOUBLE_EQ(6, static_cast<double>(box.width));
    EXPECT_DOUBLE_EQ(8, static_cast<double>(box.depth));
    EXPECT_DOUBLE_EQ(0.465, static_cast<double>(box.webThickness));
    const SteelShapeProperties tube = ShapePropertiesOf(db, HssFamily, 1, Si);
    EXPECT_TRUE(tube.round);
    EXPECT_DOUBLE_EQ(168, static_cast<double>(tube.width));
    EXPECT_DOUBLE_EQ(168, static_cast<double>(tube.depth));
    EXPECT_DOUBLE_EQ(11.8, static_cast<double>(tube.flangeThickness));
}

TEST(SteelShapeProperties, MissingNumbersRaise)
{
    auto shape = WShape;
    shape[6] = "\xE2\x80\x93";
    const ShapesDatabase db = ShapesDatabase::FromBytes(Database({Line("W", "W8X31", shape), Line("W", "W0")}));
    EXPECT_THROW(ShapePropertiesOf(db, 0, 0, Uscs), EConvertError);
    EXPECT_THROW(ShapePropertiesOf(db, 0, 1, Uscs), EConvertError);
}

TEST(SteelShapeBoxes, BySectionTypeAndFamily)
{
    SteelShapeProperties shape;
    shape.area = 10;
    shape.ix = 100;
    shape.iy = 30;
    shape.zx = 20;
    shape.zy = 8;
    shape.width = 8;
    shape.depth = 9;
    shape.webThickness = 0.4L;
    shape.flangeThickness = 0.5L;
    struct Case {
        int family, type, elasticShape;
        const char *widthBox, *widthCaption, *secondCaption;
        Real second, inertia, z;
        bool thicknesses;
    };
    const Case cases[] = {
        {0, 17, 0, "XsectWidthDataEdit", "Flange Width", "Section Depth", 9, 100, 20, true},
        {0, 18, 0, "XsectWidthDataEdit", "Flange Width", "Section Depth", 9, 30, 8, true},
        {3, 12, 7, "SectionTopWidthDataEdit", "HP Flange Wid., ", "HP Depth", 9, 100, 20, true},
        {2, 11, 8, "SectionTopWidthDataEdit", "S Flange Wid., ", "S Depth", 9, 30, 8, true},
        {6, 11, 7, "SectionTopWidthDataEdit", "W Flange Wid., ", "W Depth", 9, 100, 20, true},
        {PipeFamily, 11, 7, "SectionTopWidthDataEdit", "Elas. Sect. Diam. ", "Wall Thickness", 0.4L, 100, 20, false},
        {PipeFamily, 3, 0, "XsectCoreVoidDiamDataEdit", "", "", 0.4L, 100, 20, false},
        {PipeFamily, 18, 0, "XsectDiamDataEdit", "Pipe Outside Diameter", "PipeWallThickness", 0.4L, 30, 8, false},
    };
    for (const Case& c : cases) {
        const SteelShapeBoxes boxes = SteelShapeBoxesFor(shape, c.family, c.type, c.elasticShape);
        SCOPED_TRACE(testing::Message() << "family " << c.family << " type " << c.type);
        EXPECT_EQ(c.widthBox, boxes.widthBox);
        EXPECT_EQ(c.widthCaption, boxes.widthCaption);
        EXPECT_EQ(c.secondCaption, boxes.secondCaption);
        EXPECT_EQ(8, boxes.width);
        EXPECT_EQ(c.second, boxes.second);
        EXPECT_EQ(10, boxes.area);
        EXPECT_EQ(c.inertia, boxes.inertia);
        EXPECT_EQ(c.z, boxes.zModulus);
        EXPECT_EQ(c.thicknesses, boxes.flangeThickness.has_value());
        EXPECT_EQ(c.thicknesses, boxes.webThickness.has_value());
    }
}

} // namespace
