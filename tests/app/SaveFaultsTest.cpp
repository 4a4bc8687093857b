// Every saver of the application under a write that fails at each system call in turn (a full disc): the
// old files stay as they were and the user is told, naming the file.
#include "app/CustomBarCommands.h"
#include "app/CustomRebarFile.h"
#include "app/LoadTestDataCommands.h"
#include "app/ModelDocument.h"
#include "components/Exceptions.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/UnitSystem.h"
#include "platform/TestServices.h"
#include "tests/support/FailingSaves.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;

namespace {

class SaveFaults : public ::testing::Test {
protected:
    // Writes "old <name>" into each file.
    void WriteOld(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            folder.WriteBytes(name, "old " + name);
    }
    void ExpectOld(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            EXPECT_EQ(folder.ReadBytes(name), "old " + name) << name;
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path()))
            ++files;
        EXPECT_EQ(files, names.size()) << "a temporary file was left";
    }
    // The one message shown since the last call: an error naming the file and the system's reason.
    void ExpectToldAbout(const std::string& name)
    {
        ASSERT_EQ(services.messages.Messages().size(), 1u);
        const RecordedMessage& shown = services.messages.Messages()[0];
        EXPECT_EQ(shown.kind, MessageKind::Error);
        EXPECT_NE(shown.text.find((folder / name).string()), std::string::npos) << shown.text;
        EXPECT_NE(shown.text.find("No space left on device"), std::string::npos) << shown.text;
        services.messages.Clear();
    }

    TempFolder folder;
    TestServices services;
    ModelDocumentFactory factory;
};

// The input file and its graph-title file are saved as a pair: a fault anywhere leaves both and the data.
TEST_F(SaveFaults, InputFileAndGraphTitles)
{
    factory.SetGraphTitleText([] { return std::string("Deflection\r\n0\r\n"); });
    auto doc = factory.CreateNew("New Kalno (USCS units).kn10d");
    doc->Data().FileName = (folder / "pile.kn10d").string();
    doc->Data().Title1 = "Project Name: faults";
    WriteOld({"pile.kn10d", "pile.kn10t"});
    const TKalnoVersion version = doc->Data().FileVersion;
    std::string message;
    ForEachFailingFileCall(
        [&] {
            message.clear();
            try {
                doc->Save();
            } catch (const std::exception& e) {
                message = e.what();
            }
        },
        [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
            if (message.find("The other files were saved") == std::string::npos) {
                ExpectOld({"pile.kn10d", "pile.kn10t"});
                EXPECT_EQ(doc->Data().FileVersion, version);
            } else {
                // Only the last replacement, of the input file, failed: the message says the title file was saved.
                EXPECT_NE(message.find((folder / "pile.kn10t").string()), std::string::npos);
                EXPECT_EQ(folder.ReadBytes("pile.kn10d"), "old pile.kn10d");
            }
            WriteOld({"pile.kn10d", "pile.kn10t"});
        });
    EXPECT_NE(folder.ReadBytes("pile.kn10d").find("Project Name: faults"), std::string::npos);
    EXPECT_EQ(folder.ReadBytes("pile.kn10t"), "Deflection\r\n0\r\n");
}

TEST_F(SaveFaults, LoadCombinationFile)
{
    auto doc = factory.CreateNew("New Kalno (USCS units).kn10d");
    const std::string file = (folder / "combos.LRFD").string();
    WriteOld({"combos.LRFD"});
    std::string message;
    ForEachFailingFileCall(
        [&] {
            message.clear();
            try {
                doc->SaveLRFDCombinations(file);
            } catch (const EInOutError& e) {
                message = e.what();
            }
        },
        [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_NE(message.find(file), std::string::npos) << message;
            ExpectOld({"combos.LRFD"});
        });
    EXPECT_NE(folder.ReadBytes("combos.LRFD"), "old combos.LRFD");
}

TEST_F(SaveFaults, CustomBarSizes)
{
    const CustomBarFolders folders{folder.Path(), {}};
    WriteOld({CustomRebarFileName});
    bool saved = false;
    ForEachFailingFileCall(
        [&] { saved = SaveCustomBarSizesFile(folders, factory.Tables().Custom_Rebar_GridTableChart, USCSUnits); },
        [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(saved);
            ExpectOld({CustomRebarFileName});
            ExpectToldAbout(CustomRebarFileName);
        });
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.ReadBytes(CustomRebarFileName).rfind("USCS\r\n", 0), 0u);
}

TEST_F(SaveFaults, LoadTestData)
{
    auto doc = factory.CreateNew("New Kalno (USCS units).kn10d");
    const TGridTable& table = factory.Tables().LoadTestPileheadShearVsDeflectionGridTableChart;
    LoadTestDataCommands commands;
    WriteOld({"test.LTData"});
    bool saved = false;
    ForEachFailingFileCall(
        [&] {
            services.fileDialogs.AnswerSaveAs(FileDialogChoice{folder / "test.LTData", 1});
            saved = commands.Save(table, doc->Data());
        },
        [&](int n) {
            SCOPED_TRACE(n);
            EXPECT_FALSE(saved);
            ExpectOld({"test.LTData"});
            ExpectToldAbout("test.LTData");
        });
    EXPECT_TRUE(saved);
    EXPECT_EQ(folder.ReadBytes("test.LTData").rfind("1  : US Customary Units", 0), 0u);
}

} // namespace
