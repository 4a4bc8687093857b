#include "section/SectionEditSession.h"

#include "components/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A problem of three committed sections of lengths 10, 20 and 30.
class SectionEditSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        data->i_NumSections = 3;
        for (int k = 1; k <= 3; ++k)
            data->SectionData[k].SectLength = 10.0L * k;
        // Stale working copies from an earlier pass.
        for (int k = 1; k <= MaxSections; ++k)
            data->EditSection[k].SectLength = -1;
    }

    std::vector<Real> WorkingLengths(const SectionEditSession& session) const
    {
        std::vector<Real> lengths;
        for (int k = 1; k <= session.NumSections(); ++k)
            lengths.push_back(session.Working(k).SectLength);
        return lengths;
    }

    std::unique_ptr<TProgramData> data = std::make_unique<TProgramData>();
};

TEST_F(SectionEditSessionTest, BeginAndSwitch)
{
    SectionEditSession session(*data);
    EXPECT_EQ(3, session.NumSections());
    EXPECT_EQ(1, session.ShownSection());
    EXPECT_EQ(10, session.Buffer().SectLength);
    EXPECT_EQ((std::vector<Real>{10, 20, 30}), WorkingLengths(session));

    session.Buffer().SectLength = 11;
    session.SwitchTo(3);
    EXPECT_EQ(3, data->i_section);
    EXPECT_EQ(30, session.Buffer().SectLength);
    EXPECT_EQ(11, session.Working(1).SectLength);
    EXPECT_EQ(10, data->SectionData[1].SectLength);
    EXPECT_THROW(session.SwitchTo(4), EListError);
    EXPECT_THROW(session.SwitchTo(0), EListError);
    EXPECT_EQ((std::vector<std::string>{"Section 1, Top", "Section 2", "Section 3"}), session.SelectorItems());
    EXPECT_EQ("Number of Defined Sections = 3", session.NumberLabel());
}

TEST_F(SectionEditSessionTest, AddInsertDelete)
{
    struct Case {
        const char* what;
        void (*edit)(SectionEditSession&);
        std::vector<Real> lengths;
        int shown;
    };
    const Case cases[] = {
        {"add a copy", [](SectionEditSession& s) { s.SwitchTo(2); s.Add(true); }, {10, 20, 30, 20}, 4},
        {"add a new section", [](SectionEditSession& s) { s.Add(false); }, {10, 20, 30, 0}, 4},
        {"insert on the first", [](SectionEditSession& s) { s.Insert(); }, {10, 10, 20, 30}, 1},
        {"insert on the last", [](SectionEditSession& s) { s.SwitchTo(3); s.Insert(); }, {10, 20, 30, 30}, 3},
        {"delete the first", [](SectionEditSession& s) { s.Delete(1); }, {20, 30}, 2},
        {"delete the last", [](SectionEditSession& s) { s.Delete(3); }, {10, 20}, 2},
        {"delete the shown one after an edit", [](SectionEditSession& s) { s.SwitchTo(2); s.Buffer().SectLength = 25; s.Delete(1); }, {25, 30}, 2},
    };
    for (const Case& c : cases) {
        SectionEditSession session(*data);
        c.edit(session);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.lengths, WorkingLengths(session));
        EXPECT_EQ(c.shown, session.ShownSection());
        EXPECT_EQ(session.Working(c.shown).SectLength, session.Buffer().SectLength);
        EXPECT_EQ(c.lengths.size(), session.SelectorItems().size());
        // Nothing reaches the data before the commit.
        EXPECT_EQ(3, data->i_NumSections);
        EXPECT_EQ(30, data->SectionData[3].SectLength);
    }
}

TEST_F(SectionEditSessionTest, OneSectionIsNeverDeleted)
{
    data->i_NumSections = 1;
    SectionEditSession session(*data);
    EXPECT_FALSE(session.CanDelete());
    session.Delete(1);
    EXPECT_EQ(1, session.NumSections());
    EXPECT_EQ(10, session.Buffer().SectLength);
}

TEST_F(SectionEditSessionTest, NewSectionInTheDataUnits)
{
    data->ConvertScalarsAndSections(2);
    SectionEditSession session(*data);
    session.Add(false);
    const SectionRec& added = session.Working(4);
    SectionRec usDefault;
    usDefault.SetDefaults();
    EXPECT_EQ(11, added.i_SectionType);
    EXPECT_GT(added.SectFpc, 0);
    EXPECT_NE(usDefault.SectFpc, added.SectFpc);
    EXPECT_NE(usDefault.SectRebarCover, added.SectRebarCover);
}

TEST_F(SectionEditSessionTest, TheLimitOfTwentySections)
{
    data->i_NumSections = MaxSections;
    SectionEditSession session(*data);
    EXPECT_FALSE(session.CanAdd());
    EXPECT_EQ("Kalno cannot add another section because the maximum number of sections have been defined.\r\r"
              "Maximum number of sections is limited to 20 sections.",
              session.Add(true).value());
    EXPECT_EQ("Kalno cannot add another section because the maximum number of sections have been defined.\r\r"
              "Maximum number of sections is limited to 20",
              session.Insert().value());
    EXPECT_EQ(MaxSections, session.NumSections());
}

TEST_F(SectionEditSessionTest, CommitAndDiscard)
{
    {
        SectionEditSession discarded(*data);
        discarded.Buffer().SectLength = 99;
        discarded.Delete(2);
    }
    EXPECT_EQ(3, data->i_NumSections);
    EXPECT_EQ(10, data->SectionData[1].SectLength);
    EXPECT_EQ(20, data->SectionData[2].SectLength);

    SectionEditSession session(*data);
    session.Buffer().SectLength = 15;
    session.Insert();
    session.Commit();
    session.Commit();
    EXPECT_EQ(4, data->i_NumSections);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ((std::vector<Real>{15, 15, 20, 30})[k - 1], data->SectionData[k].SectLength) << k;
}

} // namespace
