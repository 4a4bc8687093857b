#include "model/InputTableDefinitions.h"
#include "model/PyModels.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

std::map<std::string, const TableDef*> DefinitionsByName()
{
    std::map<std::string, const TableDef*> byName;
    for (const TableDef& def : InputTableDefinitions())
        byName[def.name] = &def;
    return byName;
}

TEST(PyModels, CodesRunFromOneWithoutGapsAndNamesAreUnique)
{
    std::set<std::string> names, shortNames;
    int expected = 1;
    for (const PyModelInfo& model : PyModels()) {
        EXPECT_EQ(model.code, expected++);
        EXPECT_EQ(FindPyModel(model.code), &model);
        EXPECT_TRUE(names.insert(model.name).second) << model.name;
        EXPECT_TRUE(shortNames.insert(model.shortName).second) << model.shortName;
        EXPECT_NE(std::string(model.profileLabel), "") << model.code;
        // Every model's band is hatched; solid black is left for a code that names none.
        EXPECT_NE(model.layerFill.Hatch, LayerHatch::Solid) << model.code;
    }
    EXPECT_EQ(FindPyModel(0), nullptr);
    EXPECT_EQ(FindPyModel(expected), nullptr);
}

// The layer table offers the models with a property table in code order; its choices and the codes of the
// file go one into the other through the model table, whatever codes have no table.
TEST(PyModels, LayerTableOffersEachModelWithItsPropertyTable)
{
    const auto byName = DefinitionsByName();
    const ColumnDef& choice = byName.at("SoilLayer")->columns[0];
    const ColumnDef& properties = byName.at("SoilLayer")->columns[3];
    const auto offered = OfferedPyModels();
    ASSERT_EQ(choice.names.size(), offered.size());
    ASSERT_EQ(properties.templates.size(), offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        EXPECT_EQ(PyModelCodeOfChoice(number), offered[i]->code);
        EXPECT_EQ(PyModelChoiceOfCode(offered[i]->code), number);
        if (i > 0) {
            EXPECT_GT(offered[i]->code, offered[i - 1]->code);
        }
        EXPECT_EQ(choice.names[i], offered[i]->name);
        EXPECT_EQ(properties.templates[i], offered[i]->tableName);
    }
    EXPECT_EQ(FindPyModel(PyModelCode::FrozenSoil)->tableName, std::string());
    EXPECT_EQ(PyModelChoiceOfCode(PyModelCode::FrozenSoil), 0);
    EXPECT_EQ(PyModelCodeOfChoice(0), 0);
    EXPECT_EQ(PyModelCodeOfChoice(static_cast<int>(offered.size()) + 1), 0);
}

// Each model's property table is the one its row defines, its columns hold what the row says, and a
// property the engine reads carries the same unit code in every model, since the engine scales it by that.
TEST(PyModels, ColumnsAgreeWithThePropertyTables)
{
    const std::map<PyProperty, std::string> engineUnits = {{PyProperty::UnitWeight, "F/L2^3"},
                                                           {PyProperty::Cohesion, "F/L2^2"},
                                                           {PyProperty::FrictionAngle, "DEG."},
                                                           {PyProperty::SubgradeK, "F/L^3"},
                                                           {PyProperty::Eps50, ""},
                                                           {PyProperty::JFactor, ""}};
    const auto byName = DefinitionsByName();
    for (const PyModelInfo* model : OfferedPyModels()) {
        SCOPED_TRACE(model->tableName);
        const TableDef& def = *byName.at(model->tableName);
        EXPECT_EQ(model->propertyTable().name, model->tableName);
        ASSERT_EQ(def.columns.size(), model->columns.size());
        for (std::size_t c = 0; c < def.columns.size(); ++c) {
            const ColumnDef& column = def.columns[c];
            const PyProperty property = model->columns[c];
            EXPECT_EQ(column.kind == ColumnKind::Table, property == PyProperty::UserCurve) << "column " << c;
            if (const auto it = engineUnits.find(property); it != engineUnits.end()) {
                EXPECT_EQ(column.kind, ColumnKind::Float) << "column " << c;
                EXPECT_EQ(column.unitsCode, it->second) << "column " << c;
            }
        }
        EXPECT_EQ(PropertyColumn(*model, PyProperty::UnitWeight), 0);
    }
}

TEST(PyModels, PropertyColumnsOfTheComputedModels)
{
    struct Case {
        int code;
        PyProperty property;
        int column;
    };
    const Case cases[] = {
        {PyModelCode::SoftClay, PyProperty::Cohesion, 1},       {PyModelCode::SoftClay, PyProperty::JFactor, -1},
        {PyModelCode::ApiSoftClay, PyProperty::JFactor, 3},      {PyModelCode::ApiSand, PyProperty::FrictionAngle, 1},
        {PyModelCode::ApiSand, PyProperty::SubgradeK, 2},        {PyModelCode::CementedSilt, PyProperty::Eps50, 3},
        {PyModelCode::ElasticSubgrade, PyProperty::SubgradeK, 1}, {PyModelCode::UserCurves, PyProperty::UserCurve, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertyColumn(*FindPyModel(c.code), c.property), c.column) << c.code;
}

} // namespace
