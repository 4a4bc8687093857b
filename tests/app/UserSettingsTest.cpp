/*
 * Checks that user settings survive a trip through a settings store: SaveUserSettings writes them
 * to an in-memory store and LoadUserSettings reads them back. All tests but the last start from
 * the same filled store, then damage it, or load it twice and save both copies. They fix the
 * stored text of single values, the defaults used for missing or unusable ones, and the merging of
 * recent files.
 */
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
    // Add puts the newest file first, so a.kn10d, added last, takes slot 0 and b.kn9d slot 1.
    s.recentFiles.Add("/p/b.kn9d", 2);
    s.recentFiles.Add("/p/a.kn10d", 1);
    SaveUserSettings(store, s, 2);
    return store;
}

TEST(UserSettings, RoundTripKeepsEveryValue)
{
    MemorySettings store = FullStore();
    // The raw text is checked as well as the loaded struct, because a save and a load that share
    // the same mistake would still agree with each other.
    EXPECT_EQ(store.ReadValue(key, "EngrUnits"), "2");
    EXPECT_EQ(store.ReadValue(key, "ShowUpdateQuery"), "1");
    EXPECT_EQ(store.ReadValue(key, "MRUitem7"), "");
    EXPECT_EQ(store.ReadValue(key, "MRUtag1"), "2");
    EXPECT_EQ(store.ReadValue(key, "Word Processor"), "/usr/bin/gedit");

    const UserSettings s = LoadUserSettings(store);
    // FullStore never sets userKnown. Loading derives it from the stored values, and the "no
    // Company" case below shows it turning false.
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
        // The default is the tag FullStore gives a.kn10d, so only a case that disturbs the tag has
        // to name another.
        int tag0 = 1;
    };
    // FullStore stores unit system 2, so a fallback to the default 1 is visible. Caption and tag
    // are separate values: without MRUitem0 the caption is empty while the tag 1 is still read.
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
        // Each case gets a fresh store, so that one change does not carry over into the next.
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

// Two windows of the program read the same list at start; each opens files, and the one that quits last
// must not write back the list it read and erase what the other added.
TEST(UserSettings, TwoWindowsThatQuitBothKeepTheFilesTheyOpened)
{
    MemorySettings store = FullStore(); // a.kn10d, b.kn9d
    UserSettings first = LoadUserSettings(store);
    UserSettings second = LoadUserSettings(store);
    first.recentFiles.Add("/p/c.kn10d", 1);
    second.recentFiles.Add("/p/d.kn10d", 1);
    second.recentFiles.Add("/p/b.kn9d", 2);
    first.recentFiles.Add("/p/e.kn8d", 3);
    // The first save stores e, c, a, b. The second window opened d and then b, so these go in
    // front, and b is dropped from its old place: b, d, e, c, a.
    SaveUserSettings(store, first, 1);
    SaveUserSettings(store, second, 1);
    std::vector<std::string> stored;
    for (int d = 0; d < RecentFiles::Count(); ++d)
        stored.push_back(LoadUserSettings(store).recentFiles.Slot(d).caption);
    EXPECT_EQ(stored, (std::vector<std::string>{"/p/b.kn9d", "/p/d.kn10d", "/p/e.kn8d", "/p/c.kn10d", "/p/a.kn10d",
                                                "", "", ""}));
    // Slot 2 holds e.kn8d, which was added with tag 3, so the tag must move with its caption
    // through the merge.
    EXPECT_EQ(LoadUserSettings(store).recentFiles.Slot(2).tag, 3);

    // The list keeps its length: a window that opened eight files leaves the eight, newest first.
    UserSettings third = LoadUserSettings(store);
    for (int i = 1; i <= 8; ++i)
        third.recentFiles.Add("/q/" + std::to_string(i) + ".kn10d", 1);
    SaveUserSettings(store, third, 1);
    const RecentFiles last = LoadUserSettings(store).recentFiles;
    EXPECT_EQ(last.Slot(0).caption, "/q/8.kn10d");
    EXPECT_EQ(last.Slot(7).caption, "/q/1.kn10d");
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
