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

} // namespace
