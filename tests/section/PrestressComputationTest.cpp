#include "section/PrestressComputation.h"

#include "model/InputCodes.h"

#include <gtest/gtest.h>

namespace {

// A 16 in square pile with 8 strands of 1/2 in 270 ksi and a loss of 0.1.
PrestressInput SquarePile(int units = 1)
{
    PrestressInput in;
    in.units = units;
    in.sectionType = SectionType::SquarePrestressed;
    in.strandCover = 3;
    in.width = units == 2 ? 406.4L : 16;
    in.family = 1;
    in.sizeItem = 3;
    in.numStrands = 8;
    in.loss = 0.1L;
    return in;
}

TEST(PrestressComputationTest, SquarePileInCustomaryUnits)
{
    const PrestressResult r = ComputePrestress(SquarePile());
    ASSERT_EQ(r.status, PrestressStatus::Computed);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.grossArea), 256);
    EXPECT_NEAR(static_cast<double>(r.totalStrandArea), 1.224, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.netArea), 254.776, 1e-12);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.forceUsed), 231280);
    EXPECT_NEAR(static_cast<double>(r.prestress), 0.9 * 231280 / 254.776, 1e-9);
    EXPECT_EQ(r.verdict, PrestressVerdict::Ok);
    EXPECT_EQ(r.totalForceLabel, "70% Prestressing Force = 231280 lbs");
    EXPECT_EQ(r.force70Label, "70% Breaking Force/Strand = 28910 lbs");
    EXPECT_EQ(r.forceUsedLabel, "Force Used in Computations = 231280 lbs");
    EXPECT_EQ(r.prestressLabel, "Prestress After Losses = 817 psi");
    EXPECT_EQ(r.verdictLabel, "OK");
    EXPECT_FALSE(r.lossWarning);
}

TEST(PrestressComputationTest, SquarePileInSIUnits)
{
    const PrestressResult r = ComputePrestress(SquarePile(2));
    ASSERT_EQ(r.status, PrestressStatus::Computed);
    const double area = 406.4 * 406.4, strands = 8 * 0.153 * 645.16, force = 8 * 28910 * 0.00444822;
    EXPECT_NEAR(static_cast<double>(r.netArea), (area - strands) / 1e6, 1e-12);
    EXPECT_NEAR(static_cast<double>(r.forceUsed), force, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.prestress), 0.9 * force / ((area - strands) / 1e6), 1e-6);
    EXPECT_EQ(r.totalForceLabel, "70% Prestressing Force = 1029 kN");
    EXPECT_EQ(r.force70Label, "70% Breaking Force/Strand = 129 kN");
    EXPECT_EQ(r.prestressLabel, "Prestress After Losses = 5633 kPa");
    EXPECT_EQ(r.verdictLabel, "OK");
}

TEST(PrestressComputationTest, StopsOnMissingValues)
{
    struct Case {
        void (*spoil)(PrestressInput&);
        PrestressStatus status;
        std::string error;
    };
    const Case cases[] = {
        {[](PrestressInput& in) { in.strandCover = 0; }, PrestressStatus::Refused,
         "The strand cover is less than or equal to zero. Please check the strand cover dimension."},
        {[](PrestressInput& in) { in.strandCover = 0; in.autoPositionStrands = false; }, PrestressStatus::Computed, ""},
        {[](PrestressInput& in) { in.sectionType = SectionType::DrilledShaft; in.strandCover = 0 + 1; }, PrestressStatus::Skipped, ""},
        {[](PrestressInput& in) { in.width = 0; }, PrestressStatus::Refused,
         "Computed cross-sectional area of pile is zero. Please check the pile dimensions."},
        {[](PrestressInput& in) { in.family = 6; }, PrestressStatus::Skipped, ""},
        {[](PrestressInput& in) { in.sizeItem = -1; }, PrestressStatus::Refused,
         "The strand size could not be determined. Please check the selected strand size."},
        {[](PrestressInput& in) { in.family = 3; in.sizeItem = 6; }, PrestressStatus::Refused,
         "The strand size could not be determined. Please check the selected bar size."},
        {[](PrestressInput& in) { in.numStrands = 0; }, PrestressStatus::Refused,
         "The reinforcement area could not be computed. Please check all selected reinforcement data."},
        {[](PrestressInput& in) { in.width = 1; }, PrestressStatus::Refused,
         "The gross area of the pile is less than or equal to zero. Please check the pile dimensions and all "
         "reinforcement data."},
    };
    for (const Case& c : cases) {
        PrestressInput in = SquarePile();
        c.spoil(in);
        const PrestressResult r = ComputePrestress(in);
        EXPECT_EQ(r.status, c.status) << c.error;
        EXPECT_EQ(r.error, c.error);
    }
}

TEST(PrestressComputationTest, VerdictBoundsAndLossWarning)
{
    // 10 in square, 4 bars of 1.25 sq in: a net area of 95 and a loss of 0.5 make the bounds exact.
    PrestressInput in;
    in.units = 3;
    in.sectionType = SectionType::SquarePrestressed;
    in.strandCover = 2;
    in.width = 10;
    in.family = 5;
    in.sizeItem = 3;
    in.numStrands = 4;
    in.loss = 0.5L;
    in.useInputForce = true;
    const std::pair<Real, const char*> cases[] = {{113999, "Too Low"}, {114000, "OK"}, {228000, "OK"}, {228001, "Too high"}};
    for (const auto& [force, verdict] : cases) {
        in.inputForce = force;
        const PrestressResult r = ComputePrestress(in);
        EXPECT_EQ(r.verdictLabel, verdict) << static_cast<double>(force);
        EXPECT_EQ(r.totalForceLabel, "Input Prestressing Force = " + FormatWhole(force, 7));
    }
    // The user's force with the digits it has, where whole units or seven digits would round it.
    for (const auto& [force, shown] : {std::pair<Real, const char*>{114000.5L, "114000.5"}, {12345678, "12345678"}}) {
        in.inputForce = force;
        EXPECT_EQ(ComputePrestress(in).totalForceLabel, std::string("Input Prestressing Force = ") + shown);
    }
    in.inputForce = 228001;
    in.loss = 0;
    const PrestressResult r = ComputePrestress(in);
    EXPECT_EQ(r.status, PrestressStatus::Computed);
    EXPECT_EQ(r.prestressLabel, "Prestress After Losses = 2400");
    ASSERT_TRUE(r.lossWarning);
    EXPECT_EQ(r.lossWarning->rfind("The fraction of losses is less than or equal to zero.\r\r", 0), 0u);
}

TEST(PrestressComputationTest, WholeNumbersTurnToExponentFormBeyondTheirDigits)
{
    EXPECT_EQ(FormatWhole(231280.4L, 7), "231280");
    EXPECT_EQ(FormatWhole(9999999.4L, 7), "9999999");
    EXPECT_EQ(FormatWhole(12345678, 7), "1.234568E7");
    EXPECT_EQ(ForceChoiceQuestion(1000, 231280).substr(0, 52), "Replace 1000 with 231280 in the prestress computatio");
    // The user's force is shown with the digits it has; the 70 % force is computed, in whole units.
    EXPECT_EQ(ForceChoiceQuestion(12345678, 231280.4L).substr(0, 33), "Replace 12345678 with 231280 in t");
    EXPECT_EQ(ForceChoiceQuestion(1000.25L, 231280).substr(0, 30), "Replace 1000.25 with 231280 in");
}

} // namespace
