/*
 * Checks how the SECTIONS block of formats 6 to 9 is read into the SectionRec entries of
 * TProgramData. One test compares a fixture that holds the section types 0 to 13; the others build
 * small blocks, load them and look at the fields or at the error text. The block is positional,
 * and its lines depend on the format, the type and earlier choices, so a line too many or too few
 * shifts everything behind it. Block therefore adds a slope and batter block, and GroundSlope 7
 * proves that the section lines were taken exactly. The extension of the written file selects the
 * format.
 */
#include "LegacyTestSupport.h"

#include "legacy/LegacySections.h"
#include "model/SectionsElastic.h"

namespace {

class LegacySections : public LegacyFileFolder {
protected:
    // A SECTIONS block of the given sections' lines, then a block whose value shows the lines were
    // taken exactly.
    static std::string Block(int count, const std::string& lines)
    {
        // `count` is written as given and not checked against `lines`, so the callers can also
        // build blocks that do not fit. Each section starts with its number, type and length.
        return "SECTIONS\n" + std::to_string(count) + "\n" + lines + "PILE BATTER AND SLOPE\n7\n0\nEND\n";
    }
    // The four concrete lines that the concrete types share. Both "Use" lines pick the program's
    // own values, so no strength or curve lines have to follow.
    static const char* Concrete() { return "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"; }
};

TEST_F(LegacySections, Format8FixtureHasOneSectionOfEachType)
{
    const LoadedInput in = LoadOld(LegacyFixture("SectionTypes.kn8d"));
    const TProgramData& d = *in.data;
    EXPECT_TRUE(messages.messages.empty());
    ASSERT_EQ(d.i_NumSections, 16);
    // The current section is left on the last one read.
    EXPECT_EQ(d.i_section, 16);
    EXPECT_EQ(d.GroundSlope, 2.5);
    EXPECT_FALSE(d.ElasticSectionsOnly);

    // The type as stored, by section, from the type lines 0..13 with -3 after 3 and -13 after 13.
    const int types[] = {0, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13};
    // SectionData counts from 1 and `types` from 0. The sign of a type line is not stored in the
    // type: -3 and 3 both give 3, and -13 and 13 both give 13. What the sign says goes into flags
    // checked further down.
    for (int s = 1; s <= 16; ++s) {
        SCOPED_TRACE("section " + std::to_string(s));
        const SectionRec& r = d.SectionData[s];
        EXPECT_EQ(r.i_SectionType, types[s - 1]);
        // Length and shear grow with the section number, so values landing in the wrong section
        // are noticed: section 4 has length 6 and top shear 4000.
        EXPECT_EQ(r.SectLength, 1.5 * s);
        // Type 11 has no shear line.
        EXPECT_EQ(r.SectTopShearCapacity, s == 13 ? 0 : 1000 * s);
    }
    const auto& S = d.SectionData;
    // The bottom value differs from the top value of 14000, which would expose the two ends being
    // swapped.
    EXPECT_EQ(S[14].SectBotShearCapacity, 14500);

    // Dimensions.
    EXPECT_EQ(S[1].SectRectDepth, 24);
    EXPECT_EQ(S[1].SectRectWidth, 18);
    EXPECT_EQ(S[2].SectWidthDiameter, 36);
    EXPECT_EQ(S[3].SectCasingWallThick, 0.5);
    EXPECT_EQ(S[3].SectPileCasingModulus, 29000000);
    EXPECT_EQ(S[4].SectCoreDiameter, 20);
    EXPECT_EQ(S[4].SectEmodCore, 29500000);
    EXPECT_TRUE(S[4].b_FillCoreWithConcrete);
    EXPECT_EQ(S[5].SectCoreWallThick, 0.5);
    // Section 5 was written as type -3: the minus sign means a core without concrete, while
    // section 4 with type 3 has it filled.
    EXPECT_FALSE(S[5].b_FillCoreWithConcrete);
    EXPECT_EQ(S[5].i_CoreType, 0);
    EXPECT_EQ(S[6].SectFyCasing, 45000);
    EXPECT_EQ(S[8].SectCoreVoidDiameter, 12);
    EXPECT_EQ(S[9].SectChamfer, 0.75);
    EXPECT_EQ(S[10].SectCoreVoidDiameter, 10);
    EXPECT_EQ(S[10].SectChamfer, 1);
    EXPECT_EQ(S[11].SectWidthDiameter, 22);
    EXPECT_EQ(S[12].SectCoreVoidDiameter, 11);
    EXPECT_EQ(S[12].SectRectWidth, 24); // the upgrade's width of every type but 0

    // Concrete.
    EXPECT_FALSE(S[1].b_UseDefaultConcTensileStrength);
    // The entered strength is read because the section does not use the default one. The
    // stress-strain curve works the same way, with its points counted from 1.
    EXPECT_EQ(S[1].SectConcTensStrength, 450);
    EXPECT_TRUE(S[1].b_InputConcreteStressStrain);
    EXPECT_EQ(S[1].i_SectConcSSpnts, 2);
    EXPECT_EQ(S[1].SectConcStress[2], 4000);
    EXPECT_TRUE(S[2].b_UseDefaultConcTensileStrength);
    EXPECT_FALSE(S[2].b_InputConcreteStressStrain);
    EXPECT_EQ(S[7].SectFpc, 6000);

    // Rebar: a manual list (index 43 as written in format 8), a circle, none.
    EXPECT_FALSE(S[1].b_SectRebarInCircle);
    // In a manual list the bars are stored one by one, again from index 1, while the circle below
    // has one size and spacing for the section.
    EXPECT_EQ(S[1].i_SectRebarPattern, 2);
    EXPECT_EQ(S[1].i_ManualNumBars, 2);
    EXPECT_EQ(S[1].ia_ManualSectBarNdx[1], 43);
    EXPECT_EQ(S[1].are_SectBarYc[2], -5);
    EXPECT_EQ(S[1].SectRebarOffset, 0);
    EXPECT_TRUE(S[2].b_SectRebarInCircle);
    EXPECT_TRUE(S[2].b_SectRebarContinue);
    EXPECT_EQ(S[2].i_SectNumBars, 12);
    EXPECT_EQ(S[2].i_SectNumBarsInBundle, 2);
    EXPECT_EQ(S[2].SectBarDiam, 1.128);
    EXPECT_NE(S[2].SectBarArea, 99); // the area line is passed over; the bar table gives it
    EXPECT_GT(S[2].i_SectBarSize, 0);
    EXPECT_EQ(S[2].SectRebarCover, 3);
    EXPECT_TRUE(S[2].b_SectRebarOffset);
    EXPECT_FALSE(S[4].b_SectRebarOffset);
    EXPECT_EQ(S[3].i_SectNumBars, 0);
    // A section without bars still holds a bundle size of 1, not 0.
    EXPECT_EQ(S[3].i_SectNumBarsInBundle, 1);

    // Strands: placed by pattern with the one size, and by hand.
    EXPECT_TRUE(S[7].b_AutoPositionStrands);
    EXPECT_EQ(S[7].i_SectNumStrands, 8);
    // Automatic placing reads one strand size and copies it to every strand; the eighth entry is
    // the last of the 8. Manually placed strands carry their own sizes.
    EXPECT_EQ(S[7].ia_StrandManualSizeIndexInFamily[8], 2);
    EXPECT_EQ(S[7].SectStrandCover, 3);
    EXPECT_TRUE(S[7].b_UsingInputPrestressingForce);
    EXPECT_EQ(S[10].i_StrandPatternType, 2);
    EXPECT_FALSE(S[8].b_AutoPositionStrands);
    EXPECT_EQ(S[8].ia_StrandManualSizeIndexInFamily[2], 3);
    EXPECT_EQ(S[8].are_SectBarXc[2], -5);
    EXPECT_EQ(S[8].SectPrestressLoss, 0.15);
    EXPECT_TRUE(S[8].b_UsingInputPrestressingForce);

    // Elastic, elastic with moment capacity, user bending.
    EXPECT_EQ(S[13].i_Geometric_Shape, 1);
    EXPECT_EQ(S[13].ElasticSectionModulus, 3000000);
    EXPECT_EQ(S[13].SectBotDim, 22);
    EXPECT_EQ(S[13].SectEInertiaBot, 12422);
    EXPECT_EQ(S[14].i_Geometric_Shape, 3);
    EXPECT_EQ(S[14].SectBotMomentCapacity, 4500000);
    EXPECT_EQ(S[14].SectTopDim, 0.5);
    EXPECT_EQ(S[14].SectEInertiaBot, 562);
    // Type 13 gives curves of moment against EI, type -13 of moment against curvature. Exactly one
    // of the two flags is set in each of these sections.
    EXPECT_TRUE(S[15].b_InpNLEI_InputMvsEI);
    EXPECT_FALSE(S[15].b_InpNLEI_InputMvsCurv);
    EXPECT_EQ(S[15].i_InpNLEI_Num_AxialThrusts, 2);
    EXPECT_EQ(S[15].i_InpNLEI_NumPointsPerThrust[1], 3);
    EXPECT_EQ(S[15].i_InpNLEI_NumPointsPerThrust[2], 2);
    EXPECT_EQ(S[15].rd_InpNLEI_AxialThrust[2], 100000);
    // The first index is the point and the second the thrust level: level 1 has three points and
    // level 2 has two, so [3][1] is the last point of level 1.
    EXPECT_EQ(S[15].Sect_InpNLEI_EI[3][1], 4e10);
    EXPECT_EQ(S[15].Sect_InpNLEI_Moment[2][2], 3500000);
    EXPECT_TRUE(S[16].b_InpNLEI_InputMvsCurv);
    EXPECT_FALSE(S[16].b_InpNLEI_InputMvsEI);
    EXPECT_EQ(S[16].SectWidthDiameter, 32);
    EXPECT_EQ(S[16].Sect_InpNLEI_Curvature[2][1], 0.0004);
    // With curvature given, the EI column stays 0 on reading.
    EXPECT_EQ(S[16].Sect_InpNLEI_EI[2][1], 0);
}

TEST_F(LegacySections, ShearLinesAndTheOrderMessageByFormat)
{
    // Formats 6 and 7 carry no shear lines; types 14 to 18 have nothing after their head.
    for (const char* name : {"a.kn6d", "a.kn7d"}) {
        SCOPED_TRACE(name);
        const LoadedInput in = LoadOld(Write(name, Block(2, "1\n4\n10\n16\n0.5\n36000\n29e6\n2\n15\n20\n")));
        EXPECT_EQ(in.data->SectionData[1].SectWidthDiameter, 16);
        EXPECT_EQ(in.data->SectionData[2].i_SectionType, 15);
        EXPECT_EQ(in.data->GroundSlope, 7);
    }
    // The same two sections with a shear line behind each length, 500 and 800. Type 15 ends after
    // it.
    const LoadedInput in = LoadOld(Write("a.kn9d", Block(2, "1\n4\n10\n500\n16\n0.5\n36000\n29e6\n2\n15\n20\n800\n")));
    EXPECT_EQ(in.data->SectionData[1].SectTopShearCapacity, 500);
    EXPECT_EQ(in.data->SectionData[2].SectTopShearCapacity, 800);
    EXPECT_EQ(in.data->GroundSlope, 7);

    struct Case {
        const char* name;
        const char* expecting;
    };
    // Section numbers must run from 1 without gaps, and a 2 in first place stops the load. The
    // wording differs by format: format 6 says "read data", formats 7 and 9 say "read the data".
    for (const Case& c : {Case{"o.kn6d", "Kalno is expecting to read data for section 1"},
                          Case{"o.kn7d", "Kalno is expecting to read the data for section 1"},
                          Case{"o.kn9d", "Kalno is expecting to read the data for section 1"}}) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf(c.name, Block(1, "2\n4\n10\n"));
        EXPECT_NE(error.find("reading the data for section number 2\r\rThe input data appears to be out-of-order."
                             "\r\r" +
                             std::string(c.expecting)),
                  std::string::npos)
            << error;
    }
}

TEST_F(LegacySections, Counts)
{
    // Zero and a negative count both mean no sections. The reader must then go straight to the
    // next keyword without looking for a section head.
    for (const char* count : {"0", "-1"}) {
        const LoadedInput in = LoadOld(Write("none.kn8d", "SECTIONS\n" + std::string(count) + "\nPILE BATTER AND SLOPE\n7\n0\n"));
        EXPECT_EQ(in.data->i_NumSections, 0) << count;
        EXPECT_EQ(in.data->GroundSlope, 7);
    }
    // The file ends right after the count, so the limit of 20 must be checked before the first
    // section is read.
    EXPECT_NE(ErrorOf("many.kn8d", "SECTIONS\n21\n").find("sections is 21, more than the maximum of 20"),
              std::string::npos);

    // This and the following blocks give a count one above its limit and none of the data it
    // announces, so the error has to come from the count itself, before anything is stored past
    // the end of an array.
    std::string points = std::string("1\n1\n10\n36\n4000\n0.75\nUse default concrete tensile strength\n"
                                     "Input stress-strain curve for concrete\n101\n");
    const std::string concrete = ErrorOf("points.kn7d", Block(1, points));
    EXPECT_NE(concrete.find("concrete stress-strain points of section 1 is 101, more than the maximum of 100"),
              std::string::npos)
        << concrete;
    // The "x" stands in the place of the line that says whether the arrangement is the same as in
    // the section above; it just has to be there.
    const std::string bars = ErrorOf("bars.kn7d", Block(1, std::string("1\n1\n10\n36\n") + Concrete() +
                                                               "x\nRebar in noncircular pattern\n60000\n29e6\n301\n"));
    EXPECT_NE(bars.find("manual bars of section 1 is 301, more than the maximum of 300"), std::string::npos) << bars;
    const std::string strands =
        ErrorOf("strands.kn9d", Block(1, std::string("1\n5\n10\n0\n24\n") + Concrete() +
                                             "Autoposition strands\n1\n2\n301\n"));
    EXPECT_NE(strands.find("strands of section 1 is 301, more than the maximum of 300"), std::string::npos) << strands;
    // In format 8 the 0 behind the length is the shear line, then come the width, 30, and the
    // thrust count.
    const std::string thrusts = ErrorOf("thrusts.kn8d", Block(1, "1\n13\n10\n0\n30\n101\n"));
    EXPECT_NE(thrusts.find("axial thrusts of section 1 is 101, more than the maximum of 100"), std::string::npos)
        << thrusts;
    // One thrust level of 0 is announced with 151 points. The limit of 150 applies to each level,
    // so the message names the level as well as the section.
    const std::string curve = ErrorOf("curve.kn6d", Block(1, "1\n-13\n10\n30\n1\n0\n151\n"));
    EXPECT_NE(curve.find("points of thrust level 1 of section 1 is 151, more than the maximum of 150"),
              std::string::npos)
        << curve;
}

TEST_F(LegacySections, RebarLayoutsAndTheirNumbering)
{
    // The layout line is compared exactly: only "Rebar in circle" is the circle.
    const std::string circle = "60000\n29e6\n8\n1\n1.0\n0.79\n3\n0\n";
    const std::string manual = "60000\n29e6\n2\n1 42 1 0.79 0 5\n2 43 0.12 0.01 0 -5\n";
    struct Case {
        const char* name;
        const char* layout;
        bool circle;
        int secondBar;
    };
    // A trailing blank or a small first letter is enough to make the layout manual. Formats 6 and
    // 7 number the bars differently: a written 43 is stored as 58, while 42 stays 42. Formats 8
    // and 9 keep both as written. The 0 for the circle is not checked.
    for (const Case& c : {Case{"c.kn8d", "Rebar in circle", true, 0}, Case{"m6.kn6d", "Rebar in circle ", false, 58},
                          Case{"m7.kn7d", "rebar in circle", false, 58}, Case{"m8.kn8d", "Rebar in Rectangular Layout", false, 43},
                          Case{"m9.kn9d", "Rebar in layout manual", false, 43}}) {
        SCOPED_TRACE(c.name);
        // Formats 8 and 9 have a shear line behind the length; for formats 6 and 7 it must be left
        // out or the diameter would be read wrongly.
        const bool shear = std::string(c.name).find("kn8d") != std::string::npos ||
                           std::string(c.name).find("kn9d") != std::string::npos;
        const std::string head = shear ? "1\n1\n10\n0\n36\n" : "1\n1\n10\n36\n";
        const LoadedInput in = LoadOld(Write(c.name, Block(1, head + Concrete() + "Rebar Arrangement Not Same As Section Above\n" +
                                                                  c.layout + "\n" + (c.circle ? circle : manual))));
        const SectionRec& s = in.data->SectionData[1];
        EXPECT_EQ(in.data->GroundSlope, 7);
        EXPECT_EQ(s.b_SectRebarInCircle, c.circle);
        // The arrangement line says "Not Same As Section Above", so the bars are not taken over
        // from the section before.
        EXPECT_FALSE(s.b_SectRebarContinue);
        if (c.circle) {
            EXPECT_EQ(s.i_SectNumBars, 8);
            EXPECT_EQ(s.SectBarDiam, 1.0);
        } else {
            EXPECT_EQ(s.ia_ManualSectBarNdx[1], 42);
            EXPECT_EQ(s.ia_ManualSectBarNdx[2], c.secondBar);
            // A manual bar keeps the area written in its line, also when its index is renumbered.
            // In the circle the area comes from the bar table.
            EXPECT_EQ(s.are_SectBarArea[2], 0.01);
        }
    }
}

TEST_F(LegacySections, ManualStrandsOfFormat6KeepTheForceUnentered)
{
    // The lines are valid for both formats, as neither has a shear line, so any difference comes
    // from the format alone.
    const std::string lines = std::string("1\n5\n10\n24\n") + Concrete() +
                              "Manually-positioned strands\n1\n1\n90000\n0.1\n1 2 0 0\n";
    for (const char* name : {"s.kn6d", "s.kn7d"}) {
        const LoadedInput in = LoadOld(Write(name, Block(1, lines)));
        const SectionRec& s = in.data->SectionData[1];
        EXPECT_EQ(s.SectPrestressForce, 90000) << name;
        // The force is stored in both cases, but only format 7 marks it as entered. Files of
        // format 6 must keep the flag off even though the value is there.
        EXPECT_EQ(s.b_UsingInputPrestressingForce, std::string(name) == "s.kn7d") << name;
    }
}

TEST_F(LegacySections, ElasticShapes)
{
    // The undefined shape of type 11: one warning in the format's words, six lines passed over, a
    // circular section of zero size; the other fields keep their values.
    const std::string undefined = "1\n11\n10\n-2\n4e6\nw\n1\n2\n3\n4\n5\n";
    // The messages are cleared in each round because exactly one warning is expected per load.
    for (int format : {6, 7, 8, 9}) {
        SCOPED_TRACE(format);
        messages.messages.clear();
        const LoadedInput in = LoadOld(Write("u.kn" + std::to_string(format) + "d", Block(1, undefined)));
        const SectionRec& s = in.data->SectionData[1];
        // Serves as the reference for fields that the passed-over lines must not touch. Comparing
        // with a fresh record avoids writing its defaults here as numbers.
        const SectionRec fresh;
        EXPECT_EQ(s.i_Geometric_Shape, 2);
        EXPECT_EQ(s.ElasticSectionModulus, 4e6);
        // The six lines hold 1 to 5 and a word, so a 0 here shows that none of them was taken as a
        // width or inertia.
        EXPECT_EQ(s.SectEWidthTop, 0);
        EXPECT_EQ(s.SectEInertiaBot, 0);
        EXPECT_EQ(s.SectTopDim, fresh.SectTopDim);
        EXPECT_EQ(s.FlangeThickness, fresh.FlangeThickness);
        EXPECT_EQ(in.data->GroundSlope, 7);
        ASSERT_EQ(MessageTexts().size(), 1u);
        EXPECT_EQ(MessageTexts()[0], LegacyUndefinedShapeWarning(format));
    }
    // The text of format 8 is the one the elastic section model uses itself; formats 7 and 6 have
    // their own, told apart by the two checks below. Searching with rfind at position 0 tests how
    // the text begins.
    EXPECT_EQ(std::string(LegacyUndefinedShapeWarning(8)), UndefinedShapeWarning);
    EXPECT_EQ(std::string(LegacyUndefinedShapeWarning(7)).rfind("Warning - Undefined Structural Shape\r\rThe structural", 0), 0u);
    EXPECT_NE(std::string(LegacyUndefinedShapeWarning(6)).find("valid properties for the \rstructural shape"),
              std::string::npos);

    // H shapes read their top fields only; type 12 adds one capacity line.
    const LoadedInput h = LoadOld(Write("h.kn7d", Block(2, "1\n11\n10\n4\n29e6\n10\n12\n0.5\n0.4\n15\n300\n"
                                                           "2\n12\n10\n5\n29e6\n900\n11\n13\n0.6\n0.3\n16\n310\n")));
    // Section 1 is of type 11 and section 2 of type 12, whose extra capacity line, 900, stands
    // between the modulus and the dimensions. Bottom fields stay 0 because an H shape has no lines
    // for them.
    const SectionRec& strong = h.data->SectionData[1];
    const SectionRec& weak = h.data->SectionData[2];
    EXPECT_EQ(strong.WebThickness, 0.4);
    EXPECT_EQ(strong.SectEInertiaTop, 300);
    EXPECT_EQ(strong.SectEWidthBot, 0);
    EXPECT_EQ(weak.SectTopMomentCapacity, 900);
    EXPECT_EQ(weak.SectBotMomentCapacity, 0);
    EXPECT_EQ(weak.SectEInertiaTop, 310);
    EXPECT_EQ(h.data->GroundSlope, 7);

    // Shapes these formats carry no lines for, and an undefined type-12 shape: shape and modulus only.
    messages.messages.clear();
    const LoadedInput none = LoadOld(
        Write("none.kn9d", Block(3, "1\n11\n10\n0\n1e6\n2\n11\n10\n7\n2e6\n3\n12\n10\n0\n0\n-2\n3e6\n")));
    // Shapes 0 and 7 are stored as written and without a warning; only the undefined shape -2 of
    // section 3 is reported, and it is stored as 0. The two zeros before it are the top and bottom
    // shear lines of type 12.
    EXPECT_EQ(none.data->SectionData[1].i_Geometric_Shape, 0);
    EXPECT_EQ(none.data->SectionData[2].i_Geometric_Shape, 7);
    EXPECT_EQ(none.data->SectionData[2].ElasticSectionModulus, 2e6);
    EXPECT_EQ(none.data->SectionData[3].i_Geometric_Shape, 0);
    EXPECT_EQ(none.data->SectionData[3].ElasticSectionModulus, 3e6);
    EXPECT_EQ(none.data->GroundSlope, 7);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find("moment capacity in this data file is undefined"), std::string::npos);

    // A later block defines the sections anew: the earlier H shape leaves nothing in the section of shape 0.
    const std::string again = "1\n11\n10\n0\n1e6\n";
    // The first block gives section 1 an H shape with an inertia of 300, and the second block in
    // the same file defines section 1 again with shape 0.
    const LoadedInput twice =
        LoadOld(Write("twice.kn7d", "SECTIONS\n1\n1\n11\n10\n4\n29e6\n10\n12\n0.5\n0.4\n15\n300\n" + Block(1, again)));
    const LoadedInput once = LoadOld(Write("once.kn7d", Block(1, again)));
    EXPECT_EQ(twice.data->SectionData[1].SectEInertiaTop, 0);
    // Comparing the whole record with that of a file holding just the second block catches a
    // leftover in any compared field, not only in the inertia.
    EXPECT_TRUE(twice.data->SectionData[1] == once.data->SectionData[1]);

    // User bending curves without thrusts take their width and count lines only.
    const LoadedInput empty = LoadOld(Write("empty.kn6d", Block(1, "1\n13\n10\n30\n0\n")));
    // Here 30 is the width and 0 the thrust count; no thrust or point lines follow, and the next
    // keyword must be found at once.
    EXPECT_EQ(empty.data->SectionData[1].i_InpNLEI_Num_AxialThrusts, 0);
    EXPECT_EQ(empty.data->GroundSlope, 7);
}

} // namespace
