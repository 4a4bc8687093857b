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

// The file writes the capacity, a and the thrusts with twelve digits: the fit's capacity comes back as 1/a, and
// the axial capacity as the number of steps times the first, to far better than this.
constexpr Real SameCapacity = 1e-7L;

bool Same(Real value, Real expected) { return std::fabs(value - expected) <= SameCapacity * std::fabs(expected); }

} // namespace

std::string BucklingCapacityCaption(const ResultStore& store, const ResultInputs& inputs)
{
    const Real capacity = store.BucklingCapacity, a = store.BucklingFitA;
    const auto& rows = store.Buckling;
    // The capacity is never above the fit's; where a finds no buckling load the fit does not bound it.
    const bool fit = a > 0 && capacity * a >= 1 - SameCapacity;
    // The first row is the head loads without thrust; the steps follow it, each one step above the one before (the
    // largest load over the number of steps where no step follows it). A capacity within the step after the last
    // row is where the series ended, located there: the pile was found unstable, unless the largest load was cut
    // to the axial capacity and the capacity is that load, where the section crushes.
    const int steps = inputs.i_BucklingNumberSteps;
    const Real step = rows.size() >= 2 ? rows[1].Thrust : steps > 0 ? inputs.BucklingMaxCompressionLoad / steps : 0;
    const Real last = rows.empty() ? 0 : rows.back().Thrust;
    const bool ended =
        step > 0 && capacity > last * (1 + SameCapacity) && capacity <= (last + step) * (1 + SameCapacity);
    const bool cut = rows.size() >= 2 && Same(capacity, steps * step) &&
                     capacity < inputs.BucklingMaxCompressionLoad * (1 - SameCapacity);
    std::string governs = fit                ? ", Southwell fit governs"
                          : ended && !cut    ? ", unstable thrust governs"
                                             : ", axial capacity governs";
    if (!(capacity > 0))
        governs.clear();
    return "Buckling Capacity = " + GroupedWholeNumber(capacity) + (inputs.Units == 1 ? " lbs" : " kN") + governs;
}
