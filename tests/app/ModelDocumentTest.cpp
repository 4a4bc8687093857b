#include "app/ModelDocument.h"

#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "model/UnitSystem.h"
#include "platform/TestServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ModelDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("kalno_modeldoc_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    TestServices services;
    ModelDocumentFactory factory;
};

TEST_F(ModelDocuments, SavedDataReadsBackIntoTheLiveTables)
{
    auto doc = factory.CreateNew("New Kalno (USCS units).kn10d");
    const std::string file = (dir / "pile.kn10d").string();
    doc->Data().FileName = file;
    doc->Data().Title1 = "Project Name: Test pile";
    factory.Tables().SoilLayer.SetIntValue(0, 0, 17);
    doc->Data().SectionData[1].i_SectionType = 4;
    doc->Data().SectionData[1].SectCasingWallThick = 0.5L;
    doc->Save();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(doc->Data().FileVersion, TKalnoVersion::KNvKalno10);

    auto fresh = factory.CreateNew("New Kalno (USCS units).kn10d");
    AppState cleared;
    fresh->FillTableState(cleared);
    EXPECT_FALSE(cleared.soilLayerHasUserCurves);

    auto read = factory.Read(file, TKalnoVersion::KNvKalno10);
    EXPECT_EQ(read->Data().Title1, "Project Name: Test pile");
    EXPECT_EQ(read->Data().SectionData[1].i_SectionType, 4);
    EXPECT_EQ(read->Data().SectionData[1].SectCasingWallThick, 0.5L);
    AppState state;
    read->FillTableState(state);
    EXPECT_TRUE(state.soilLayerHasUserCurves);
    EXPECT_FALSE(read->TablesChanged());
    EXPECT_FALSE(read->HasInputTables());  // no editor windows in headless use
}

// Results are drawn with the input in the units of their run: a converted copy, the data on screen untouched;
// a value the other system cannot hold leaves the copy as the data are rather than fail the reading.
TEST_F(ModelDocuments, ResultInputsComeInTheUnitsAsked)
{
    auto doc = factory.CreateNew("New Kalno (SI units).kn10d");
    doc->SetUnits(SIUnits);
    InputTables& tables = factory.Tables();
    tables.SoilLayer.SetFloatValue(SoilLayerColumn::Top, 0, 0);
    tables.SoilLayer.SetFloatValue(SoilLayerColumn::Bottom, 0, 9.144L);
    ResultInputs inputs;
    doc->FillResultInputs(inputs, USCSUnits);
    EXPECT_EQ(inputs.Units, USCSUnits);
    ASSERT_EQ(inputs.SoilLayers.size(), 1u);
    EXPECT_NEAR(static_cast<double>(inputs.SoilLayers[0].Bottom), 30.0, 1e-6);
    EXPECT_EQ(doc->Data().Units(), SIUnits);
    EXPECT_EQ(tables.SoilLayer.GetFloatValue(SoilLayerColumn::Bottom, 0), 9.144L);

    doc->FillResultInputs(inputs, SIUnits);
    EXPECT_EQ(inputs.SoilLayers[0].Bottom, 9.144L);

    tables.SoilLayer.SetFloatValue(SoilLayerColumn::Bottom, 0, 1e4932L);
    ASSERT_NO_THROW(doc->FillResultInputs(inputs, USCSUnits));
    EXPECT_EQ(inputs.Units, SIUnits);
    EXPECT_EQ(inputs.SoilLayers[0].Bottom, 1e4932L);
}

// Custom bar sizes loaded into memory stay through the opening of a file; a new problem starts without them.
TEST_F(ModelDocuments, ANewProblemStartsWithoutTheCustomBars)
{
    auto doc = factory.CreateNew("New Kalno (USCS units).kn10d");
    const std::string file = (dir / "bars.kn10d").string();
    doc->Data().FileName = file;
    doc->Save();
    ApplicationRebars().LoadCustomBars(USCSUnits, {CustomRebarSize{1.0L, 0, 0.75L}});
    ASSERT_TRUE(ApplicationRebars().CustomBarsInMemory());
    auto read = factory.Read(file, TKalnoVersion::KNvKalno10);
    EXPECT_TRUE(ApplicationRebars().CustomBarsInMemory());
    auto fresh = factory.CreateNew("New Kalno (USCS units).kn10d");
    EXPECT_FALSE(ApplicationRebars().CustomBarsInMemory());
}

TEST_F(ModelDocuments, AFileThatCannotBeReadRaisesAndKeepsTheTables)
{
    factory.Tables().SoilLayer.SetIntValue(0, 0, 17);
    const std::string file = (dir / "bad.kn10d").string();
    std::ofstream(file) << "KALNOP10\r\nOPTIONS\r\nnot a number\r\n";
    EXPECT_ANY_THROW(factory.Read(file, TKalnoVersion::KNvKalno10));
    EXPECT_ANY_THROW(factory.Read((dir / "missing.kn10d").string(), TKalnoVersion::KNvKalno10));
    EXPECT_EQ(factory.Tables().SoilLayer.GetIntValue(0, 0), 17);
}

} // namespace
