/*
 * Drives the input checks that precede an analysis run, and the building of the axial thrust list
 * for it. One table of cases serves two tests: each case changes default program data and tables,
 * which go first straight to RunInputCheckMessage and then, for the failing cases, through
 * CompRunClick, to show that a refused run leaves no file and no save. The batch test follows the
 * same refusal into the batch log. The thrust tests call the list functions directly with small
 * tables whose results can be worked out by hand.
 */
#include "tests/app/AnalysisRunSupport.h"

#include "components/Exceptions.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// One change to otherwise acceptable input and the outcome it must have. Both tests that use it
// put a single load row {1, 10, 0, 0} in the tables before calling setUp, so a case needs to state
// only what differs from that.
struct CheckCase {
    const char* name;
    std::function<void(TProgramData&, RunTableValues&)> setUp;
    std::string expectedStart; // empty: every check passes
};

// The cases are built anew on each call. Those that use the helper lambdas capture them by copy,
// because the helpers are locals and the stored functions are called after this function has
// returned.
std::vector<CheckCase> CheckCases()
{
    // Method 0 is the one whose load conditions are checked; a case that wants another method must
    // set it after calling this.
    auto stiffness = [](TProgramData& d) {
        d.b_ComputeFoundationStiffness = true;
        d.i_Kmatrix_Computation_Method = 0;
    };
    // The compression load of 500 gets a case past the compression check, so that the lateral
    // values, left at their defaults, decide the result. The type bc selects which pair of values
    // may not both be zero.
    auto buckling = [](TProgramData& d, int bc) {
        d.b_ComputePileBucklingAnalysis = true;
        d.BucklingMaxCompressionLoad = 500;
        d.i_PileBuckling_BCType = bc;
    };
    // Both settings are needed for the factor checks: a later case sets the analysis type alone,
    // and its factor of 1.05 passes.
    auto lrfd = [](TProgramData& d) {
        d.i_AnalysisType = AnalysisType::Lateral;
        d.b_UseLRFD = true;
    };
    // Common start of two messages. A wrong number of profiles continues it with a full stop, an
    // incomplete profile with the number of its load case.
    const std::string soil = "Input Error\r\rThe program option to Use Separate Soil Movement Profiles for Each Load "
                             "Case has been selected, but the definition of soil movement profiles is incomplete";
    const std::string distributed = "Input Error\r\rThe program option to Use Separate Distributed Load Profiles for "
                                    "Each Load Case has been selected, but the definition of distributed lateral load "
                                    "profiles is incomplete";
    const std::string bucklingBoth = "Input Error\r\rThe program option to Compute Pile Buckling Analysis has been "
                                     "selected, but the definition of both ";
    return {
        {"stiffness with shear and slope",
         [=](TProgramData& d, RunTableValues& t) {
             stiffness(d);
             // A load row holds the loading type, its two load values and the axial thrust. Type 1
             // is Shear and Moment, so type 2 is refused here although its first value is not
             // zero.
             t.pileHeadLoads = {{2, 10, 0, 0}};
         },
         "Computation Option Error\r\rThe program option to compute pile-head stiffness matrix components has been "
         "combined with a pile-head loading condition other than Shear and Moment"},
        {"stiffness with zero shear",
         [=](TProgramData& d, RunTableValues& t) {
             stiffness(d);
             t.pileHeadLoads = {{1, 0, 5, 0}};
         },
         "Input Error\r\rThe program option to compute pile-head stiffness matrix components has been combined with "
         "a Shear and Moment pile-head loading condition with a zero value for shear force. \r\rThis is not allowed "
         "by Kalno.\r\rTo correct this error, either uncheck the Compute Stiffness Matrix option"},
        {"stiffness with zero moment",
         [=](TProgramData& d, RunTableValues& t) {
             stiffness(d);
             t.pileHeadLoads = {{1, 5, 0, 0}};
         },
         "Input Error\r\rThe program option to Compute Pile-Head Stiffness Matrix Values has been combined with a "
         "Shear and Moment pile-head loading condition with a zero value for moment. "},
        {"stiffness by the second method",
         [=](TProgramData& d, RunTableValues& t) {
             stiffness(d);
             d.i_Kmatrix_Computation_Method = 1;
             // Under method 0 this row would fail for its type; under method 1 neither the type
             // nor the zeros matter.
             t.pileHeadLoads = {{2, 0, 0, 0}};
         },
         ""},
        {"fewer soil movement profiles than load cases",
         [](TProgramData& d, RunTableValues& t) {
             d.b_ComputeUsingMultipleSoilMovements = true;
             t.pileHeadLoads.resize(3);
             // Both profiles are complete with two points each, so only the count is wrong: two
             // profiles for three load cases.
             t.soilMovementProfilePoints = {2, 2};
         },
         soil + ". \r\rThis is not allowed by Kalno.\r\rTo correct this error, either uncheck the Use Separate Soil "
                "Movement Profiles for Each Load Case option in the Program Options window or fully define all soil "
                "movement profiles."},
        {"soil movement profile of one point",
         [](TProgramData& d, RunTableValues& t) {
             d.b_ComputeUsingMultipleSoilMovements = true;
             t.pileHeadLoads.resize(3);
             // The count matches, so the points are looked at. Profiles 2 and 3 are both too
             // short, and the message names the first of them, load case 2.
             t.soilMovementProfilePoints = {3, 1, 0};
         },
         soil + " for load case 2.\r\rThis is not allowed by Kalno.\r\rPlease fully define all soil movement "
                "profiles."},
        {"more distributed load profiles than load cases",
         [](TProgramData& d, RunTableValues& t) {
             d.b_ComputeUsingMultipleDistributedLoads = true;
             t.pileHeadLoads.resize(1);
             // Too many profiles are refused just as too few are: the counts must be equal.
             t.distributedLoadProfilePoints = {2, 2};
         },
         distributed + ". \r\rThis is not allowed by Kalno.\r\rTo correct this error, either uncheck the Use "
                       "Separate Distributed Load Profiles for Each Load Case option"},
        {"distributed load profile of one point",
         [](TProgramData& d, RunTableValues& t) {
             d.b_ComputeUsingMultipleDistributedLoads = true;
             t.pileHeadLoads.resize(2);
             t.distributedLoadProfilePoints = {2, 1};
         },
         distributed + " for load case 2.\r\rThis is not allowed by Kalno.\r\rPlease fully define all distributed "
                       "lateral load profiles."},
        {"buckling without compression",
         [=](TProgramData& d, RunTableValues&) {
             buckling(d, 0);
             // Has to follow the helper, which sets 500. Shear and moment are zero here too, so
             // the expected text also fixes that the compression check comes first.
             d.BucklingMaxCompressionLoad = 0;
         },
         "Input Error\r\rThe program option to Compute Pile Buckling Analysis has been selected, but the definition "
         "of Maximum Compression Load is less than or equal to zero. "},
        {"buckling, shear and moment zero", [=](TProgramData& d, RunTableValues&) { buckling(d, 0); },
         bucklingBoth + "shear and moment values are equal to zero. \r\rThis is not allowed by Kalno because there "
                        "must be some lateral loading applied to  the pile.\r\r"},
        {"buckling, shear and slope zero", [=](TProgramData& d, RunTableValues&) { buckling(d, 1); },
         bucklingBoth + "shear and pile-head slope values"},
        {"buckling, shear and rotational stiffness zero with a slope",
         [=](TProgramData& d, RunTableValues&) {
             buckling(d, 2);
             // A slope does not count for type 2, which looks at shear and rotational stiffness;
             // the same slope would satisfy type 1.
             d.BucklingPileheadSlope = 0.01L;
         },
         bucklingBoth + "shear and rotational stiffness values are equal to zero. \r\rThis is not allowed by Kalno "
                        "because there must be some lateral loading applied to  the pile.\r\rTo correct this error, "
                        "either uncheck the Compute Pile Buckling Analysis option in the Program Options window or "
                        "enter a positive non-zero values for either shear or rotational stiffness."},
        {"buckling with a moment", [=](TProgramData& d, RunTableValues&) {
             buckling(d, 0);
             // One value of the pair is enough: shear is still zero.
             d.BucklingMoment = 10;
         },
         ""},
        {"confined section without spacing",
         [](TProgramData& d, RunTableValues&) {
             // Sections are numbered from 1, and the count must reach 2 for the second to belong
             // to the pile. Its spacing is left unset, which the check treats as zero.
             d.i_NumSections = 2;
             d.SectionData[2].i_SectionType = 1;
             d.SectionData[2].b_SectConfined = true;
         },
         "Input Error\r\rConcrete confined was defined for Section 2; however, transversal spacing was defined zero "
         "or negative.\r\rThis is not allowed by Kalno because it may cause numerical errors.\r\rTo correct this "
         "error, either uncheck Consider Concrete Confined or enter a positive value for transversal spacing in the "
         "Trans. Reinf. Page for Section 2 under Pile Properties Window "},
        {"LRFD moment resistance factor above 1",
         [=](TProgramData& d, RunTableValues& t) {
             lrfd(d);
             // The first combination is within limits and the second has 1.05, so this fails only
             // if the check goes on past the first row.
             t.lrfdCombos = {LrfdComboRow{{1.25L, 1.75L}, 0.9L, 0.75L, {}}, LrfdComboRow{{1.25L}, 1.05L, 0.75L, {}}};
         },
         "Input Error\r\rResistance factors cannot be greater than 1.0.\r\rCorrect the input data before running an "
         "analysis."},
        {"LRFD shear resistance factor above 1",
         [=](TProgramData& d, RunTableValues& t) {
             lrfd(d);
             t.lrfdCombos = {LrfdComboRow{{1.25L}, 0.9L, 1.5L, {}}};
         },
         "Input Error\r\rResistance factors cannot be greater than 1.0."},
        {"LRFD negative load factor",
         [=](TProgramData& d, RunTableValues& t) {
             lrfd(d);
             // The negative factor stands second, behind a valid one, so looking at the first
             // factor alone would miss it.
             t.lrfdCombos = {LrfdComboRow{{1.25L, -0.5L}, 0.9L, 0.75L, {}}};
         },
         "Input Error\r\rLoad factors cannot be negative in sign."},
        {"LRFD factors of 1 and 0",
         [=](TProgramData& d, RunTableValues& t) {
             lrfd(d);
             // The limits themselves are allowed: a resistance factor may be exactly 1, and load
             // and resistance factors may be 0.
             t.lrfdCombos = {LrfdComboRow{{1, 0}, 1, 1, {}}, LrfdComboRow{{0}, 0, 0, {}}};
         },
         ""},
        {"resistance factor above 1 outside an LRFD analysis",
         [](TProgramData& d, RunTableValues& t) {
             d.i_AnalysisType = AnalysisType::Lateral;
             t.lrfdCombos = {LrfdComboRow{{1.25L}, 1.05L, 0.75L, {}}};
         },
         ""},
        {"confined section of another type",
         [](TProgramData& d, RunTableValues&) {
             // Type 1 with the confined flag and no spacing is refused above; type 2 with the same
             // flag is not.
             d.SectionData[1].i_SectionType = 2;
             d.SectionData[1].b_SectConfined = true;
         },
         ""},
    };
}

TEST(RunInputChecks, EachCheckGivesItsMessage)
{
    for (const CheckCase& c : CheckCases()) {
        TProgramData data;
        RunTableValues tables;
        // Set before setUp, since some cases resize this list and others replace it.
        tables.pileHeadLoads = {{1, 10, 0, 0}};
        c.setUp(data, tables);
        const auto message = RunInputCheckMessage(data, tables);
        // Handled apart because every text starts with an empty string, so the comparison below
        // would accept a message that should not be there.
        if (c.expectedStart.empty()) {
            EXPECT_FALSE(message) << c.name << ": " << *message;
            continue;
        }
        // Stops the whole test, not just this case, as the next line dereferences the message.
        ASSERT_TRUE(message) << c.name;
        EXPECT_TRUE(message->starts_with(c.expectedStart)) << c.name << "\n" << *message;
    }
}

TEST_F(AnalysisRunFixture, FailedCheckSavesNothing)
{
    Engine(0);
    for (const CheckCase& c : CheckCases()) {
        if (c.expectedStart.empty())
            continue;
        TProgramData fresh;
        // The file name is carried over the reset because the check after the loop looks for a
        // file of that name.
        fresh.FileName = document.data.FileName;
        document.data = fresh;
        document.tables = {};
        document.tables.pileHeadLoads = {{1, 10, 0, 0}};
        c.setUp(document.data, document.tables);
        services.messages.Clear();
        events.list.clear();
        CompRunClick(context);
        ASSERT_EQ(services.messages.Messages().size(), 1u) << c.name;
        EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
        // The run gets no further than these two window events.
        EXPECT_EQ(events.list, (std::vector<std::string>{"hide all", "deactivate child"})) << c.name;
    }
    // The save counter is not reset between cases, so this one check covers all the failing ones.
    EXPECT_EQ(document.saves, 0);
    EXPECT_FALSE(std::filesystem::exists(document.data.FileName));
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "testengine.log"));
    ExpectCleanedUp();
}

TEST_F(AnalysisRunFixture, FailedCheckInABatchRunIsShownAndLogged)
{
    batch.BatchRunActive = true;
    batch.BatchFileNumber = 5;
    document.data.b_ComputePileBucklingAnalysis = true;
    CompRunClick(context);
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_TRUE(services.messages.Messages()[0].text.starts_with("Input Error"));
    ASSERT_EQ(batch.RunMessagesMemo.size(), 1u);
    // The log entry is a single line: the file number goes in front, and the paired carriage
    // returns of the shown message become one space.
    EXPECT_TRUE(batch.RunMessagesMemo[0].starts_with("File 5: Input Error The program option to Compute Pile "
                                                     "Buckling Analysis has been selected"));
    EXPECT_EQ(document.saves, 0);
}

TEST(RunThrusts, DistinctValuesSortedAscending)
{
    EXPECT_EQ(SortUniqueThrusts(std::vector<Real>(7, 5)), std::vector<Real>{5});
    EXPECT_EQ(SortUniqueThrusts({300, -20, 100, 300, 0, 100}), (std::vector<Real>{-20, 0, 100, 300}));
    EXPECT_TRUE(SortUniqueThrusts({}).empty());
}

TEST(RunThrusts, LrfdThrustsDivideTheFactoredVerticalLoadByTheMomentFactor)
{
    RunTableValues t;
    // Each row is a load type, a horizontal load and a vertical load. Rows of one type are summed
    // and take the factor at index type minus one: type 1 gives 100 + 20 = 120, type 2 gives 50.
    // The row of type 14 adds nothing to the expected sum.
    t.lrfdLoads = {{1, 10, 100}, {2, 20, 50}, {1, 5, 20}, {14, 1000, 1000}};
    LrfdComboRow first;
    first.factors[0] = 1.25L;
    first.factors[1] = 1.75L;
    first.momentResistanceFactor = 0.9L;
    LrfdComboRow second; // the same factored load over the same factor, in other numbers
    second.factors[0] = 2.5L;
    second.factors[1] = 3.5L;
    second.momentResistanceFactor = 1.8L;
    t.lrfdCombos = {first, second};
    const auto thrusts = BuildLRFDThrustList(t, 0);
    ASSERT_EQ(thrusts.size(), 2u);
    // (150 + 87.5) / 0.9, about 263.89.
    EXPECT_NEAR(static_cast<double>(thrusts[0]), (1.25 * 120 + 1.75 * 50) / 0.9, 1e-9);
    // Doubling is exact in binary floating point, so 475 / 1.8 equals 237.5 / 0.9 to the last bit
    // and the two merge without a tolerance.
    EXPECT_EQ(SortUniqueThrusts(thrusts).size(), 1u);

    LrfdComboRow zeroFactor = first;
    zeroFactor.momentResistanceFactor = 0;
    t.lrfdCombos = {zeroFactor};
    // A moment factor of zero is replaced by 0.75 rather than divided by, giving about 316.67.
    EXPECT_NEAR(static_cast<double>(BuildLRFDThrustList(t, 0)[0]), (1.25 * 120 + 1.75 * 50) / 0.75, 1e-9);
}

TEST(RunThrusts, BatteredPileResolvesTheLoadsAlongItsAxis)
{
    RunTableValues t;
    t.lrfdLoads = {{1, 10, 100}};
    LrfdComboRow combo;
    combo.factors[0] = 1.5L;
    combo.momentResistanceFactor = 0; // not used for a battered pile
    t.lrfdCombos = {combo};
    const double beta = 10 * std::numbers::pi / 180;
    // The factored loads are 150 vertical and 15 horizontal; at 10 degrees the axial part is
    // 147.72 - 2.60, about 145.12, with no division by a resistance factor.
    EXPECT_NEAR(static_cast<double>(BuildLRFDThrustList(t, 10)[0]), std::cos(beta) * 150 - std::sin(beta) * 15, 1e-9);
}

TEST(RunThrusts, SourceFollowsTheAnalysisType)
{
    TProgramData d;
    RunTableValues t;
    t.pileHeadLoads = {{1, 0, 0, 40}, {1, 0, 0, 60}};
    t.axialThrustLoads = {1, 2, 3};
    t.axialThrustPercentages = {0.5L};
    t.lrfdLoads = {{1, 0, 100}};
    t.lrfdCombos = {LrfdComboRow{{1}, 0.5L, 0, {}}};
    // The steps build on one another in d. With the default data the thrusts are the last column
    // of the pile-head loads.
    EXPECT_EQ(RunThrusts(d, t), (std::vector<Real>{40, 60}));
    d.b_UseLRFD = true;
    EXPECT_EQ(RunThrusts(d, t), std::vector<Real>{200});
    // The LRFD flag is still set, yet analysis type 2 takes its thrusts from the tables of
    // percentages or loads, as i_AxialThrustLoads selects.
    d.i_AnalysisType = 2;
    EXPECT_EQ(RunThrusts(d, t), std::vector<Real>{0.5L});
    d.i_AxialThrustLoads = 2;
    EXPECT_EQ(RunThrusts(d, t), (std::vector<Real>{1, 2, 3}));
}

TEST(RunThrusts, OverflowingThrustRaises)
{
    RunTableValues t;
    // Dividing the largest value by 0.5 doubles it beyond the range of Real, which must raise an
    // exception and not yield infinity.
    t.lrfdLoads = {{1, 0, std::numeric_limits<Real>::max()}};
    t.lrfdCombos = {LrfdComboRow{{1}, 0.5L, 0, {}}};
    EXPECT_THROW(BuildLRFDThrustList(t, 0), EOverflow);
}

// A section given a single thrust level gets a second one at twice the thrust, with the same
// moment and curvature points. The curve arrays are indexed by point first, then by thrust level.
TEST(RunThrusts, CompletionCopiesMomentAndCurvaturePoints)
{
    TProgramData d;
    SectionRec& s = d.SectionData[1];
    s.i_SectionType = 13;
    s.b_InpNLEI_InputMvsCurv = true;
    s.i_InpNLEI_Num_AxialThrusts = 1;
    s.rd_InpNLEI_AxialThrust[1] = -25;
    s.i_InpNLEI_NumPointsPerThrust[1] = 2;
    s.Sect_InpNLEI_Moment[2][1] = 7;
    s.Sect_InpNLEI_Curvature[2][1] = 0.003L;
    s.Sect_InpNLEI_EI[2][1] = 99;
    EXPECT_EQ(SectionsWithOneThrustLevel(d), std::vector<int>{1});
    CompleteThrustLevels(d, 1);
    EXPECT_EQ(s.rd_InpNLEI_AxialThrust[2], -50);
    EXPECT_EQ(s.Sect_InpNLEI_Moment[2][2], 7);
    EXPECT_EQ(s.Sect_InpNLEI_Curvature[2][2], 0.003L);
    // The 99 of the first level is not carried over: with moment and curvature as the input, EI is
    // left alone.
    EXPECT_EQ(s.Sect_InpNLEI_EI[2][2], 0);
    EXPECT_TRUE(SectionsWithOneThrustLevel(d).empty());
}

} // namespace
