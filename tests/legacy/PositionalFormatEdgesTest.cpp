/*
 * Checks how positional pile files are read at their limits: mismatched lengths, odd word counts,
 * tolerances, codes outside their range and counts above their maximum. The tests fill in a
 * PileFile or a list of section lines, change the part under test and load the text through the
 * legacy reader. Read returns the loaded input, while Refusal returns the error text of a file
 * that must not load. Messages gather in the fixture across loads, so a test that loads several
 * files clears them before looking at the next one's. Some bad values are reported and the file
 * still loads; others stop the load, and the tests keep the two apart.
 */
#include "LegacyTestSupport.h"

#include "model/InputTables.h"

#include <cmath>
#include <numbers>

#include <string>
#include <vector>

namespace {

// A positional file of analysis type 1 in parts, for the cases that change one part.
struct PileFile {
    std::string header = "KALNOP5";
    // The first word is the unit code (1 USCS, 2 SI) and the second the analysis type, 1 to 4. The
    // sixth word brings in the soil movement lines.
    std::string control = "1 1 0 0 0 0";
    // Words 1, 2 and 4 are the number of pile increments, the number of section lines and the pile
    // length. Word 2 must follow the size of sectionLines when a case changes it; 480 inches make
    // the 40 ft pile.
    std::string pile = "100 2 0 480 0";
    // Each line gives depth, width, inertia, area and modulus at that depth, so two lines bound
    // one section.
    std::vector<std::string> sectionLines = {"0 24 100 50 3000000", "480 24 100 50 3000000"};
    // The first three words count the soil lines, unit weight lines and strength lines, in the
    // order they follow in soil. A case that adds lines there has to raise these counts too.
    std::string counts = "1 2 2 0 0";
    // One soil line (code, top, bottom, k), then two unit weight lines and two strength lines,
    // each of these starting with its depth.
    std::vector<std::string> soil = {"1 0 480 0", "0 0.0347", "480 0.0347", "0 5 0 0.02", "480 5 0 0.02"};
    // The middle word is the convergence tolerance.
    std::string iteration = "100 0.00001 100";
    std::vector<std::string> after;

    std::string Text() const
    {
        // The lines carry no keywords, so the reader knows each part by its place. Moving one line
        // here shifts the meaning of everything after it.
        std::string text = header + "\nTitle\n" + control + "\n" + pile + "\n";
        for (const std::string& line : sectionLines)
            text += line + "\n";
        text += counts + "\n";
        for (const std::string& line : soil)
            text += line + "\n";
        // The four lines before the iteration line are the same in every case, so they are fixed
        // here and not a member.
        text += "0 1 100\n0\n0\n1 1 0\n" + iteration + "\n";
        for (const std::string& line : after)
            text += line + "\n";
        return text;
    }
};

class PositionalEdges : public LegacyFileFolder {
protected:
    // The .knd extension picks the reader, since LoadOld takes the version from it. Each call
    // writes the same file name again.
    LoadedInput Read(const PileFile& file) { return LoadOld(Write("edge.knd", file.Text())); }
    std::string Refusal(const PileFile& file) { return ErrorOf("edge.knd", file.Text()); }
    // The messages after the format warning.
    std::vector<std::string> Said() const
    {
        // Drops the first message, taken to be the format warning. This holds for one load at a
        // time: without a clear between loads, the second warning would be counted as a finding.
        std::vector<std::string> texts = MessageTexts();
        if (!texts.empty())
            texts.erase(texts.begin());
        return texts;
    }
    // With start position 0, rfind can match at the front of the text and nowhere else, which
    // makes this a prefix test.
    static bool Starts(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
};

// The opening of the length message. The tests compare it as a prefix, so the text after it is
// left open.
const char* const M2 = "The input values of pile length and bottom depth of the lowest pile section are not equal.";

TEST_F(PositionalEdges, SectionLinesMeetThePileLength)
{
    PileFile file;
    file.pile = "100 2 0 480.0000001 0"; // under 1e-5 ft apart
    const LoadedInput same = Read(file);
    EXPECT_TRUE(Said().empty());
    // The lengths differ by about 8e-9 ft, so the section keeps exactly 480 / 12 = 40 ft and
    // nothing is said.
    EXPECT_EQ(same.data->SectionData[1].SectLength, 40);

    messages.messages.clear();
    // Half an inch is about 0.04 ft, well over the limit. The section's bottom moves to the pile
    // length, 480.5 / 12 ft, and one message tells of it.
    file.pile = "100 2 0 480.5 0";
    const LoadedInput moved = Read(file);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_TRUE(Starts(Said()[0], M2));
    EXPECT_EQ(moved.data->SectionData[1].SectLength, 480.5L / 12);

    messages.messages.clear();
    // The lines describe sections from 0 to 240 and from 240 to 480 inches, but the pile ends at
    // 200. Section 2 lies wholly below the tip and is deleted, and section 1 is cut to 200 / 12 ft
    // with its width of 24 unchanged.
    file.pile = "100 4 0 200 0";
    file.sectionLines = {"0 24 100 50 3000000", "240 24 100 50 3000000", "240 20 90 40 3000000",
                         "480 20 90 40 3000000"};
    const LoadedInput dropped = Read(file);
    ASSERT_EQ(Said().size(), 2u);
    EXPECT_TRUE(Starts(Said()[0], M2));
    EXPECT_TRUE(Starts(Said()[1], "Data for pile section no. 2 have been deleted")) << Said()[1];
    ASSERT_EQ(dropped.data->i_NumSections, 1);
    EXPECT_NEAR(dropped.data->SectionData[1].SectLength, 200.0L / 12, 1e-12L);
    EXPECT_EQ(dropped.data->SectionData[1].SectWidthDiameter, 24);

    messages.messages.clear();
    // The pile ends at 60 inches, above the first section line at 120, so no section can be cut to
    // fit. The second message reports the lengths as wrong, yet the load still returns.
    file.pile = "100 2 0 60 0";
    file.sectionLines = {"120 24 100 50 3000000", "240 24 100 50 3000000"};
    Read(file);
    ASSERT_EQ(Said().size(), 2u);
    EXPECT_TRUE(Starts(Said()[1], "The input data for pile length and pile section lengths has errors"));
}

TEST_F(PositionalEdges, RescalingAndSoilLines)
{
    PileFile file;
    // Two soil lines need four strength lines, a top and a bottom for each. The unit weight lines
    // are shared over the whole depth.
    file.counts = "2 2 4 0 0";
    // Weak rock (file code 9) keeps its strength in psi; a five-word strength line gives its RQD.
    file.soil = {"1 0 120 0", "9 120 480 50 70", "0 0.0347", "480 0.0347", "0 10 0 0.02", "120 10 0 0.02",
                 "120 10 0 0.0005 0.8", "480 10 0 0.0005"};
    const LoadedInput in = Read(file);
    EXPECT_TRUE(Said().empty());
    const TGridTable& layers = in.tables->SoilLayer;
    ASSERT_EQ(layers.RowCount(), 2);
    // File code 9 becomes model 10, so the table does not hold the file's own number.
    EXPECT_EQ(layers.GetIntValue(0, 1), 10);
    const TGridTable& clay = *layers.GetDataValue(3, 0);
    const TGridTable& rock = *layers.GetDataValue(3, 1);
    // Clay strength goes from psi to psf: 10 * 144 = 1440. The rock has the same 10 in the file
    // and must come out as 10.
    EXPECT_EQ(clay.GetFloatValue(1, 0), 1440);
    EXPECT_EQ(clay.GetFloatValue(1, 1), 1440);
    EXPECT_EQ(rock.GetFloatValue(1, 0), 10);
    EXPECT_EQ(rock.GetFloatValue(2, 0), 50); // k as rock-mass modulus, k at the bottom from word 4
    EXPECT_EQ(rock.GetFloatValue(2, 1), 70);
    EXPECT_NEAR(rock.GetFloatValue(3, 0), 0.8L, 1e-12L);
    // The last strength line has four words and so gives no RQD; 0.5 is what the table then holds.
    EXPECT_EQ(rock.GetFloatValue(3, 1), 0.5);
}

TEST_F(PositionalEdges, ControlLineOfFormats3And4)
{
    PileFile file;
    file.header = "KALNOP4";
    // Six words in format 4: the last one makes the reader take the movement lines in after. The
    // flag for one soil movement stays false even so.
    file.control = "1 1 0 0 0 1";
    file.after = {"1", "0 0.25"};
    const LoadedInput six = Read(file);
    EXPECT_EQ(six.data->i_NumSoilMovementPoints, 1);
    EXPECT_FALSE(six.data->b_ComputeUsingOneSoilMovement);
    EXPECT_EQ(six.tables->SoilMovementGridChartTable.GetFloatValue(1, 0), 0.25);

    // With five words there is no movement block to read, so the lines after the iteration line
    // are removed as well.
    file.control = "1 1 0 0 0";
    file.after.clear();
    const LoadedInput five = Read(file);
    EXPECT_EQ(five.data->i_NumSoilMovementPoints, 0);
    // Seven words are not taken as the six-word form, although the sixth is again 1. The file has
    // no movement lines, and the load has to succeed without them.
    file.control = "1 1 0 0 0 1 7";
    EXPECT_EQ(Read(file).data->i_NumSoilMovementPoints, 0);
}

TEST_F(PositionalEdges, ConvergenceToleranceLimits)
{
    struct Case {
        const char* control;
        const char* tolerance;
        const char* message;
    };
    // The limit itself is reported: 1E-10 gets a message and 1.1E-10 does not. The SI limit is the
    // same length in metres, 1E-10 * 0.0254 = 2.54E-12, so 1E-11 passes there although it would
    // fail as inches.
    const Case cases[] = {
        {"1 1 0 0 0 0", "1E-10", "The input value for convergence tolerance is less than 1.0E-10 inches."},
        {"1 1 0 0 0 0", "1.1E-10", nullptr},
        {"2 1 0 0 0 0", "1E-11", nullptr},
        {"2 1 0 0 0 0", "2.54E-12", "The input value for convergence tolerance is less than 2.54E-12 meters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tolerance);
        messages.messages.clear();
        PileFile file;
        file.control = c.control;
        file.iteration = std::string("100 ") + c.tolerance + " 100";
        const LoadedInput in = Read(file);
        if (!c.message) {
            EXPECT_TRUE(Said().empty());
            continue;
        }
        ASSERT_EQ(Said().size(), 1u);
        EXPECT_NE(Said()[0].find(c.message), std::string::npos);
        // The message is of kind Error, yet Read has returned: a bad tolerance does not stop the
        // load.
        EXPECT_EQ(messages.messages.back().first, ReadMessageKind::Error);
    }
}

TEST_F(PositionalEdges, FilesThatCannotBeReadWholeAreRefused)
{
    // Distinct lines step by 12 inches, so n lines bound n - 1 sections. Otherwise integer
    // division pairs them up at 0, 24, 24, 48, 48 and so on, which is how neighbouring sections
    // share a depth: 22 lines end at 264 and make 11 sections.
    const auto sectionLines = [](int count, bool distinct) {
        std::vector<std::string> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(std::to_string(distinct ? i * 12 : (i + 1) / 2 * 24) + " 24 100 50 3000000");
        return lines;
    };
    struct Case {
        const char* name;
        PileFile file;
        const char* expected;
    };
    std::vector<Case> cases;
    PileFile units;
    units.control = "3 1 0 0 0 0";
    cases.push_back({"unit code", units, "The unit code 3 of the control line is neither 1 (USCS) nor 2 (SI)"});
    PileFile analysis;
    analysis.control = "1 5 0 0 0 0";
    cases.push_back({"analysis type", analysis, "The analysis type 5 of the control line is not one of 1 to 4"});
    PileFile lines41;
    // The 41 lines run to 40 * 12 = 480 inches and match the pile length, leaving the line count
    // as the fault under test.
    lines41.pile = "100 41 0 480 0";
    lines41.sectionLines = sectionLines(41, true);
    cases.push_back({"41 section lines", lines41, "The number of pile section lines is 41, more than the maximum of 40"});
    PileFile sections21;
    // 22 lines pass the limit of 40 lines but bound 21 sections, one over the section limit, with
    // the last line at 21 * 12 = 252.
    sections21.pile = "100 22 0 252 0";
    sections21.sectionLines = sectionLines(22, true);
    cases.push_back({"21 sections", sections21, "more than the maximum of 20 pile sections"});
    PileFile mei;
    mei.control = "1 4 0 0 0 0";
    // Eleven paired sections stay under the general limit of 20 and break the lower limit of 10
    // for M vs. EI sections.
    mei.pile = "100 22 0 264 0";
    mei.sectionLines = sectionLines(22, false);
    cases.push_back({"M10", mei, "INPUT DATA ERROR - Too Many M vs. EI Sections were specified.\r\rThe number of M vs. "
                                 "EI sections specified = 11\r\rThe maximum number allowed for this version of Kalno is 10."});
    PileFile thrusts;
    thrusts.control = "1 4 0 0 0 0";
    // A thrust count of 11 with no thrust data behind it: the count has to be refused before the
    // data is read. The message numbers sections from 0.
    thrusts.after = {"11"};
    cases.push_back({"M11", thrusts, "INPUT DATA ERROR - Too Many Thrust Values specified for Section 0\r\rThe number "
                                     "of axial thrusts specified for Section 0 is 11."});
    PileFile points;
    points.control = "1 4 0 0 0 0";
    // Two thrusts: the first has two points, the second announces 151. The message counts curves
    // from 0, so the second one is number 1.
    points.after = {"2", "0 2", "0 1", "1 1", "5000 151"};
    cases.push_back({"M12", points, "Too Many M vs. EI Values specified for Section 0, thrust curve number 1.\r\rThe "
                                    "number of M vs. EI values input for this curve is 151."});
    PileFile meiShort;
    meiShort.control = "1 4 0 0 0 0";
    meiShort.pile = "100 3 0 480 0";
    meiShort.sectionLines = sectionLines(3, false);
    // Moving the last line from 24 to 480 makes the depths 0, 24 and 480, which bound two
    // sections, while three lines stand for M vs. EI data of one.
    meiShort.sectionLines.back() = "480 24 100 50 3000000";
    meiShort.after = {"0"};
    cases.push_back({"sections beyond the M-EI data", meiShort,
                     "The pile section lines describe 2 pile sections, but the file gives M vs. EI data for 1"});
    // One code below the range, one above and one negative. The null expected text sends them to
    // the shared soil model check in the loop.
    for (const int code : {0, 18, -1}) {
        PileFile soil;
        soil.soil[0] = std::to_string(code) + " 0 480 0";
        cases.push_back({"soil code", soil, ""});
        cases.back().expected = nullptr;
    }
    PileFile strengths;
    strengths.counts = "1 2 3 0 0";
    // The extra line makes the file agree with its count of 3, so the refusal comes from the limit
    // of two strength lines for one soil line.
    strengths.soil.push_back("480 5 0 0.02");
    cases.push_back({"strength lines", strengths, "The number of strength lines (two for each soil line) is 3, more "
                                                  "than the maximum of 2"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = Refusal(c.file);
        // An empty text means the file was read. The assertion then ends the whole test, leaving
        // the later cases unchecked.
        ASSERT_FALSE(error.empty());
        if (c.expected)
            EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        else
            EXPECT_NE(error.find("on soil line 1 names no soil model"), std::string::npos) << error;
    }
}

TEST_F(PositionalEdges, IncrementsOutsideTheirRangeAreReported)
{
    // Both ends of the range and their neighbours: 40 and 300 are accepted, 39 and 301 reported.
    // The load returns in all four cases.
    for (const char* increments : {"39", "40", "300", "301"}) {
        SCOPED_TRACE(increments);
        messages.messages.clear();
        PileFile file;
        file.pile = std::string(increments) + " 2 0 480 0";
        Read(file);
        const bool outside = std::string(increments) == "39" || std::string(increments) == "301";
        ASSERT_EQ(Said().size(), outside ? 1u : 0u);
        if (outside) {
            EXPECT_TRUE(Starts(Said()[0], "INPUT DATA ERROR - Illegal Number of Increments\r\rThe input for number "
                                          "of pile increments is " +
                                              std::string(increments) + "."));
        }
    }
}

TEST_F(PositionalEdges, SIFileKeepsMetresAndScalesSections)
{
    PileFile file;
    file.control = "2 1 0 0 0 1";
    file.pile = "100 2 0 12 0";
    // Section values are in metres and are stored in millimetres: width 0.6 to 600, inertia times
    // 1e12, area times 1e6. Depths, unit weights and strengths keep their numbers.
    file.sectionLines = {"0 0.6 0.0064 0.28 25000000", "12 0.6 0.0064 0.28 25000000"};
    file.soil = {"1 0 12 0", "0 9", "12 10", "0 20 0 0.02", "12 30 0 0.02"};
    file.iteration = "100 2.5E-7 2.5";
    file.after = {"1", "6 0.012"};
    const LoadedInput in = Read(file);
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(in.data->Units(), SIUnits);
    EXPECT_TRUE(in.data->UnitsApplied);
    EXPECT_EQ(in.data->XLN, 12);
    const SectionRec& s = in.data->SectionData[1];
    EXPECT_EQ(s.SectLength, 12);
    EXPECT_NEAR(s.SectEWidthTop, 600, 1e-9L);
    EXPECT_NEAR(s.SectEInertiaTop, 0.0064L * 1e12L, 1e-3L);
    EXPECT_NEAR(s.SectEAreaTop, 280000, 1e-6L);
    const TGridTable& props = *in.tables->SoilLayer.GetDataValue(3, 0);
    EXPECT_EQ(props.GetFloatValue(0, 1), 10);
    EXPECT_EQ(props.GetFloatValue(1, 1), 30);
    // The slack is far below the value itself; the 1e-9 used for widths would let an error of
    // nearly half a percent through.
    EXPECT_NEAR(in.data->ConvergenceTolerance, 2.5e-7L, 1e-20L);
    EXPECT_EQ(in.tables->SoilMovementGridChartTable.GetFloatValue(0, 0), 6);
    // The movement goes from 0.012 m to 12 mm while its depth of 6 stays in metres.
    EXPECT_NEAR(in.tables->SoilMovementGridChartTable.GetFloatValue(1, 0), 12, 1e-9L);
}

// The type line of format 5 and the bar lines of the section data.
class PositionalSections : public PositionalEdges {
protected:
    static std::string SectionFile(const std::vector<std::string>& sectionLines)
    {
        // Analysis type 2 in the control line: the file goes on to section data without any pile,
        // soil or load lines. The caller's lines start with the section type.
        std::string text = "KALNOP5\nSections\n1 2 0 0 0 0\n1\n0\n";
        for (const std::string& line : sectionLines)
            text += line + "\n";
        return text;
    }
    std::string Refusal(const std::vector<std::string>& lines) { return ErrorOf("s.knd", SectionFile(lines)); }
    LoadedInput Read(const std::vector<std::string>& lines) { return LoadOld(Write("s.knd", SectionFile(lines))); }
};

TEST_F(PositionalSections, TypeLineOutsideTheFormatIsRefused)
{
    // The file counts section types from 1 and the reader from 0, so 10 is read as 9 and 0 as -1.
    // Both fall outside the format and are refused.
    const std::string error = Refusal({"10", "5000 270000", "12 12 0 0 0", "0.153 4 0 2", "0 0 0"});
    EXPECT_NE(error.find("INPUT DATA ERROR for Section Type\r\rData for Section Type for section 1 does not conform "
                         "to the input format for this version of Kalno.\r\rThe Section Type number was read as 9"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("You must re-enter all input data using using Kalno."), std::string::npos);
    EXPECT_NE(Refusal({"0", "4000 60000 0 29000000", "36 36 0 0 0", "1 8 0 3"}).find("read as -1"), std::string::npos);
}

TEST_F(PositionalSections, BarLines)
{
    // An area that is no bar size keeps the file's bar as a user-defined one.
    const LoadedInput odd = Read({"2", "4000 60000 0 29000000", "36 36 0 0 0", "1.1 8 0 3"});
    const SectionRec& s = odd.data->SectionData[1];
    EXPECT_EQ(s.i_SectBarSize, 0);
    EXPECT_NEAR(s.SectBarArea, 1.1L, 1e-12L);
    // The diameter is worked back from the area of a round bar: 2 * sqrt(1.1 / pi) is about 1.18.
    EXPECT_NEAR(s.SectBarDiam, 2 * std::sqrt(static_cast<Real>(1.1) / std::numbers::pi_v<Real>), 1e-12L);
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_TRUE(Starts(Said()[0], "The bar area 1.1 of pile section 1 is the area of no bar size.")) << Said()[0];

    // A row line gives steel area and position, and its number of bars is the row area over the
    // bar area. A bar area of 0 leaves nothing to divide by.
    EXPECT_NE(Refusal({"1", "4000 60000 0 29000000", "36 36 0 0 0", "0 8 1 3", "4 10"}).find("the bar area is 0"),
              std::string::npos);
    EXPECT_NE(Refusal({"2", "4000 60000 0 29000000", "36 36 0 0 0", "-1 8 0 3"}).find("is negative"),
              std::string::npos);
    // 4 / 0.01 gives 400 bars in the row, over the 300 the section can hold.
    EXPECT_NE(Refusal({"1", "4000 60000 0 29000000", "36 36 0 0 0", "0.01 8 1 3", "4 10"}).find("more bars than the "
                                                                                               "maximum of 300"),
              std::string::npos);

    // A row outside the section is reported and kept; a row of area 0 is one bar in the middle.
    messages.messages.clear();
    // The section is 12 deep, so its edge is 6 from the middle and the row at 7 lies outside. The
    // second row has area 1 with bars of area 1, which gives one bar at -3.
    const LoadedInput rows = Read({"1", "4000 60000 0 29000000", "12 12 0 0 0", "1 2 2 3", "0 7", "1 -3"});
    ASSERT_EQ(Said().size(), 1u);
    EXPECT_TRUE(Starts(Said()[0], "INPUT ERROR for Bar Positions"));
    const SectionRec& r = rows.data->SectionData[1];
    ASSERT_EQ(r.i_ManualNumBars, 2);
    EXPECT_EQ(r.are_SectBarXc[1], 0);
    EXPECT_EQ(r.are_SectBarYc[1], 7);
    EXPECT_EQ(r.are_SectBarYc[2], -3);
    // A strand row outside the section is reported with the strand message.
    messages.messages.clear();
    // Strand rows give the position first and the area second, the reverse of bar rows. Position 7
    // lies outside the half-depth of 6.
    Read({"6", "6000 270000", "12 12 0 0 0", "0.153 2 2 2.5", "7 0.153", "-5 0.153", "0 0 0"});
    ASSERT_GE(Said().size(), 1u);
    EXPECT_TRUE(Starts(Said()[0], "INPUT ERROR for PS Strand Positions"));
}

} // namespace
