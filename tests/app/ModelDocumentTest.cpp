#include "app/ModelDocument.h"

#include "model/InputTables.h"
#include "model/RebarTables.h"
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
