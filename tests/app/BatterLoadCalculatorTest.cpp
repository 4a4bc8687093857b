#include "app/BatterLoadCalculator.h"

#include "model/InputTables.h"
#include "model/UnitSystem.h"
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

namespace {

TEST(BatterLoadCalculator, RotatesHorizontalAndVerticalForces)
{
    const RotatedForces shear = RotateForces(100, 0, 30);
    EXPECT_NEAR(static_cast<double>(shear.transverse), 86.6025403784, 1e-9);
    EXPECT_NEAR(static_cast<double>(shear.axial), -50, 1e-12);
    const RotatedForces thrust = RotateForces(0, 100, 30);
    EXPECT_NEAR(static_cast<double>(thrust.transverse), 50, 1e-12);
    EXPECT_NEAR(static_cast<double>(thrust.axial), 86.6025403784, 1e-9);

    const RotatedForceCurve curve = RotatedForceCurveFor(100, 20);
    ASSERT_EQ(curve.angles.size(), 91u);
    EXPECT_EQ(curve.angles.front(), -45);
    EXPECT_EQ(curve.angles.back(), 45);
    EXPECT_EQ(curve.forces[45].transverse, 100);
    EXPECT_EQ(curve.forces[45].axial, 20);

    SetDecimalSeparator('.');
    EXPECT_EQ(RotatedForcesText(shear, USCSUnits), "Transverse force = 86.60 lbs, Axial force = -50.00 lbs");
    EXPECT_EQ(RotatedForcesText(shear, SIUnits), "Transverse force = 86.60 kN, Axial force = -50.00 kN");
    // The angle the forces are turned by, not a rounded one.
    const std::pair<Real, const char*> angles[] = {{12.345L, "12.345"}, {12.5L, "12.50"}, {-3, "-3.00"}};
    for (const auto& [angle, shown] : angles)
        EXPECT_EQ(BatterAngleText(angle), std::string("Pile batter angle = ") + shown +
                                              " degrees (set by clicking OK in the Pile Batter and Ground Slope Dialog)");
}

class LoadCases : public ::testing::Test {
protected:
    // One case per loading condition 1..5, each with shear 10 + row, moment 7 and axial load 100 + row.
    void SetUp() override
    {
        loads.SetRowCount(5);
        for (int r = 0; r < 5; ++r) {
            loads.SetIntValue(0, r, r + 1);
            loads.SetFloatValue(1, r, 10 + r);
            loads.SetFloatValue(2, r, 7);
            loads.SetFloatValue(3, r, 100 + r);
        }
    }
    InputTables tables;
    TGridTable& loads = tables.PileHeadLoadsGridTable;
};

TEST_F(LoadCases, PasteByLoadingCondition)
{
    const RotatedForces forces{-3, 55};
    for (int r = 0; r < 5; ++r) {
        const std::optional<std::string> message = PasteRotatedForces(loads, r, forces);
        const int condition = r + 1;
        SCOPED_TRACE(condition);
        EXPECT_EQ(loads.GetFloatValue(3, r), 55);
        EXPECT_EQ(loads.GetFloatValue(2, r), 7);
        EXPECT_EQ(loads.GetFloatValue(1, r), condition <= 3 ? -3 : 10 + r);
        EXPECT_EQ(message.has_value(), condition >= 4);
    }
    EXPECT_EQ(*PasteRotatedForces(loads, 3, forces),
              "Cannot paste pile-head shear force values because pile-head loading condition for this load case is "
              "displacement and moment.\r\rPasting axial thrust force value only.");
    EXPECT_NE(PasteRotatedForces(loads, 4, forces)->find("Note that pile-head slope value has not been changed. "),
              std::string::npos);
}

TEST_F(LoadCases, ReadAndRotateAllUseEachCasesOwnForces)
{
    ASSERT_TRUE(ReadLoadCaseForces(loads, 1));
    EXPECT_EQ(ReadLoadCaseForces(loads, 1)->horizontal, 11);
    EXPECT_EQ(ReadLoadCaseForces(loads, 1)->vertical, 101);
    EXPECT_FALSE(ReadLoadCaseForces(loads, 3));

    EXPECT_EQ(RotateAllLoadCases(loads, 30), 3);
    for (int r = 0; r < 3; ++r) {
        const RotatedForces expected = RotateForces(10 + r, 100 + r, 30);
        EXPECT_EQ(loads.GetFloatValue(1, r), expected.transverse);
        EXPECT_EQ(loads.GetFloatValue(3, r), expected.axial);
    }
    for (int r = 3; r < 5; ++r) {
        EXPECT_EQ(loads.GetFloatValue(1, r), 10 + r);
        EXPECT_EQ(loads.GetFloatValue(3, r), 100 + r);
    }
    // A second rotation turns the forces once more: 60 degrees in all.
    RotateAllLoadCases(loads, 30);
    EXPECT_NEAR(static_cast<double>(loads.GetFloatValue(1, 0)),
                static_cast<double>(RotateForces(10, 100, 60).transverse), 1e-12);
}

} // namespace
