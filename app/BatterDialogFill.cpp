#include "app/BatterDialogFill.h"

#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

BatterDialogFill BatterDialogFillFor(const TProgramData& data, Real topOfFirstLayer)
{
    BatterDialogFill fill;
    fill.elevationText = "Pile-head elevation = " + FormatFixedKeepingValue(topOfFirstLayer, 3, DecimalSeparator()) +
                         (data.Units() == USCSUnits ? " ft" : " m");
    fill.groundSlope = data.GroundSlope;
    fill.groundSlopeItem = data.GroundSlope != 0 ? 1 : 0;
    fill.batter = data.Batter;
    fill.batterItem = data.Batter != 0 ? 1 : 0;
    return fill;
}
