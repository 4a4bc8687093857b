#include "app/UserSettings.h"
#include "platform/Settings.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

const std::string key = UserSettingsKey;

MemorySettings FullStore()
{
    MemorySettings store;
    UserSettings s;
    s.userName = "Ann";
    s.userCompany = "Office";
    s.wordProcessor = "/usr/bin/gedit";
    s.showUpdateQuery = true;
    s.recentFiles.Add("/p/b.kn9d", 2);
    s.recentFiles.Add("/p/a.kn10d", 1);
    SaveUserSettings(store, s, 2);
    return store;
}

TEST(UserSettings, RoundTripKeepsEveryValue)
{
    MemorySettings store = FullStore();
    EXPECT_EQ(store.ReadValue(key, "EngrUnits"), "2");
    EXPECT_EQ(store.ReadValue(key, "ShowUpdateQuery"), "1");
    EXPECT_EQ(store.ReadValue(key, "MRUitem7"), "");
    EXPECT_EQ(store.ReadValue(key, "MRUtag1"), "2");
    EXPECT_EQ(store.ReadValue(key, "Word Processor"), "/usr/bin/gedit");

    const UserSettings s = LoadUserSettings(store);
    EXPECT_TRUE(s.userKnown);
    EXPECT_EQ(s.userName, "Ann");
    EXPECT_EQ(s.userCompany, "Office");
    EXPECT_EQ(s.wordProcessor, "/usr/bin/gedit");
    EXPECT_TRUE(s.showUpdateQuery);
    EXPECT_EQ(s.engrUnits, 2);
    EXPECT_EQ(s.recentFiles.Slot(0), (RecentFiles::Entry{"/p/a.kn10d", 1}));
    EXPECT_EQ(s.recentFiles.Slot(1), (RecentFiles::Entry{"/p/b.kn9d", 2}));
}

// Each value is read on its own: a missing or mistyped value keeps its default and the others are read.
TEST(UserSettings, MissingOrMistypedValues)
{
    struct Case {
        const char* name;
        std::function<void(MemorySettings&)> change;
        bool userKnown;
        int engrUnits;
        bool showUpdateQuery;
        std::string recent0;
        int tag0 = 1;
    };
    const std::vector<Case> cases = {
        {"complete", [](auto&) {}, true, 2, true, "/p/a.kn10d"},
        {"no Company", [](auto& s) { s.DeleteValue(key, "Company"); }, false, 2, true, "/p/a.kn10d"},
        {"no ShowUpdateQuery", [](auto& s) { s.DeleteValue(key, "ShowUpdateQuery"); }, true, 2, false, "/p/a.kn10d"},
        {"EngrUnits not a number", [](auto& s) { s.WriteString(key, "EngrUnits", "SI"); }, true, 1, true,
         "/p/a.kn10d"},
        {"EngrUnits out of range", [](auto& s) { s.WriteString(key, "EngrUnits", "7"); }, true, 1, true,
         "/p/a.kn10d"},
        {"MRUtag not a number", [](auto& s) { s.WriteString(key, "MRUtag0", "x"); }, true, 2, true, "/p/a.kn10d", 0},
        {"ShowUpdateQuery of the wrong type", [](auto& s) { s.WriteString(key, "ShowUpdateQuery", "x"); }, true,
         2, false, "/p/a.kn10d"},
        {"no MRUitem0", [](auto& s) { s.DeleteValue(key, "MRUitem0"); }, true, 2, true, "", 1},
    };
    for (const auto& c : cases) {
        MemorySettings store = FullStore();
        c.change(store);
        const UserSettings s = LoadUserSettings(store);
        EXPECT_EQ(s.userKnown, c.userKnown) << c.name;
        EXPECT_EQ(s.engrUnits, c.engrUnits) << c.name;
        EXPECT_EQ(s.showUpdateQuery, c.showUpdateQuery) << c.name;
        EXPECT_EQ(s.recentFiles.Slot(0).caption, c.recent0) << c.name;
        EXPECT_EQ(s.recentFiles.Slot(0).tag, c.tag0) << c.name;
        EXPECT_EQ(s.recentFiles.Slot(1).caption, "/p/b.kn9d") << c.name;
    }
}

TEST(UserSettings, EmptyStoreGivesDefaults)
{
    MemorySettings empty;
    const UserSettings s = LoadUserSettings(empty);
    EXPECT_FALSE(s.userKnown);
    EXPECT_EQ(s.engrUnits, 1);
    EXPECT_FALSE(s.showUpdateQuery);
    EXPECT_EQ(s.wordProcessor, "");
    EXPECT_EQ(s.updateCheckAddress, "");
    EXPECT_EQ(s.recentFiles, RecentFiles{});
}

} // namespace
