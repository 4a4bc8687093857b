#include "section/UnitCaptions.h"

#include "components/numbers/NumberText.h"
#include "components/units/UnitsCodes.h"
#include "model/UnitSystem.h"

std::optional<std::string> InertiaHeading(int units)
{
    // The inertia boxes hold small lengths to the fourth power, so the heading names the unit their
    // own captions name: inches to the fourth in USCS, millimetres to the fourth in SI.
    if (units != USCSUnits && units != SIUnits)
        return std::nullopt;
    return "Moment of Inertia (" + SubstituteUnitNames("L1^4", units) + ")";
}

namespace {

std::string LengthUnitText(int units)
{
    switch (units) {
    case USCSUnits: return " ft";
    case SIUnits: return " m ";
    case NoUnits: return "   ";
    default: return "";
    }
}

} // namespace

PileLengthTexts PileLengthLabels(const std::vector<Real>& lengths, int shownSection, int units, char separator)
{
    PileLengthTexts texts;
    Real top = 0;
    Real bottom = 0;
    for (int section = 1; section <= static_cast<int>(lengths.size()); ++section) {
        const Real length = lengths[static_cast<std::size_t>(section - 1)];
        texts.total += length;
        if (section < shownSection)
            top += length;
        else if (section == shownSection)
            bottom = top + length;
    }
    const std::string unit = LengthUnitText(units);
    texts.totalLabel = "Total Length = " + FormatFixed(texts.total, 2, separator) + unit;
    texts.depthLabel = "[" + FormatFixed(top, 2, separator) + " - " + FormatFixed(bottom, 2, separator) + " ]" + unit;
    return texts;
}
