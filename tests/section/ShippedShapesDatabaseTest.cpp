#include "section/ShapesDatabase.h"
#include "section/SteelShapeProperties.h"

#include "components/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;

struct CsvShape {
    std::map<std::string, std::string> cells;
    Real Number(const std::string& column) const { return ParseReal(cells.at(column), '.').value(); }
};

std::vector<CsvShape> ReadCsv()
{
    const auto root = std::filesystem::path(KALNO_FIXTURES).parent_path().parent_path();
    std::ifstream file(root / "section" / "data" / "steel_shapes.csv");
    std::vector<CsvShape> shapes;
    std::vector<std::string> header;
    for (std::string line; std::getline(file, line);) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, ',');)
            cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        CsvShape shape;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            shape.cells[header[i]] = cells[i];
        shapes.push_back(shape);
    }
    return shapes;
}

int FamilyCode(const std::string& name)
{
    for (int f = 0; f < NumShapeFamilies; ++f)
        if (name == ShapeFamilyNames[f])
            return f;
    return -1;
}

void ExpectWithin(Real expected, Real actual, Real relative, const std::string& what)
{
    EXPECT_LE(std::fabs(actual - expected), relative * std::fabs(expected))
        << what << ": expected " << static_cast<double>(expected) << ", got " << static_cast<double>(actual);
}

class ShippedShapes : public testing::Test {
protected:
    void SetUp() override { ASSERT_GT(csv.size(), 20u); }
    const ShapesDatabase db = ShapesDatabase::Load(KALNO_BIN_DIR "/" + std::string(ShapesDatabaseFileName));
    const std::vector<CsvShape> csv = ReadCsv();
};

TEST_F(ShippedShapes, EveryOfferedFamilyHasShapes)
{
    ASSERT_EQ(static_cast<int>(csv.size()), db.ShapeRecordCount());
    for (int family : OfferedFamilies)
        EXPECT_FALSE(db.ShapeNames(family).empty()) << ShapeFamilyNames[family];
    EXPECT_TRUE(db.FindShape(3, "HP14X117").has_value());
    EXPECT_TRUE(db.FindShape(PipeFamily, "Pipe12XS").has_value());
}

// The file holds the CSV's values, and its SI block is the customary block converted.
TEST_F(ShippedShapes, MatchesItsSource)
{
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const CsvShape& shape = csv[i];
        const int family = FamilyCode(shape.cells.at("family"));
        const int row = static_cast<int>(i);
        SCOPED_TRACE(shape.cells.at("name"));
        EXPECT_EQ(shape.cells.at("name"), db.Cell(row, 1));
        const SteelShapeProperties us = ShapePropertiesOf(db, family, row, Uscs);
        const SteelShapeProperties si = ShapePropertiesOf(db, family, row, Si);
        if (family != PipeFamily) {
            EXPECT_EQ(shape.Number("A"), us.area);
            EXPECT_EQ(shape.Number("Ix"), us.ix);
            EXPECT_EQ(shape.Number("Zy"), us.zy);
            EXPECT_EQ(shape.Number("bf"), us.width);
            EXPECT_EQ(shape.Number("tf"), us.flangeThickness);
        } else {
            EXPECT_EQ(shape.Number("OD"), us.width);
            ExpectWithin(0.93L * shape.Number("tnom"), us.webThickness, 1e-6L, "design wall");
        }
        const Real mm = 25.4L;
        ExpectWithin(us.area * mm * mm, si.area, 1e-5L, "SI area");
        ExpectWithin(us.ix * mm * mm * mm * mm, si.ix, 1e-5L, "SI Ix");
        ExpectWithin(us.iy * mm * mm * mm * mm, si.iy, 1e-5L, "SI Iy");
        ExpectWithin(us.zx * mm * mm * mm, si.zx, 1e-5L, "SI Zx");
        ExpectWithin(us.zy * mm * mm * mm, si.zy, 1e-5L, "SI Zy");
        ExpectWithin(us.width * mm, si.width, 1e-5L, "SI width");
        ExpectWithin(us.depth * mm, si.depth, 1e-5L, "SI depth");
        ExpectWithin(us.webThickness * mm, si.webThickness, 1e-5L, "SI web");
    }
}

// Transcription check: the published properties agree with those of the shape's plates (fillets and
// tapered flanges left out) within a few per cent.
TEST_F(ShippedShapes, PropertiesAgreeWithTheirDimensions)
{
    for (int row = 0; row < db.ShapeRecordCount(); ++row) {
        const std::string familyName = db.Cell(row, 0);
        const int family = FamilyCode(familyName);
        const SteelShapeProperties s = ShapePropertiesOf(db, family, row, Uscs);
        SCOPED_TRACE(db.Cell(row, 1));
        if (family == PipeFamily) {
            const Real id = s.width - 2 * s.webThickness;
            const Real pi = std::numbers::pi_v<Real>;
            ExpectWithin(pi / 4 * (s.width * s.width - id * id), s.area, 0.01L, "A");
            ExpectWithin(pi / 64 * (std::pow(s.width, 4) - std::pow(id, 4)), s.ix, 0.01L, "I");
            ExpectWithin((std::pow(s.width, 3) - std::pow(id, 3)) / 6, s.zx, 0.01L, "Z");
            EXPECT_EQ(s.ix, s.iy);
            continue;
        }
        const Real bf = s.width, d = s.depth, tw = s.webThickness, tf = s.flangeThickness;
        const Real hw = d - 2 * tf;
        ExpectWithin(2 * bf * tf + tw * hw, s.area, 0.06L, "A");
        ExpectWithin(bf * d * d * d / 12 - (bf - tw) * hw * hw * hw / 12, s.ix, 0.06L, "Ix");
        ExpectWithin(bf * tf * (d - tf) + tw * hw * hw / 4, s.zx, 0.06L, "Zx");
        if (familyName != "S") {
            ExpectWithin(2 * tf * bf * bf * bf / 12 + hw * tw * tw * tw / 12, s.iy, 0.06L, "Iy");
            ExpectWithin(bf * bf * tf / 2 + hw * tw * tw / 4, s.zy, 0.08L, "Zy");
        }
    }
}

} // namespace
