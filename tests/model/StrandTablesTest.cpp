#include "model/StrandTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int Uscs = 1;
constexpr int Si = 2;

const std::string ErrorWill = "File Conversion Error\r\rThe strand area could not be matched to a strand size when "
                              "reading the data.\r\rYou will need to edit the prestressing strand data to correct the "
                              "errors.";
const std::string ErrorMay = "File Conversion Error\r\rThe strand area could not be matched to a strand size when "
                             "reading the data.\r\rYou may need to edit the prestressing strand data to correct the "
                             "errors.";
const std::string Found270 = "An exact match was found for a strand size in the Grade 270 strand family. \r\rYou will "
                             "need to edit the prestressing strand data to correct the errors.";
const std::string Found250 = "An exact match was found for a strand size in the Grade 250 strand family. \r\rYou will "
                             "need to edit the prestressing strand data to correct the errors.";

TEST(StrandTables, FamiliesAndEntries)
{
    const int sizes[NumStrandFamilies] = {7, 8, 5, 6, 6, 6, 4};
    for (int family = 0; family < NumStrandFamilies; ++family)
        EXPECT_EQ(sizes[family], StrandFamilySize(family)) << family;
    EXPECT_EQ(11, StrandTableIndex(1, 3));
    EXPECT_EQ(42, StrandTableIndex(6, 3));
    EXPECT_THROW(StrandTableIndex(6, 4), std::out_of_range);
    EXPECT_THROW(StrandTableIndex(0, -1), std::out_of_range);
    EXPECT_THROW(StrandFamilySize(7), std::out_of_range);

    EXPECT_EQ("1/2\"  7-wire A = 0.153 sq. in.", StrandName(11));
    EXPECT_EQ("1\" 160 ksi (check availability) A = 0.85 sq. in.", StrandName(35));
    EXPECT_EQ("0.276\" wire A = 0.0598 sq. in.", StrandName(42));
    EXPECT_THROW(StrandName(0), std::out_of_range);
    EXPECT_THROW(StrandDiameter(43), std::out_of_range);
    EXPECT_EQ(0, StrandDiameter(0) + StrandArea(0) + StrandUnitWeight(0) + StrandBreakingForce(0));
    EXPECT_DOUBLE_EQ(0.4375, static_cast<double>(StrandDiameter(10)));
    EXPECT_DOUBLE_EQ(1.01, static_cast<double>(StrandUnitWeight(15)));
}

TEST(StrandTables, BreakingForces)
{
    const std::pair<int, double> cases[] = {
        {7, 54000},      // 0.216 x 250 ksi
        {11, 41310},     // 0.153 x 270 ksi
        {35, 136000},    // 0.85 x 160 ksi
        {38, 237000},    // 1.58 x 150 ksi, as its name says
        {41, 11784},     // 0.0491 x 240 ksi
    };
    for (const auto& [index, force] : cases)
        EXPECT_NEAR(force, static_cast<double>(StrandBreakingForce(index)), 1e-9) << index;
}

TEST(StrandTables, MatchBySizeArea)
{
    struct Case {
        int units;
        int family;
        Real area;
        bool found;
        int index;
        int matchedFamily;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {Uscs, 0, 0.108L, true, 4, 0, {}},
        {Uscs, 0, 0.1095L, true, 4, 0, {}},           // within 0.002
        {Si, 0, 0.108L * 645.16L, true, 4, 0, {}},
        {Uscs, 1, 0.153L, true, 3, 1, {}},
        {Uscs, 1, 0.16L, true, 3, 1, {}},             // within 0.01: the first such entry
        {Uscs, 0, 0.153L, true, 3, 1, {ErrorWill, Found270}},
        {Uscs, 1, 0.036L, true, 1, 0, {ErrorMay, Found250}},
        {Uscs, 0, 0.5L, false, 0, -1, {ErrorWill}},  // the failure is told once
        {Uscs, 1, 0.5L, false, 9, -1, {ErrorMay, ErrorWill}},
        {Uscs, 2, 0.153L, false, 9, -1, {}},
        {Uscs, -1, 0.153L, false, 9, -1, {}},
    };
    for (const Case& c : cases) {
        int index = 9;
        const StrandMatch match = MatchStrandSizeByArea(c.units, c.family, index, c.area);
        SCOPED_TRACE(testing::Message() << "family " << c.family << " area " << static_cast<double>(c.area));
        EXPECT_EQ(c.found, match.found);
        EXPECT_EQ(c.index, index);
        EXPECT_EQ(c.matchedFamily, match.family);
        std::vector<std::string> texts;
        for (const StrandNotice& notice : match.notices)
            texts.push_back(notice.text);
        EXPECT_EQ(c.notices, texts);
        if (match.notices.size() == 2 && c.found) {
            EXPECT_EQ(StrandNotice::Kind::Information, match.notices[1].kind);
        }
        if (!match.notices.empty()) {
            EXPECT_EQ(StrandNotice::Kind::Error, match.notices[0].kind);
        }
    }
}

} // namespace
