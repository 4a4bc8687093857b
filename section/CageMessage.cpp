#include "section/CageMessage.h"

#include "components/numbers/NumberText.h"
#include "model/InputCodes.h"
#include "model/SectionTypes.h"
#include "section/RebarRules.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int UscsUnits = 1;

// Fixed notation after rounding to a number of significant digits.
std::string FixedSignificant(Real value, int decimals, int significant, char separator)
{
    if (value != 0) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const Real scale = std::pow(10.0L, significant - magnitude);
        value = std::nearbyint(value * scale) / scale;
    }
    return FormatFixed(value, decimals, separator);
}

} // namespace

std::optional<CageMessage> BuildCageMessage(const CageInputs& in, char separator)
{
    if (!HasRoundCage(in.sectionType) || in.diameter <= 0.01L)
        return std::nullopt;
    if (!in.clearSpacing)
        return CageMessage{PlainCageText};
    const Real spacing = *in.clearSpacing;
    const std::string unit = in.units == UscsUnits ? "in" : "mm";
    const auto f2 = [separator](Real v) { return FormatFixed(v, 2, separator); };
    const Real steelArea = in.count * in.bundle * in.barArea;
    const Real ratio = steelArea / (std::numbers::pi_v<Real> * in.diameter * in.diameter / 4);
    const Real percent = 100 * ratio;

    CageMessage m;
    m.text = std::string(HasCore(in.sectionType) ? "Axial Bar Spacing = " : "Bar Spacing = ") + f2(spacing) + " " + unit +
             ", Area of Steel = " + f2(steelArea) + " sq. " + unit + ", Percentage of Steel = " + f2(percent) + "%";
    const auto warn = [&m](std::string text) {
        m.text = std::move(text);
        m.highlighted = m.bold = true;
    };
    if (IsOfForm(in.sectionType, SectionForm::DrilledShaft)) {
        if (ratio < 0.0095L) {
            m.highlighted = true;
            m.text = "CAUTION:  Percentage of steel is less than 0.95%. This is permissible only if lateral geotechnical "
                     "capacity is less than the shaft's structural capacity. " +
                     m.text;
        }
        if (ratio < 0.005L)
            warn("WARNING - The percentage of steel for this rebar cage is less than 0.5%. Percentage of steel = " +
                 FixedSignificant(percent, 3, 5, separator) + "%.");
        if (ratio > 0.08L)
            warn("WARNING - The percentage of steel in this rebar cage is more than 8%. Percentage = " +
                 FixedSignificant(percent, 2, 5, separator) + "%.");
    }
    if (spacing <= 5 * in.aggregateSize && (!IsOfForm(in.sectionType, SectionForm::DrilledShaft) || in.count > 1))
        warn("WARNING - This rebar cage is too tight for aggregate to pass through the spacing between the "
             "longitudinal bars. Bar Spacing = " +
             f2(spacing) + " " + unit + ", 5 x Max. Agg. Diam. = " + f2(5 * in.aggregateSize) + " " + unit);
    return m;
}
