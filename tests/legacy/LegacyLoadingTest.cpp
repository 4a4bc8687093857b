#include "LegacyTestSupport.h"

#include "model/InputTables.h"

namespace {

// The OPTIONS block of formats 6 and 7, in its fixed line order.
std::string FixedOptions(int format, const char* units, bool lrfd = false, bool soilMovement = false)
{
    std::string text = std::string("OPTIONS\nUnits ") + units + "\nUseLRFD " + (lrfd ? "YES" : "NO") +
                       "\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement " + (soilMovement ? "YES" : "NO") +
                       "\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC     1 Cycle of Loading\n"
                       "IterationsLimit 100\nMaxDeflectionLimit 10\nConvergenceTolerance 1e-5\n"
                       "NumberPileIncrements 100\nPrintSummaryOnly NO\nPrintingIncrement 1\nPrintPYCurves NO\n"
                       "ComputeInteraction NO\n";
    if (format == 7)
        text += "ComputePushover NO\nComputePileBuckling NO\n";
    return text;
}

// The OPTIONS block of formats 8 and 9 with the given key lines.
std::string KeyOptions(const std::string& keys) { return "OPTIONS\nUnits USCS\n" + keys + "END OPTIONS\n"; }

const char* const TwoCases = "LOADING\n2 = Number of load cases\n"
                             "1 1 1000 2000 30000 1 : Load 1\n"
                             "2 4 0.5 0 40000 2 : Load 2\n";

class LegacyLoading : public LegacyFileFolder {};

TEST_F(LegacyLoading, Formats6And7CarryOneProfileInInches)
{
    struct Case {
        const char* name;
        int format;
        const char* units;
        Real depth;
    };
    for (const Case& c : {Case{"a.kn6d", 6, "USCS", 10}, Case{"b.kn7d", 7, "USCS", 10}, Case{"c.kn7d", 7, "SI", 120}}) {
        SCOPED_TRACE(c.name);
        const LoadedInput in = LoadOld(Write(c.name, FixedOptions(c.format, c.units) + TwoCases +
                                                         "2 = number of distributed loading points\n"
                                                         "1 0 5 = point 1\n2 120 7.5 = point 2\nEND\n"));
        const TGridTable& loads = in.tables->PileHeadLoadsGridTable;
        ASSERT_EQ(loads.RowCount(), 2);
        EXPECT_EQ(loads.GetIntValue(0, 1), 4);
        EXPECT_EQ(loads.GetFloatValue(1, 1), 0.5);
        EXPECT_EQ(loads.GetFloatValue(2, 0), 2000);
        EXPECT_EQ(loads.GetFloatValue(3, 1), 40000);
        EXPECT_EQ(loads.GetIntValue(4, 1), 2);
        EXPECT_TRUE(in.data->b_ComputeUsingOneDistributedLoad);
        const TGridTable& profile = in.tables->DistributedLateralLoadGridTable;
        ASSERT_EQ(profile.RowCount(), 2);
        EXPECT_EQ(profile.GetFloatValue(0, 1), c.depth);
        EXPECT_EQ(profile.GetFloatValue(1, 1), 7.5);
    }
    // No points: the profile is off and the block ends after the count line.
    const LoadedInput none = LoadOld(
        Write("none.kn6d", std::string(TwoCases) + "0 = number of distributed loading points\n"
                                                   "PILE BATTER AND SLOPE\n3\n0\n"));
    EXPECT_FALSE(none.data->b_ComputeUsingOneDistributedLoad);
    EXPECT_EQ(none.data->GroundSlope, 3);
    EXPECT_EQ(none.tables->DistributedLateralLoadGridTable.RowCount(), 2);
}

TEST_F(LegacyLoading, Formats8And9ReadTheProfilesTheOptionsAskFor)
{
    // One profile per load case, of 2, 0 and 3 points.
    const LoadedInput all = LoadOld(Write(
        "all.kn9d", KeyOptions("UseDistributedLoading ALL\n") +
                        "LOADING\n3\n1 1 1 0 0 1\n2 1 2 0 0 1\n3 1 3 0 0 1\n"
                        "2 = points for load case 1\n1 0 1\n2 10 2\n0 = points for load case 2\n"
                        "3 = points for load case 3\n1 0 4\n2 5 5\n3 20 6\nPILE BATTER AND SLOPE\n4\n0\n"));
    const TGridTable& profiles = all.tables->MultipleDistributedLoadsGridTableChart;
    ASSERT_EQ(profiles.RowCount(), 3);
    EXPECT_EQ(profiles.GetDataValue(0, 0)->RowCount(), 2);
    ASSERT_EQ(profiles.GetDataValue(0, 2)->RowCount(), 3);
    EXPECT_EQ(profiles.GetDataValue(0, 2)->GetFloatValue(0, 2), 20); // no inches here
    EXPECT_EQ(all.data->GroundSlope, 4);

    // Without the options asking for a profile the lines after the load cases are left to the loop.
    const LoadedInput off =
        LoadOld(Write("off.kn8d", KeyOptions("UseDistributedLoading NO\n") + TwoCases + "1\n1 120 5\nEND\n"));
    EXPECT_FALSE(off.data->b_ComputeUsingOneDistributedLoad);
    EXPECT_EQ(off.tables->DistributedLateralLoadGridTable.GetFloatValue(0, 0), 0);
}

TEST_F(LegacyLoading, LrfdLoads)
{
    const std::string block = "LRFD LOADS\n3 = number of LRFD loads\n"
                              "1 2 100 5000 30 0\n"
                              "2 1 200 6000 40 1\n"
                              "3 3 300 7000 50 3\n1 0 10\n2 60 20\n3 120 30\n";
    for (int format : {6, 7, 8}) {
        SCOPED_TRACE(format);
        const std::string name = "lrfd.kn" + std::to_string(format) + "d";
        const LoadedInput in = LoadOld(Write(name, block + "PILE BATTER AND SLOPE\n6\n0\n"));
        const TGridTable& loads = in.tables->LoadTypesGridTable;
        ASSERT_EQ(loads.RowCount(), 3);
        // Number, type, shear, moment, axial, points: into type, shear, axial, moment.
        EXPECT_EQ(loads.GetIntValue(0, 0), 2);
        EXPECT_EQ(loads.GetFloatValue(1, 0), 100);
        EXPECT_EQ(loads.GetFloatValue(2, 0), 30);
        EXPECT_EQ(loads.GetFloatValue(3, 0), 5000);
        EXPECT_EQ(loads.GetIntValue(4, 0), 1);
        // One point is no profile, and no point line follows it.
        EXPECT_EQ(loads.GetIntValue(4, 1), 1);
        EXPECT_EQ(loads.GetIntValue(4, 2), 2);
        ASSERT_EQ(loads.GetDataValue(5, 2)->RowCount(), 3);
        EXPECT_EQ(loads.GetDataValue(5, 2)->GetFloatValue(0, 2), 120); // inches, as written
        EXPECT_EQ(in.data->b_Using_LRFD_Distributed_Loads, format >= 7);
        EXPECT_EQ(in.data->GroundSlope, 6);
    }
    std::string many = "LRFD LOADS\n101\n";
    for (int i = 1; i <= 101; ++i)
        many += std::to_string(i) + " 1 0 0 0 0\n";
    const std::string error = ErrorOf("many.kn9d", many);
    EXPECT_NE(error.find("LRFD loads is 101, more than the maximum of 100"), std::string::npos) << error;
}

TEST_F(LegacyLoading, LrfdCombinationNamesAreWholeLines)
{
    const LoadedInput in = LoadOld(Write(
        "combo.kn7d", "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.75\n   Strength I  \nEND\n"));
    const TGridTable& combos = in.tables->LoadCombosGridTable;
    ASSERT_EQ(combos.RowCount(), 1);
    EXPECT_EQ(combos.GetFloatValue(1, 0), 1.75);
    EXPECT_EQ(combos.GetFloatValue(14, 0), 0.75);
    EXPECT_EQ(combos.GetStringValue(15, 0), "   Strength I  ");
}

TEST_F(LegacyLoading, SoilMovements)
{
    // Formats 6 and 7 read their one profile whatever the options say.
    const LoadedInput old = LoadOld(Write("old.kn6d", "SOIL MOVEMENTS\n2\n1 0 1.5\n2 10 0\nEND\n"));
    ASSERT_EQ(old.tables->SoilMovementGridChartTable.RowCount(), 2);
    EXPECT_EQ(old.tables->SoilMovementGridChartTable.GetFloatValue(1, 0), 1.5);

    // Formats 8 and 9: one profile per load case read before; a case of no points keeps no row.
    std::string text = KeyOptions("UseSoilMovement ALL\n") + "LOADING\n4\n";
    for (int i = 1; i <= 4; ++i)
        text += std::to_string(i) + " 1 0 0 0 1\n";
    text += "SOIL MOVEMENTS\n1\n1 0 2\n0\n2\n1 0 3\n2 8 0\n1\n1 0 4\nEND\n";
    const LoadedInput all = LoadOld(Write("all.kn9d", text));
    const TGridTable& profiles = all.tables->MultipleSoilMovementProfilesGridTableChart;
    ASSERT_EQ(profiles.RowCount(), 4);
    EXPECT_EQ(profiles.GetDataValue(0, 2)->RowCount(), 2);
    EXPECT_EQ(profiles.GetDataValue(0, 2)->GetFloatValue(0, 1), 8);
    EXPECT_EQ(profiles.GetDataValue(0, 3)->GetFloatValue(1, 0), 4);
    // Not asked for: the block is left to the loop.
    const LoadedInput off = LoadOld(Write("off.kn8d", KeyOptions("UseSoilMovement NO\n") + "SOIL MOVEMENTS\n1\n1 5 5\n"));
    EXPECT_EQ(off.tables->SoilMovementGridChartTable.GetFloatValue(0, 0), 0);
}

class LegacyTables : public LegacyFileFolder {};

TEST_F(LegacyTables, FlagsSetByTheirBlocks)
{
    const std::string options = KeyOptions("PrintPYCurves NO\nUseTipShear NO\nUsePYModifiers NO\n");
    const LoadedInput in = LoadOld(Write(
        "flags.kn8d", options + "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5 = depth\n2 12.5\n"
                                "TIP SHEAR\n2\n1 0 0\n2 0.5 800\n"
                                // Not asked for: these lines are skipped by the loop.
                                "GROUP EFFECT FACTORS\n1\n1 99 0.5 0.5\nEND\n"));
    const TProgramData& d = *in.data;
    EXPECT_TRUE(d.b_PrintPYCurvesForVerification);
    EXPECT_EQ(in.tables->py_Output_Depths.GetFloatValue(0, 1), 12.5);
    EXPECT_TRUE(d.b_UseTipShearResistance);
    EXPECT_EQ(in.tables->TipShearResistanceGridTable.GetFloatValue(1, 1), 800);
    EXPECT_FALSE(d.b_UsePYMod);
    EXPECT_EQ(in.tables->PYMultipliers.RowCount(), 2);
    EXPECT_EQ(in.tables->PYMultipliers.GetFloatValue(0, 0), 0);

    const LoadedInput none = LoadOld(Write("none.kn8d", options + "END\n"));
    EXPECT_FALSE(none.data->b_PrintPYCurvesForVerification);
}

TEST_F(LegacyTables, GroupEffectsAndThrustsKeepTheirOrder)
{
    const LoadedInput in = LoadOld(Write(
        "rows.kn6d", FixedOptions(6, "USCS") + "GROUP EFFECT FACTORS\n3\n1 0 0.8 1.0\n2 10 0.8 1.0\n3 20 1.0 1.0\n"
                                               "AXIAL THRUST LOADS\n3\n1 500\n2 0\n3 -100\nEND\n"));
    // The fixed-order options of this file leave the factors off.
    EXPECT_EQ(in.tables->PYMultipliers.GetFloatValue(0, 1), 0);
    const LoadedInput on = LoadOld(Write(
        "on.kn9d", KeyOptions("UsePYModifiers YES\n") + "GROUP EFFECT FACTORS\n3\n1 0 0.8 1.0\n2 10 0.8 1.0\n"
                                                         "3 20 1.0 1.0\nAXIAL THRUST LOADS\n3\n1 500\n2 0\n3 -100\n"));
    const TGridTable& factors = on.tables->PYMultipliers;
    ASSERT_EQ(factors.RowCount(), 3);
    EXPECT_EQ(factors.GetFloatValue(0, 1), 10);
    EXPECT_EQ(factors.GetFloatValue(1, 1), 0.8);
    EXPECT_EQ(factors.GetFloatValue(1, 2), 1.0);
    for (const LoadedInput* loaded : {&in, &on}) {
        const TGridTable& thrusts = loaded->tables->Interaction_Diagram_AxialThrustLoadsGridTable;
        ASSERT_EQ(thrusts.RowCount(), 3);
        EXPECT_EQ(thrusts.GetFloatValue(0, 0), 500);
        EXPECT_EQ(thrusts.GetFloatValue(0, 2), -100);
        EXPECT_EQ(loaded->data->i_NumberAxialThrustLoads, 3);
    }
    std::string many = "AXIAL THRUST LOADS\n101\n";
    for (int i = 1; i <= 101; ++i)
        many += std::to_string(i) + " 1000\n";
    const std::string error = ErrorOf("many.kn7d", many);
    EXPECT_NE(error.find("axial thrust loads is 101, more than the maximum of 100"), std::string::npos) << error;
}

} // namespace
