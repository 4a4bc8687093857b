#include "app/FileNames.h"
#include "app/RecentFiles.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Captions(const RecentFiles& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < RecentFiles::Count(); ++i)
        if (!list.Slot(i).caption.empty())
            out.push_back(list.Slot(i).caption);
    return out;
}

TEST(RecentFiles, AnOpenedFileMovesToTheHeadWithoutDuplicate)
{
    RecentFiles list;
    for (const char* f : {"C", "B", "A"})
        list.Add(f, 1);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"A", "B", "C"}));
    list.Add("C", 2);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(list.Slot(0).tag, 2);
    list.Add("D", 1);
    EXPECT_EQ(Captions(list), (std::vector<std::string>{"D", "C", "A", "B"}));
}

TEST(RecentFiles, ANinthFileDropsTheLastAndNamesDifferByCase)
{
    RecentFiles list;
    for (int i = 1; i <= 8; ++i)
        list.Add("f" + std::to_string(i), i);
    list.Add("f9", 1);
    const auto captions = Captions(list);
    ASSERT_EQ(captions.size(), 8u);
    EXPECT_EQ(captions.front(), "f9");
    EXPECT_EQ(captions.back(), "f2");
    list.Add("F9", 1);
    EXPECT_EQ(Captions(list)[1], "f9");
}

TEST(FileNames, CaptionsAndNewFileNames)
{
    EXPECT_EQ(MainCaption("/home/ann/piles/pile 1.kn10d"), "Kalno 2018.10.04 - pile 1.kn10d");
    EXPECT_EQ(MainCaption("New Kalno (USCS units).kn10d"), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    EXPECT_EQ(DefaultNewFileName(1), "New Kalno (USCS units).kn10d");
    EXPECT_EQ(DefaultNewFileName(2), "New Kalno (SI units).kn10d");
}

TEST(FileNames, CommandLineNameGetsTheExtensionOnlyWithoutAnyDot)
{
    EXPECT_EQ(CommandLineFileName("pile"), "pile.kn10d");
    EXPECT_EQ(CommandLineFileName("/data/pile"), "/data/pile.kn10d");
    EXPECT_EQ(CommandLineFileName("/data/v1.2/pile"), "/data/v1.2/pile");
    EXPECT_EQ(CommandLineFileName("pile.kn9d"), "pile.kn9d");
}

TEST(FileNames, ChangedExtensions)
{
    EXPECT_EQ(ChangeFileExt("/a/b.c/pile.kn10d", ".kn10p"), "/a/b.c/pile.kn10p");
    EXPECT_EQ(ChangeFileExt("/a/pile", ".kn10o"), "/a/pile.kn10o");
}

TEST(FormatVersions, FilterIndexesVersionsAndExtensions)
{
    const std::vector<std::pair<int, TKalnoVersion>> table = {
        {1, TKalnoVersion::KNvKalno10}, {2, TKalnoVersion::KNvKalno9}, {3, TKalnoVersion::knvKalno8},
        {4, TKalnoVersion::KNvKalno7},  {5, TKalnoVersion::KNvKalno6}, {6, TKalnoVersion::KNvKalno5},
        {7, TKalnoVersion::KNvKalno4},  {8, TKalnoVersion::KNvPredecessor},
    };
    for (auto [index, version] : table) {
        EXPECT_EQ(IntToVersion(index), version) << index;
        EXPECT_EQ(VersionToInt(version), index) << index;
    }
    EXPECT_EQ(IntToVersion(0), TKalnoVersion::KNvKalno10);
    EXPECT_EQ(IntToVersion(9), TKalnoVersion::KNvKalno10);
    EXPECT_EQ(VersionToInt(TKalnoVersion::KNvKalno3), 1);
    EXPECT_EQ(VersionToInt(TKalnoVersion::knvKalno13), 1);

    EXPECT_EQ(FileNameToVersion("a.kn10d"), TKalnoVersion::KNvKalno10);
    EXPECT_EQ(FileNameToVersion("/x.kn9d/a.kn8d"), TKalnoVersion::knvKalno8);
    EXPECT_EQ(FileNameToVersion("a.kn6d"), TKalnoVersion::KNvKalno6);
    EXPECT_EQ(FileNameToVersion("PILE.KN10D"), TKalnoVersion::KNvKalno10);
    EXPECT_EQ(FileNameToVersion("a.knd"), TKalnoVersion::KNvKalno5);
    EXPECT_EQ(FileNameToVersion("noextension"), TKalnoVersion::KNvKalno5);
    ASSERT_EQ(OpenFilters().size(), 6u);
    EXPECT_EQ(OpenFilters()[1].text, "Kalno 2016-9 (*.kn9d)");
}

} // namespace
