/*
 * Follows custom bar sizes from the file to the table and on to the bar catalogue, and back to a
 * file. ParseCustomRebarFile reads the text without converting anything, FillCustomRebarTable
 * converts to the table's units, and LoadCustomBarsFromTable passes the bars to the catalogue;
 * CustomRebarFileText goes the other way. The fixture tests run the commands around these steps on
 * a temporary user's folder and program folder, and read what was reported from the recorded
 * messages.
 */
#include "app/CustomBarCommands.h"
#include "app/CustomRebarFile.h"

#include "components/Exceptions.h"
#include "model/InputTables.h"
#include "model/UnitSystem.h"
#include "platform/TestServices.h"

#include "../support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomRebarFile, ReadsIntoEitherSystem)
{
    // The format is a units word, the number of bars, then for each bar three numbers and a line
    // with its name. The second number is the inner diameter and the third the area. The second
    // bar has each number on its own line.
    const char* text = "USCS\r\n2\r\n1.128 0 1.0\r\n   Hollow #8 bar with a long name\r\n0.5\r\n0.25\r\n0.1\r\nB\r\n";
    const CustomRebarFile file = ParseCustomRebarFile(text);
    EXPECT_TRUE(file.uscs);
    ASSERT_EQ(file.bars.size(), 2u);
    // Leading spaces are dropped and the name is cut to 20 characters.
    EXPECT_EQ(file.bars[0].name, "Hollow #8 bar with a");
    EXPECT_EQ(file.bars[1].innerDiameter, static_cast<Real>(0.25L));

    InputTables tables;
    TGridTable& table = tables.Custom_Rebar_GridTableChart;
    // Lengths are multiplied by 0.0254 and areas by its square, 0.00064516: a diameter of 1.128
    // inches becomes 0.0286512 meters. Cells are addressed by column first, then row.
    FillCustomRebarTable(table, file, SIUnits);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetFloatValue(0, 0), 1.128L * 0.0254L);
    EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 0)), 0.0286512, 1e-15);
    EXPECT_EQ(table.GetFloatValue(1, 0), 0);
    EXPECT_EQ(table.GetFloatValue(2, 0), static_cast<Real>(0.00064516L));
    EXPECT_EQ(table.GetStringValue(3, 0), "Hollow #8 bar with a");

    // Filling again replaces the earlier rows. File and table now share a system, so the numbers
    // go in as they were read.
    FillCustomRebarTable(table, file, USCSUnits);
    EXPECT_EQ(table.GetFloatValue(0, 0), static_cast<Real>(1.128L));

    // Only the exact word means USCS.
    for (const char* word : {"uscs", "USCS ", "SI"}) {
        // The conversion the other way: 0.0254 meters and 0.00064516 square meters both become 1.
        const CustomRebarFile si = ParseCustomRebarFile(std::string(word) + "\r\n1\r\n0.0254 0 0.00064516\r\nA\r\n");
        EXPECT_FALSE(si.uscs) << word;
        FillCustomRebarTable(table, si, USCSUnits);
        EXPECT_NEAR(static_cast<double>(table.GetFloatValue(0, 0)), 1, 1e-15);
        EXPECT_NEAR(static_cast<double>(table.GetFloatValue(2, 0)), 1, 1e-15);
    }

    // A count of zero is valid and clears the row left by the loop above.
    FillCustomRebarTable(table, ParseCustomRebarFile("SI\r\n0\r\n"), SIUnits);
    EXPECT_EQ(table.RowCount(), 0);
}

// Writes a table, reads the text into a second one and compares every number. A third has no
// finite decimal form, so it shows whether enough digits are written.
TEST(CustomRebarFile, SavedTablesReadBackWholeInBothSystems)
{
    for (int units : {USCSUnits, SIUnits}) {
        InputTables tables;
        TGridTable& table = tables.Custom_Rebar_GridTableChart;
        table.SetUnits(units);
        table.SetRowCount(2);
        table.SetFloatValue(0, 0, 0.0254L);
        table.SetFloatValue(2, 0, 0.0000785398163397448L);
        table.SetFloatValue(0, 1, 1.41L);
        table.SetFloatValue(1, 1, 0.5L);
        table.SetFloatValue(2, 1, 1.0L / 3);
        table.SetStringValue(3, 1, "Hollow bar");
        const std::string text = CustomRebarFileText(table, units);
        // The lengths cover the units word, the line end and the count: 4 + 2 + 1 = 7 characters
        // for USCS and 2 + 2 + 1 = 5 for SI.
        EXPECT_EQ(text.substr(0, units == USCSUnits ? 7 : 5), units == USCSUnits ? "USCS\r\n2" : "SI\r\n2");

        InputTables other;
        other.Custom_Rebar_GridTableChart.SetUnits(units);
        FillCustomRebarTable(other.Custom_Rebar_GridTableChart, ParseCustomRebarFile(text), units);
        // The tolerance grows with the value, so a tiny area is held to as many digits as a large
        // diameter, and a zero must come back as exactly zero.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(static_cast<double>(other.Custom_Rebar_GridTableChart.GetFloatValue(c, r)),
                            static_cast<double>(table.GetFloatValue(c, r)),
                            1e-14 * static_cast<double>(table.GetFloatValue(c, r)))
                    << units << " " << r << " " << c;
        EXPECT_EQ(other.Custom_Rebar_GridTableChart.GetStringValue(3, 1), "Hollow bar");
        RebarCatalogue catalogue;
        LoadCustomBarsFromTable(other.Custom_Rebar_GridTableChart, units, catalogue);
        EXPECT_TRUE(catalogue.CustomBarsInMemory());
    }
}

TEST(CustomRebarFile, CountsAndFaults)
{
    std::string many = "SI\r\n25\r\n";
    for (int i = 0; i < 25; ++i)
        many += "0.01 0 0.0001\r\nbar " + std::to_string(i) + "\r\n";
    // 25 bars are announced and present, but only 20 are kept, and the notice gives the number
    // asked for.
    const CustomRebarFile clamped = ParseCustomRebarFile(many);
    EXPECT_EQ(clamped.bars.size(), 20u);
    EXPECT_NE(clamped.notice.find("25"), std::string::npos);
    // A negative count is read as no bars, not as a fault.
    EXPECT_TRUE(ParseCustomRebarFile("SI\r\n-2\r\n").bars.empty());
    // Numbers may run over lines; a word that is no number, or a file that ends early, names its line.
    EXPECT_EQ(ParseCustomRebarFile("SI\r\n1\r\n0.01\r\n0 0.0001 extra\r\nA\r\n").bars[0].area, static_cast<Real>(0.0001L));
    const std::pair<const char*, const char*> faults[] = {
        {"SI\r\ntwo\r\n", "line 2"}, {"SI\r\n1\r\n0.01 0,5 1\r\nA\r\n", "line 3"}, {"SI\r\n2\r\n1 0 1\r\nA\r\n", "line 5"}};
    for (auto [text, line] : faults) {
        try {
            ParseCustomRebarFile(text);
            // Reached only if nothing was thrown; an exception of another type leaves the test and
            // fails it too.
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find(line), std::string::npos) << e.what();
        }
    }
}

// Gives each test its own folders, table and catalogue, so that no file or bar is left over from
// another test.
class CustomBarCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the program's folder is created. The user's is left out, so that a test can show it
        // is not needed for reading and is made when saving.
        std::filesystem::create_directories(folder / "program");
        folders = {folder / "user", folder / "program"};
    }
    TestServices services;
    TempFolder folder;
    CustomBarFolders folders;
    InputTables tables;
    // Refers into the tables above, which must therefore be declared first.
    TGridTable& table = tables.Custom_Rebar_GridTableChart;
    RebarCatalogue catalogue;
};

TEST_F(CustomBarCommandsTest, StartupReadsTheUsersFileBeforeTheProgramsAndLoadsTheBars)
{
    // No file in either folder is an ordinary start: the result is false, and the check at the end
    // shows that nothing was reported.
    EXPECT_FALSE(ReadCustomBarsAtStartup(folders, table, USCSUnits, catalogue));
    folder.WriteBytes("program/Custom_Rebar.dat", "USCS\r\n1\r\n1 0 0.75\r\nProgram bar\r\n");
    EXPECT_TRUE(ReadCustomBarsAtStartup(folders, table, USCSUnits, catalogue));
    EXPECT_EQ(table.GetStringValue(3, 0), "Program bar");
    EXPECT_TRUE(catalogue.CustomBarsInMemory());
    // The catalogue keeps areas in square meters whatever the table's units: 0.75 square inches
    // become 0.75 * 0.00064516 = 0.00048387.
    EXPECT_NEAR(static_cast<double>(catalogue.RebarArea(FirstCustomRebar)), 0.75 * 0.00064516, 1e-18);

    std::filesystem::create_directories(folder / "user");
    // The program's file is still there, so the name read below proves that the user's file is
    // taken first.
    folder.WriteBytes("user/Custom_Rebar.dat", "SI\r\n1\r\n0.02 0 0\r\nUser bar\r\n");
    EXPECT_TRUE(ReadCustomBarsAtStartup(folders, table, SIUnits, catalogue));
    EXPECT_EQ(table.GetStringValue(3, 0), "User bar");
    // A first bar without area means no custom bars.
    EXPECT_FALSE(catalogue.CustomBarsInMemory());
    EXPECT_EQ(catalogue.RebarArea(FirstCustomRebar), 0);
    EXPECT_TRUE(services.messages.Messages().empty());
}

TEST_F(CustomBarCommandsTest, AFaultyFileIsReportedAndChangesNothing)
{
    // Gives the table and the catalogue a known bar, so that any change made by the faulty file
    // would show.
    table.SetRowCount(1);
    table.SetFloatValue(2, 0, 0.5);
    table.SetStringValue(3, 0, "Kept");
    LoadCustomBarsFromTable(table, USCSUnits, catalogue);
    folder.WriteBytes("program/Custom_Rebar.dat", "USCS\r\n2\r\n1 0 1\r\nA\r\n1 0 x\r\nB\r\n");
    // True although the reading fails: the result tells that a file was found. The first bar in it
    // is sound, yet it does not reach the table, because nothing is filled in before the whole
    // text has been read.
    EXPECT_TRUE(ReadCustomBarsAtStartup(folders, table, USCSUnits, catalogue));
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_NE(services.messages.Messages()[0].text.find("line 5"), std::string::npos);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.GetStringValue(3, 0), "Kept");
    EXPECT_NEAR(static_cast<double>(catalogue.RebarArea(FirstCustomRebar)), 0.5 * 0.00064516, 1e-18);
}

TEST_F(CustomBarCommandsTest, SaveWritesToTheUsersFolderAndLoadSaysSo)
{
    table.SetRowCount(1);
    table.SetFloatValue(0, 0, 0.75);
    table.SetFloatValue(2, 0, 0.44);
    table.SetStringValue(3, 0, "Mine");
    // The user's folder does not exist yet; saving creates it.
    EXPECT_TRUE(SaveCustomBarSizesFile(folders, table, USCSUnits));
    EXPECT_EQ(folder.ReadBytes("user/Custom_Rebar.dat"), "USCS\r\n1\r\n0.75 0 0.44\r\nMine\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "program/Custom_Rebar.dat"));

    // Without an area the first bar no longer counts, so loading leaves no custom bars in memory.
    // The user is told with an information box that names the folder.
    table.SetFloatValue(2, 0, 0);
    LoadCustomBarsIntoMemory(folders, table, USCSUnits, catalogue);
    EXPECT_FALSE(catalogue.CustomBarsInMemory());
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Information);
    EXPECT_NE(services.messages.Messages()[0].text.find((folder / "user").string()), std::string::npos);

    // A folder that cannot be written is reported.
    folder.WriteBytes("blocked", "");
    EXPECT_FALSE(SaveCustomBarSizesFile({folder / "blocked", {}}, table, USCSUnits));
    EXPECT_EQ(services.messages.Messages().back().kind, MessageKind::Error);
}

} // namespace
