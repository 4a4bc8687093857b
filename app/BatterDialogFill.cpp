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

std::string BatterSchematicText(Real groundSlope, Real batter, Real pileHeadElevation, bool lrfd)
{
    const auto degrees = [](Real angle) { return FormatFixedKeepingValue(angle, 0, DecimalSeparator()) + " deg."; };
    std::string text = batter == 0 ? "Vertical pile" : "Pile battered " + degrees(batter);
    text += groundSlope == 0 ? " in flat ground" : " in ground sloping " + degrees(groundSlope);
    text += pileHeadElevation > 0   ? ", the pile head above the ground surface"
            : pileHeadElevation < 0 ? ", the pile head below the ground surface"
                                    : ", the pile head at the ground surface";
    text += lrfd ? ", with the horizontal and vertical forces and the moment at the pile head"
                 : ", with the transverse and axial forces and the moment at the pile head";
    return text;
}
