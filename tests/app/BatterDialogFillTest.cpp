#include "app/BatterDialogFill.h"

#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

namespace {

TEST(BatterDialogFill, ElevationTextAndRadioItems)
{
    SetDecimalSeparator('.');
    TProgramData data;
    data.Batter = 5;
    BatterDialogFill fill = BatterDialogFillFor(data, 2);
    EXPECT_EQ(fill.elevationText, "Pile-head elevation = 2.000 ft");
    EXPECT_EQ(fill.groundSlopeItem, 0);
    EXPECT_EQ(fill.batterItem, 1);
    EXPECT_EQ(fill.batter, 5);

    data.ConvertScalarsAndSections(SIUnits);
    data.GroundSlope = -3;
    fill = BatterDialogFillFor(data, -0.61L);
    EXPECT_EQ(fill.elevationText, "Pile-head elevation = -0.610 m");
    EXPECT_EQ(fill.groundSlopeItem, 1);
    // An elevation that three decimals would round shows the digits it has.
    EXPECT_EQ(BatterDialogFillFor(data, 100.1255L).elevationText, "Pile-head elevation = 100.1255 m");
}

// The schematic's name says what it draws: the angles with their own digits, where the head stands and which
// forces are drawn at it.
TEST(BatterDialogFill, SchematicTextSaysWhatItDraws)
{
    SetDecimalSeparator('.');
    EXPECT_EQ(BatterSchematicText(0, 0, 0, false), "Vertical pile in flat ground, the pile head at the ground surface, "
                                                   "with the transverse and axial forces and the moment at the pile head");
    EXPECT_EQ(BatterSchematicText(-12.5L, 10, 2, true),
              "Pile battered 10 deg. in ground sloping -12.5 deg., the pile head above the ground surface, with the "
              "horizontal and vertical forces and the moment at the pile head");
    EXPECT_EQ(BatterSchematicText(5, -2.25L, -0.5L, false).substr(0, 77),
              "Pile battered -2.25 deg. in ground sloping 5 deg., the pile head below the gr");
}

} // namespace
