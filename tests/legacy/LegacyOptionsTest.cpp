/*
 * Checks how the option lines of old input files, formats 6 to 9, end up in the fields of
 * TProgramData. The tests write short texts to files whose extension, .kn6d to .kn9d, picks the
 * format, load them with LoadOld and compare fields; one test loads a prepared fixture instead.
 * FixedOptions builds the positional block of formats 6 and 7, which has no end line, and Options
 * the keyed block of formats 8 and 9. Both put a slope and batter block behind it, so a reader
 * that stops at the wrong line misses the expected GroundSlope. What loading reports gathers in
 * `messages`, which must be cleared before messages are counted again.
 */
#include "LegacyTestSupport.h"

#include <functional>

namespace {

class LegacyOptions : public LegacyFileFolder {
protected:
    // A format-6 or format-7 OPTIONS block with line `number` (from 1) replaced.
    static std::string FixedOptions(int format, int number = 0, const std::string& line = "")
    {
        // The order is what gives these lines their meaning, and the tests replace them by
        // position: 1 is the unit line, 2 UseLRFD, 8 the loading line and 16 ComputeInteraction.
        // Inserting a line here shifts those numbers in the callers.
        std::vector<std::string> lines = {
            "Units USCS", "UseLRFD YES", "ComputeKmatrix YES", "UseTipShear YES", "UseSoilMovement YES",
            "UsePYModifiers YES", "ComputeEIOnly YES", "Loading STATIC     1 Cycle of Loading", "Iterations 300",
            "DeflectionLimit 40", "Tolerance 1e-6", "Increments 90", "PrintSummaryOnly YES", "Printing 3",
            "PrintPYCurves YES", "ComputeInteraction NO"};
        if (format == 7) {
            lines.push_back("ComputePushover YES");
            lines.push_back("ComputePileBuckling YES");
        }
        // Zero keeps the block as it is. The index is not checked, so `number` must stay within 16
        // for format 6 and 18 for format 7.
        if (number > 0)
            lines[static_cast<std::size_t>(number - 1)] = line;
        std::string text = "OPTIONS\n";
        for (const std::string& l : lines)
            text += l + "\n";
        // The block is closed by nothing but the next keyword. The two values behind it are the
        // slope, 1, and the batter, 2.
        return text + "PILE BATTER AND SLOPE\n1\n2\n";
    }
    // Wraps `body` in OPTIONS and END OPTIONS for formats 8 and 9, where lines are found by key
    // and may come in another order or be left out. Each line of `body` must bring its own
    // newline, or END OPTIONS would run into the last one.
    LoadedInput Options(const std::string& name, const std::string& body)
    {
        return LoadOld(Write(name, "OPTIONS\n" + body + "END OPTIONS\nPILE BATTER AND SLOPE\n1\n2\n"));
    }
};

TEST_F(LegacyOptions, FixedOrderOfFormats6And7)
{
    // Nothing clears the messages between the two loads, so the check for no messages in the
    // second round covers the first as well.
    for (int format : {6, 7}) {
        SCOPED_TRACE(format);
        const LoadedInput in = LoadOld(Write("f.kn" + std::to_string(format) + "d", FixedOptions(format)));
        const TProgramData& d = *in.data;
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(d.Units(), USCSUnits);
        EXPECT_TRUE(d.UnitsApplied);
        EXPECT_TRUE(d.b_UseLRFD);
        EXPECT_TRUE(d.b_ComputeFoundationStiffness);
        EXPECT_TRUE(d.b_UseTipShearResistance);
        EXPECT_TRUE(d.b_ComputeUsingOneSoilMovement);
        EXPECT_TRUE(d.b_UsePYMod);
        EXPECT_EQ(d.i_AnalysisType, 2);
        EXPECT_FALSE(d.b_UseCyclicLoading);
        EXPECT_EQ(d.i_NumCyclesOfLoading, 1);
        EXPECT_EQ(d.i_IterationsLimit, 300); // values are word 1
        EXPECT_EQ(d.MaximumDeflectionLimit, 40);
        // 1e-6 has no exact binary form, so the expected value is converted to Real before an
        // exact comparison.
        EXPECT_EQ(d.ConvergenceTolerance, static_cast<Real>(1e-6));
        EXPECT_EQ(d.i_NumPileIncrements, 90);
        EXPECT_TRUE(d.b_PrintSummaryOnly);
        // The block has no line for the full table; it is expected to be off while
        // PrintSummaryOnly is YES.
        EXPECT_FALSE(d.b_PrintFullEIReportTable);
        EXPECT_EQ(d.i_LinePrintingIncrement, 3);
        EXPECT_TRUE(d.b_PrintPYCurvesForVerification);
        EXPECT_FALSE(d.b_ComputeAutomaticInteractionDiagram);
        // The block has no end line: the loop goes on after its last line.
        EXPECT_EQ(d.GroundSlope, 1);
        // Only format 7 reads the pushover and buckling lines; format 6 turns both off.
        EXPECT_EQ(d.b_ComputePushoverAnalysis, format == 7);
        EXPECT_EQ(d.b_ComputePileBucklingAnalysis, format == 7);
    }
    // A flag is set only by its exact literal.
    const LoadedInput in = LoadOld(Write("g.kn7d", FixedOptions(7, 2, "UseLRFD yes")));
    EXPECT_FALSE(in.data->b_UseLRFD);
}

TEST_F(LegacyOptions, LoadingLineOfTheFixedOrder)
{
    struct Case {
        std::string line;
        bool cyclic;
        int cycles;
    };
    // Taken from a fresh object rather than written as a number, so the test follows the default
    // if that changes.
    const int defaultCycles = TProgramData().i_NumCyclesOfLoading;
    // Static loading is recognised by the whole line with its five spaces; with a single space the
    // fourth case counts as cyclic. The cycle count is made of the digits found anywhere in the
    // line, joined together, so "Loading 2 CYCLIC 5 times" gives 2 and 5, that is 25. A line
    // without digits leaves the default count.
    const Case cases[] = {
        {"Loading STATIC     1 Cycle of Loading", false, 1},
        {"Loading CYCLIC  100 Cycles of Loading", true, 100},
        {"Loading CYCLIC", true, defaultCycles},
        {"Loading STATIC 1 Cycle of Loading", true, 1},
        {"Loading 2 CYCLIC 5 times", true, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const LoadedInput in = LoadOld(Write("l.kn6d", FixedOptions(6, 8, c.line)));
        EXPECT_EQ(in.data->b_UseCyclicLoading, c.cyclic);
        EXPECT_EQ(in.data->i_NumCyclesOfLoading, c.cycles);
    }
    // Eleven nines do not fit the 32-bit int that holds the count. The load must fail with an
    // error that names the block instead of storing a wrapped number.
    EXPECT_NE(ErrorOf("big.kn7d", FixedOptions(7, 8, "Loading CYCLIC 99999999999")).find("OPTIONS block"),
              std::string::npos);
}

TEST_F(LegacyOptions, InteractionLinesOfTheFixedOrder)
{
    std::string text = FixedOptions(7, 16, "ComputeInteraction YES");
    // A replaced length of 0 makes this a pure insertion in front of ComputePushover.
    text.replace(text.find("ComputePushover"), 0, "Code Eurocode2\nSteel Spirals\n");
    LoadedInput in = LoadOld(Write("i.kn7d", text));
    EXPECT_TRUE(in.data->b_ComputeAutomaticInteractionDiagram);
    EXPECT_EQ(in.data->i_LRFDRuleIndex, 2);
    EXPECT_EQ(in.data->i_ShearSteelTypeIndex, 1);
    // The steel line read here belongs to the interaction diagram and must not switch on the shear
    // capacity, although both share the steel type index.
    EXPECT_FALSE(in.data->b_ComputeShearCapacity);
    // Buckling is the last line of the block, so finding it set shows that exactly two extra lines
    // were taken.
    EXPECT_TRUE(in.data->b_ComputePileBucklingAnalysis);
    // An unknown code leaves the code as it was; any steel word but Spirals gives ties.
    text.replace(text.find("Eurocode2"), 9, "BS8110");
    // The lengths 9 and 7 are those of the words replaced, which keeps the line breaks behind them
    // in place.
    text.replace(text.find("Spirals"), 7, "Hoops");
    in = LoadOld(Write("i.kn7d", text));
    // The second load starts from fresh data: the 2 read from the first file does not carry over,
    // and 0 is the untouched value.
    EXPECT_EQ(in.data->i_LRFDRuleIndex, 0);
    EXPECT_EQ(in.data->i_ShearSteelTypeIndex, 0);
}

TEST_F(LegacyOptions, UnitLineOfTheFixedOrder)
{
    struct Case {
        std::string line;
        int units;
        bool warned;
    };
    // The unit line is compared exactly, including case and trailing blanks. Anything but the two
    // known lines falls to SI with a warning, so "Units USCS " with one blank at its end is read
    // as SI.
    const Case cases[] = {
        {"Units USCS", USCSUnits, false},
        {"Units SI", SIUnits, false},
        {"units USCS", SIUnits, true},
        {"Units USCS ", SIUnits, true},
    };
    for (const Case& c : cases) {
        // The brackets make the trailing blank of the last case visible in a failure report.
        SCOPED_TRACE("[" + c.line + "]");
        messages.messages.clear();
        const LoadedInput in = LoadOld(Write("u.kn6d", FixedOptions(6, 1, c.line)));
        EXPECT_EQ(in.data->Units(), c.units);
        // The unit system counts as applied even when the line was not recognised, since a choice
        // was made for it.
        EXPECT_TRUE(in.data->UnitsApplied);
        // This has to be an ASSERT: the checks below index the first message, which must exist.
        ASSERT_EQ(messages.messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Warning);
            // The warning quotes the line unchanged, so the trailing blank must show up between
            // the quotes.
            EXPECT_NE(messages.messages[0].second.find("reads \"" + c.line + "\", which is neither"), std::string::npos);
        }
    }
}

TEST_F(LegacyOptions, KeyLinesOfFormats8And9)
{
    using Check = std::function<bool(const TProgramData&)>;
    // Each case pairs the lines inside the block with a condition on the loaded data, because the
    // cases look at different fields.
    struct Case {
        std::string body;
        Check check;
    };
    // A repeated key is decided by its last line. Some keys take their value from the line below,
    // and Loading STATIC puts the count back to 1 after an earlier CYCLIC with 7. Whole-number
    // fields accept fractions and round halves to the even neighbour: 3.5 becomes 4, but 2.5
    // becomes 2.
    const Case cases[] = {
        {"UseLRFD YES\n", [](const TProgramData& d) { return d.b_UseLRFD; }},
        {"UseLRFD YES\nUseLRFD NO\n", [](const TProgramData& d) { return !d.b_UseLRFD; }},
        {"ComputeEIOnly YES\n", [](const TProgramData& d) { return d.i_AnalysisType == 2; }},
        {"Loading CYCLIC\n   30 Cycles of Loading\n",
         [](const TProgramData& d) { return d.b_UseCyclicLoading && d.i_NumCyclesOfLoading == 30; }},
        {"Loading CYCLIC\n7\nLoading STATIC\n",
         [](const TProgramData& d) { return !d.b_UseCyclicLoading && d.i_NumCyclesOfLoading == 1; }},
        {"UsePYModifiers YES\nUseTipShear YES\n",
         [](const TProgramData& d) { return d.b_UsePYMod && d.b_UseTipShearResistance; }},
        {"UseDistributedLoading ALL\n",
         [](const TProgramData& d) {
             // ALL has to clear the flag for one load as well as set the flag for several, as the
             // two are stored separately.
             return !d.b_ComputeUsingOneDistributedLoad && d.b_ComputeUsingMultipleDistributedLoads;
         }},
        {"UseDistributedLoading ONE\nUseSoilMovement ALL\n",
         [](const TProgramData& d) {
             // ONE and ALL are used on different keys in the same block, which shows that loading
             // and soil movement do not share a flag.
             return d.b_ComputeUsingOneDistributedLoad && d.b_ComputeUsingMultipleSoilMovements &&
                    !d.b_ComputeUsingOneSoilMovement;
         }},
        {"ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n",
         [](const TProgramData& d) {
             return d.b_ComputeFoundationStiffness && d.b_ComputePushoverAnalysis && d.b_ComputePileBucklingAnalysis;
         }},
        {"NumberPileIncrements\n3.5\nIterationsLimit\n2.5\n",
         [](const TProgramData& d) { return d.i_NumPileIncrements == 4 && d.i_IterationsLimit == 2; }},
        {"MaxDeflectionLimit\n12.5\nConvergenceTolerance\n0.001\n",
         [](const TProgramData& d) {
             return d.MaximumDeflectionLimit == 12.5 && d.ConvergenceTolerance == static_cast<Real>(0.001);
         }},
        {"PrintPYCurves YES\nPrintNarrowReport YES\n",
         [](const TProgramData& d) { return d.b_PrintPYCurvesForVerification && d.b_PrintNarrowReport; }},
        {"PrintSummaryOnly NO\n5 = Printing Increment\n",
         [](const TProgramData& d) {
             // The printing increment is the one line here that starts with its value, so it must
             // be recognised by the text behind the number. PrintSummaryOnly NO also turns the
             // full table on.
             return !d.b_PrintSummaryOnly && d.b_PrintFullEIReportTable && d.i_LinePrintingIncrement == 5;
         }},
        {"ComputeShearCapacity YES\nSpirals\n",
         [](const TProgramData& d) { return d.b_ComputeShearCapacity && d.i_ShearSteelTypeIndex == 1; }},
        {"ComputeShearCapacity YES\nSpirals\nComputeShearCapacity YES\nTies\n",
         [](const TProgramData& d) { return d.i_ShearSteelTypeIndex == 0; }},
        // A steel line left out does not swallow the next key.
        {"ComputeShearCapacity YES\nUseLRFD YES\n",
         [](const TProgramData& d) { return d.b_ComputeShearCapacity && d.b_UseLRFD; }},
        {"ComputeInteraction YES\nACI318\nSpirals\n",
         [](const TProgramData& d) {
             // The two lines below ComputeInteraction are the code and the steel, in that order:
             // ACI318 gives index 1 and Spirals 1.
             return d.b_ComputeAutomaticInteractionDiagram && d.i_LRFDRuleIndex == 1 && d.i_ShearSteelTypeIndex == 1;
         }},
        // The code line as the block's last line: END OPTIONS is not taken for a steel line.
        {"ComputeInteraction YES\nEurocode2\n", [](const TProgramData& d) { return d.i_LRFDRuleIndex == 2; }},
    };
    for (int format : {8, 9}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(format) + ": " + c.body);
            messages.messages.clear();
            const LoadedInput in = Options("k.kn" + std::to_string(format) + "d", c.body);
            EXPECT_TRUE(c.check(*in.data));
            // The streamed text is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(messages.messages.empty()) << MessageTexts().front();
            // Slope 1 shows that END OPTIONS closed the block and that the lines behind it were
            // read as a new one.
            EXPECT_EQ(in.data->GroundSlope, 1);
        }
    }
}

TEST_F(LegacyOptions, Format9File)
{
    // Loads a complete file, so the options are checked together with a title and with the
    // settings worked out after reading. The expected values below must be changed along with the
    // fixture.
    const LoadedInput in = LoadOld(LegacyFixture("CyclicOptions.kn9d"));
    const TProgramData& d = *in.data;
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(d.FileVersion, TKalnoVersion::KNvKalno9);
    EXPECT_EQ(d.Title5, "Description: cyclic loading, layering correction off");
    EXPECT_FALSE(d.b_UseLayeringCorrection);
    // The two layering flags are independent: one is off in this file while the other is on.
    EXPECT_TRUE(d.b_UseinSoilsofSameType);
    EXPECT_TRUE(d.b_UseCyclicLoading);
    EXPECT_EQ(d.i_NumCyclesOfLoading, 40);
    EXPECT_TRUE(d.b_UseTipShearResistance);
    EXPECT_TRUE(d.b_ComputeUsingMultipleDistributedLoads);
    EXPECT_TRUE(d.b_ComputeUsingOneSoilMovement);
    EXPECT_TRUE(d.b_ComputeFoundationStiffness);
    EXPECT_FALSE(d.b_ComputePushoverAnalysis);
    EXPECT_TRUE(d.b_ComputePileBucklingAnalysis);
    EXPECT_EQ(d.i_NumPileIncrements, 150);
    EXPECT_EQ(d.i_IterationsLimit, 600);
    EXPECT_EQ(d.MaximumDeflectionLimit, 25);
    EXPECT_EQ(d.ConvergenceTolerance, static_cast<Real>(1e-6));
    EXPECT_TRUE(d.b_PrintSummaryOnly);
    EXPECT_FALSE(d.b_PrintFullEIReportTable);
    EXPECT_TRUE(d.b_ComputeAutomaticInteractionDiagram);
    EXPECT_EQ(d.i_LRFDRuleIndex, 1);
    EXPECT_EQ(d.i_ShearSteelTypeIndex, 0);
    EXPECT_EQ(d.i_Num_K_points, 12);
    EXPECT_EQ(d.i_PileBuckling_BCType, 1);
    EXPECT_EQ(d.BucklingPileheadSlope, static_cast<Real>(0.002));
    EXPECT_EQ(d.BucklingMaxCompressionLoad, 2000000);
    // The block's thrust preset gives way to the upgrade's settings from the (fresh) thrust list.
    EXPECT_EQ(d.i_AxialThrustLoads, 3);
    EXPECT_EQ(d.i_NumberAxialThrustLoads, 1);
    EXPECT_FALSE(d.b_IncludeZeroValue);
}

TEST_F(LegacyOptions, LayeringKeysBelongToFormat9)
{
    // Format 9 presets both flags and knows their keys.
    LoadedInput in = Options("a.kn9d", "UseLRFD NO\n");
    // The body names neither flag, so true can come from the presets alone.
    EXPECT_TRUE(in.data->b_UseLayeringCorrection);
    EXPECT_TRUE(in.data->b_UseinSoilsofSameType);
    in = Options("a.kn9d", "UseLayeringCorrection NO\nUseinSoilsofSameType NO\n");
    EXPECT_FALSE(in.data->b_UseLayeringCorrection);
    EXPECT_FALSE(in.data->b_UseinSoilsofSameType);
    EXPECT_TRUE(messages.messages.empty());
    // To format 8 they are unknown lines: one message, and the flag keeps its default.
    in = Options("a.kn8d", "UseLayeringCorrection NO\n");
    EXPECT_TRUE(in.data->b_UseLayeringCorrection);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Error);
    // The singular wording is used for a single line. Carriage returns separate the parts, and the
    // text is compared in full, so a change of wording must be made here too.
    EXPECT_EQ(messages.messages[0].second,
              "An unrecognizable entry was encountered when reading the Options section in the data file.\r\r"
              "The unrecognizable line is:\r\rUseLayeringCorrection NO\r\rThis error may be corrected by manually "
              "editing the data file and following the correct input formats.");
}

TEST_F(LegacyOptions, UnknownLinesGiveOneMessage)
{
    // Three lines are unknown: a known key with a value other than YES or NO, a unit line in the
    // wrong case, and an empty line. Known keys stand between and after them to show that reading
    // goes on.
    const LoadedInput in =
        Options("u.kn8d", "UseLRFD MAYBE\nIterationsLimit\n250\nunits SI\n\nComputePushover YES\n");
    EXPECT_EQ(in.data->i_IterationsLimit, 250);
    EXPECT_TRUE(in.data->b_ComputePushoverAnalysis);
    // An unrecognised unit line changes nothing here, whereas in the fixed order of formats 6 and
    // 7 it would select SI.
    EXPECT_EQ(in.data->Units(), USCSUnits);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Error);
    // The empty line is counted and listed too. It adds one carriage return to the two that end
    // the list, which gives the three after "units SI".
    EXPECT_EQ(messages.messages[0].second,
              "3 unrecognizable entries were encountered when reading the Options section in the data file.\r\r"
              "The unrecognizable lines are:\r\rUseLRFD MAYBE\runits SI\r\r\rThis error may be corrected by manually "
              "editing the data file and following the correct input formats.");

    // A long list is cut in the message, with the rest counted.
    std::string many;
    for (int i = 1; i <= 25; ++i)
        many += "stray line " + std::to_string(i) + "\n";
    messages.messages.clear();
    Options("m.kn9d", many);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_NE(messages.messages[0].second.find("stray line 20\r(and 5 more lines)"), std::string::npos);
    EXPECT_EQ(messages.messages[0].second.find("stray line 21"), std::string::npos);
}

TEST_F(LegacyOptions, ABlockWithoutItsEndLine)
{
    // It ends before the next block keyword, which is then read.
    LoadedInput in = LoadOld(Write("e.kn8d", "OPTIONS\nUseLRFD YES\nPile Batter and Slope\n3\n4\n"));
    EXPECT_TRUE(in.data->b_UseLRFD);
    // The keyword is found although it is not in capitals, and 4 is the second value of its block,
    // behind slope 3.
    EXPECT_EQ(in.data->Batter, 4);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].first, ReadMessageKind::Warning);
    // The line number counts from 1 through the whole file: OPTIONS is 1, UseLRFD 2, and the next
    // keyword stands on 3.
    EXPECT_EQ(messages.messages[0].second,
              "END OPTIONS missing: the Options section in the data file is taken to end before line 3.");

    // At END: the unknown lines in one message, the missing end in another.
    messages.messages.clear();
    in = LoadOld(Write("e.kn9d", "OPTIONS\nUseTipShear YES\nstray\nmore\nEND\n"));
    EXPECT_TRUE(in.data->b_UseTipShearResistance);
    // The order is part of the check: unknown lines are reported first, the missing end second.
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_NE(messages.messages[0].second.find("stray\rmore"), std::string::npos);
    EXPECT_NE(messages.messages[1].second.find("END OPTIONS missing"), std::string::npos);
}

// A file that stops inside its options has lost what followed them: it is refused, naming the file, and
// not opened as the part that was read.
TEST_F(LegacyOptions, AFileThatEndsInsideItsOptionsIsRefused)
{
    // The files stop after a known key, after an unknown line, and with a title block in front.
    // None has an END line or another keyword that could close the options, which sets them apart
    // from the files that just get a warning.
    for (const char* text : {"OPTIONS\nUseTipShear YES\n", "OPTIONS\nUseTipShear YES\nstray\n",
                             "TITLE\n1\n2\n3\n4\n5\nOPTIONS\nUseLRFD YES\n"}) {
        SCOPED_TRACE(text);
        const std::string message = ErrorOf("cut.kn9d", text);
        // The full path must be in the message, not just the file name.
        EXPECT_NE(message.find(Path("cut.kn9d").string()), std::string::npos) << message;
        EXPECT_NE(message.find("The file ends inside its OPTIONS block"), std::string::npos) << message;
    }
}

TEST_F(LegacyOptions, UnitsOfTheFile)
{
    // SI converts the values held: the defaults, and every table.
    LoadedInput in = Options("si.kn8d", "Units SI\n");
    EXPECT_EQ(in.data->Units(), SIUnits);
    EXPECT_TRUE(in.data->UnitsApplied);
    // An inch is 0.0254 m, so 2.54e-7 corresponds to 1e-5 inch and the 2.54 below to 100 inches.
    // The products are not exact in binary, hence the small tolerances.
    EXPECT_NEAR(in.data->ConvergenceTolerance, 2.54e-7L, 1e-20L);
    EXPECT_NEAR(in.data->MaximumDeflectionLimit, 2.54L, 1e-15L);
    for (const TGridTable* table : in.tables->All())
        EXPECT_EQ(table->Units(), SIUnits) << table->Name();
    // A file without a unit line stays in USCS, and the unit system counts as not yet applied.
    in = Options("none.kn9d", "UseLRFD NO\n");
    EXPECT_EQ(in.data->Units(), USCSUnits);
    EXPECT_FALSE(in.data->UnitsApplied);

    // A block before OPTIONS is in the file's units already and is not converted again.
    const std::string pushover = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n0.5\n0.01\n100\n";
    in = LoadOld(Write("early.kn8d", pushover + "OPTIONS\nUnits SI\nEND OPTIONS\n"));
    EXPECT_EQ(in.data->Units(), SIUnits);
    // A second conversion would have turned 0.5 into 0.0127. The defaults are converted, the
    // values already read from the file are not.
    EXPECT_EQ(in.data->Pushover_Max_Deflection, 0.5);
    EXPECT_EQ(in.data->Pushover_Axial_Thrust, 100);
    in = LoadOld(Write("early.kn7d", pushover + FixedOptions(7, 1, "Units SI")));
    EXPECT_EQ(in.data->Units(), SIUnits);
    EXPECT_EQ(in.data->Pushover_Max_Deflection, 0.5);
    // A title line reading "Options" is a title line.
    in = LoadOld(Write("title.kn7d", "TITLE\nOptions\nUnits SI\n3\n4\n5\n" + pushover));
    // The five lines after TITLE are taken as titles, among them "Options" and "Units SI". A
    // search for the unit line that ignored this would switch the file to SI.
    EXPECT_EQ(in.data->Units(), USCSUnits);
}

} // namespace
