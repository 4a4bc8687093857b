#include "results/BucklingCapacityCaption.h"

#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

#include <cmath>

namespace {

// Whole number with thousands separators ("1,234,568"); '.' groups when the user writes ',' decimals.
std::string GroupedWholeNumber(Real value)
{
    std::string digits = FormatFixed(value, 0, '.');
    std::string sign;
    if (!digits.empty() && digits[0] == '-') {
        sign = "-";
        digits.erase(0, 1);
    }
    const char group = DecimalSeparator() == ',' ? '.' : ',';
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return sign + out;
}

// The file writes the capacity, a and the thrusts with twelve digits: the fit's capacity comes back as 1/a,
// and the unstable thrust as the last row's plus one step, to far better than this.
constexpr Real SameCapacity = 1e-7L;

bool Same(Real value, Real expected) { return std::fabs(value - expected) <= SameCapacity * std::fabs(expected); }

} // namespace

std::string BucklingCapacityCaption(const ResultStore& store, const ResultInputs& inputs)
{
    const Real capacity = store.BucklingCapacity, a = store.BucklingFitA;
    const auto& rows = store.Buckling;
    // The capacity is never above the fit's; where a finds no buckling load the fit does not bound it.
    const bool fit = a > 0 && capacity * a >= 1 - SameCapacity;
    // The first row is the head loads without thrust; the steps follow it, each one step above the one before.
    // A capacity one step above the last row is where the series ended: the pile was found unstable there,
    // unless that is the last step and the largest load was cut to the axial capacity, where the section crushes.
    const Real step = rows.size() >= 3 ? rows[1].Thrust : 0;
    const bool ended = step > 0 && Same(capacity, rows.back().Thrust + step);
    const bool cut = Same(capacity, inputs.i_BucklingNumberSteps * step) &&
                     capacity < inputs.BucklingMaxCompressionLoad * (1 - SameCapacity);
    std::string governs = fit                ? ", Southwell fit governs"
                          : ended && !cut    ? ", unstable thrust governs"
                                             : ", axial capacity governs";
    if (!(capacity > 0))
        governs.clear();
    return "Buckling Capacity = " + GroupedWholeNumber(capacity) + (inputs.Units == 1 ? " lbs" : " kN") + governs;
}
