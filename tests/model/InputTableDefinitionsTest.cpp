/*
 * Holds the table definitions to the rules their users depend on: names and identifiers that do
 * not clash, columns, templates and limits that fit together, and texts that match to the letter.
 * Find fetches one definition by name, and the tests mix such look-ups with walks over the whole
 * list. No test leaves state behind for another. Expected counts and texts are written out here,
 * so a deliberate change of a definition they cover needs the same change in the test.
 */
#include "model/InputTableDefinitions.h"

#include "InputTableCount.h"

#include "model/PyModels.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// Returns the list's own entry, not a copy. An unknown name throws, which gtest reports as a
// failure of the calling test, so callers need no null check. The first match wins, which is
// unambiguous because InventoryAndIdentifiers requires unique names.
const TableDef& Find(const std::string& name)
{
    for (const TableDef& def : InputTableDefinitions())
        if (def.name == name)
            return def;
    throw std::runtime_error("no table " + name);
}

TEST(InputTableDefinitions, InventoryAndIdentifiers)
{
    const auto& defs = InputTableDefinitions();
    // The expected count is built from the offered models and the macro list, not from the
    // definitions, so a table added on one side alone stops the test here.
    ASSERT_EQ(defs.size(), InputTableCount());
    std::set<std::string> names;
    std::map<GridFamily, std::set<int>> identifiers;
    int plain = 0;
    for (const TableDef& def : defs) {
        EXPECT_TRUE(names.insert(def.name).second) << def.name;
        // The map makes an empty set when a family first turns up. An insert that finds the
        // identifier already there returns false, so a number may repeat across families but not
        // within one.
        EXPECT_TRUE(identifiers[def.family].insert(def.identifier).second) << def.name << " " << def.identifier;
        plain += def.family == GridFamily::Plain;
    }
    // The p-y models' property tables are all chart tables; 19 of the other tables are plain.
    EXPECT_EQ(plain, 19);
    // The same identifier serves once in each family.
    EXPECT_EQ(Find("Interaction_Diagram_AxialThrustLoadsPercentageGridTable").identifier, 17);
    EXPECT_EQ(Find("DistributedLateralLoadGridTable").identifier, 17);
}

TEST(InputTableDefinitions, TemplatesColumnsAndLimitsAreConsistent)
{
    // Filled in a pass of its own, so that a template may name a table standing later in the list.
    // The map keeps pointers, so the entries must stay in place until the test ends.
    std::map<std::string, const TableDef*> byName;
    for (const TableDef& def : InputTableDefinitions())
        byName[def.name] = &def;

    for (const TableDef& def : InputTableDefinitions()) {
        SCOPED_TRACE(def.name);
        EXPECT_GE(def.minRows, 1);
        // A maxRows of 0 passes whatever minRows is; any other value must reach minRows, so 1
        // against 2 fails.
        EXPECT_TRUE(def.maxRows == 0 || def.maxRows >= def.minRows);
        ASSERT_FALSE(def.columns.empty());
        if (def.chart.visibleChart) {
            EXPECT_LT(def.chart.xColumn, static_cast<int>(def.columns.size()));
            EXPECT_LT(def.chart.yColumn, static_cast<int>(def.columns.size()));
        }
        for (std::size_t c = 0; c < def.columns.size(); ++c) {
            const ColumnDef& col = def.columns[c];
            if (col.kind == ColumnKind::Table) {
                // With a leading choice column each choice needs its own template, so the soil
                // layer table needs one per p-y model name. Otherwise exactly one template serves
                // all rows.
                const std::size_t expected =
                    def.columns[0].kind == ColumnKind::Enum ? def.columns[0].names.size() : 1;
                EXPECT_EQ(col.templates.size(), expected);
                for (const std::string& name : col.templates) {
                    // This has to stop the test before the next line, where byName[name] would
                    // insert a null pointer for an unknown name and then dereference it.
                    ASSERT_TRUE(byName.count(name)) << name;
                    EXPECT_EQ(byName[name]->family, def.family) << name;
                }
            }
            if (col.kind == ColumnKind::Float && col.topDepth) {
                // A topDepth column needs a Float column directly to its right. The bound is
                // asserted first because the next line indexes that neighbour.
                ASSERT_LT(c + 1, def.columns.size());
                EXPECT_EQ(def.columns[c + 1].kind, ColumnKind::Float);
            }
            if (col.kind == ColumnKind::Enum) {
                EXPECT_FALSE(col.names.empty());
            }
        }
    }
    // The loop above compares the templates only with the choices of column 0, so both lists could
    // lack the same model; this ties them to the offered models.
    EXPECT_EQ(Find("SoilLayer").columns[3].templates.size(), OfferedPyModels().size());
    EXPECT_TRUE(Find("SoilLayer").columns[1].topDepth);
}

TEST(InputTableDefinitions, AnchorTextsWordForWord)
{
    const TableDef& soil = Find("SoilLayer");
    EXPECT_EQ(soil.caption, "Soil Layers");
    EXPECT_EQ(soil.topLeft, "Layer   ");
    EXPECT_FALSE(soil.hardwiredButton);
    // Trailing blanks are part of the heading: 21 characters of text and 33 blanks make 54.
    EXPECT_EQ(soil.columns[0].headings[0], "Select p-y Curve Type" + std::string(33, ' '));
    EXPECT_EQ(soil.columns[0].headings[1], "from Drop-down List ");
    EXPECT_EQ(soil.columns[0].names[0], "Soft Clay (Matlock)");
    // A cell stores its choice counted from 1, so names[16] belongs to the stored value 17.
    EXPECT_EQ(soil.columns[0].names[16], "User Input p-y Curves");
    EXPECT_EQ(soil.columns[1].unitsCode, "L2");
    EXPECT_EQ(soil.columns[3].templates[8], "RollinsHybridGridTableChart");

    EXPECT_EQ(Find("SoftClay").topLeft.size(), 19u);
    EXPECT_EQ(Find("SoftClay").columns[1].headings[1], "Cohesion, c. ");
    EXPECT_EQ(Find("Silts").caption, "Cemented c-phi Soil ");
    EXPECT_EQ(Find("PileHeadLoadsGridTable").columns[0].headings[0].size(), 93u);
    EXPECT_EQ(Find("PileHeadLoadsGridTable").columns[0].names[2],
              "(1) Shear [lb or kN] and (2) Rotational Stiff. [M/rad]");
    EXPECT_TRUE(Find("PileHeadLoadsGridTable").columns[1].unitsCode.empty());
    EXPECT_EQ(Find("PileHeadLoadsGridTable").topLeft, "Load  Case    ");
    EXPECT_EQ(Find("LoadCombosGridTable").columns.size(), 16u);
    EXPECT_EQ(Find("LoadCombosGridTable").columns[15].headings[0].size(), 54u);
    EXPECT_EQ(Find("PYMultipliers").columns[1].floatDefault, 1);
    EXPECT_EQ(Find("UserInput_Moment_vs_Curvature_GridTableChart").columns[1].unitsCode, "RAD/L");
    EXPECT_EQ(Find("PSLayoutDeformedBar").columns[0].names[5], "1-3/8\" 150 ksi");
    EXPECT_FALSE(Find("RebarLayout").columns[4].visible);
    EXPECT_EQ(Find("Custom_Rebar_GridTableChart").columns[3].textDefault, "Enter bar name");
    EXPECT_EQ(Find("MultipleDistributedLoadsGridTableChart").maxRows, 0);

    const TableDef& tipShear = Find("TipShearResistanceGridTable");
    EXPECT_TRUE(tipShear.chart.getDataFromFile);
    EXPECT_TRUE(tipShear.chart.visibleChart);
    EXPECT_EQ(tipShear.chart.xColumn, 0);
    EXPECT_EQ(tipShear.chart.yColumn, 1);
    const TableDef& distributed = Find("DistributedLateralLoadGridTable");
    EXPECT_TRUE(distributed.chart.invertedYAxis);
    // The axes are the other way round from the tip shear chart: column 0 goes on the y axis,
    // which is inverted.
    EXPECT_EQ(distributed.chart.xColumn, 1);
    EXPECT_EQ(distributed.chart.yColumn, 0);
}

TEST(InputTableDefinitions, LongChoiceLists)
{
    const auto& rebars = Find("RebarLayout").columns[0].names;
    // Cells store a choice by its position, so a name inserted or dropped midway would turn later
    // stored numbers into other bars. The entries checked are spread over the list to catch such a
    // shift, and the blank last one counts towards the 150.
    ASSERT_EQ(rebars.size(), 150u);
    EXPECT_EQ(rebars[0], "User Defined");
    EXPECT_EQ(rebars[6], "US Std. #8");
    EXPECT_EQ(rebars[58], "3 mm");
    EXPECT_EQ(rebars[119], "63.5 mm (2.5 in.)");
    EXPECT_EQ(rebars[133], "76.2 mm (3.0 in.)");
    EXPECT_EQ(rebars[146], "88.9 mm (3.5 in.)");
    EXPECT_EQ(rebars[148], "90 mm");
    EXPECT_EQ(rebars[149], "");

    const auto& rocks = Find("MassiveRockProperties").columns[2].names;
    ASSERT_EQ(rocks.size(), 73u);
    EXPECT_EQ(rocks[0], "Select type of rock or value of mi");
    EXPECT_EQ(rocks[42], "(igneous) tuff, mi = 13 ");
    // Both ends of the user-defined run lie 39 below their index: 43 gives 4 and 71 gives 32.
    EXPECT_EQ(rocks[43], "(unclassified) user-defined mi = 4");
    EXPECT_EQ(rocks[71], "(unclassified) user-defined mi = 32");
    EXPECT_EQ(rocks[72], "");
    EXPECT_EQ(Find("MassiveRockProperties").columns[2].headings[1].size(), 55u);
}

TEST(InputTableDefinitions, HelpTexts)
{
    // 28 of the tables other than the p-y models' property tables have a help text.
    std::set<std::string> propertyTables;
    for (const PyModelInfo* model : OfferedPyModels())
        propertyTables.insert(model->tableName);
    int otherWithComments = 0;
    for (const TableDef& def : InputTableDefinitions())
        otherWithComments += !propertyTables.count(def.name) && !def.comments.empty();
    EXPECT_EQ(otherWithComments, 28);
    EXPECT_EQ(Find("py_Output_Depths").comments, "Up to 50 output depths may be specified.");
    // The breaks in this text are bare carriage returns without a line feed, and the blank before
    // the first one belongs to the text.
    EXPECT_EQ(Find("SoftClay").comments,
              "Kalno linearly interpolates over vertical depth to compute values between the \r"
              "top and bottom of the layer.\r\r"
              "Kalno will substitute a default value for E50 if the input value equals zero.");
    EXPECT_EQ(Find("PYMultipliers").comments.back(), '\r');
    EXPECT_EQ(Find("PushOverDeflectionsGridTable").comments,
              "Enter the deflections for the push-over analysis. Values will be sorted from low to high prior to "
              "analysis.");
    EXPECT_TRUE(Find("Loess").comments.empty());
}

} // namespace
