#include "results/BucklingCapacityCaption.h"

#include "components/NumberText.h"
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

// The file writes the capacity and a with twelve digits: the fit's capacity comes back as 1/a to far better
// than this, and the axial capacity governs only where it lies below it.
constexpr Real SameCapacity = 1e-7L;

} // namespace

std::string BucklingCapacityCaption(const ResultStore& store, int units)
{
    const Real capacity = store.BucklingCapacity, a = store.BucklingFitA;
    const bool axialGoverns = a > 0 && capacity * a < 1 - SameCapacity;
    return "Buckling Capacity = " + GroupedWholeNumber(capacity) + (units == 1 ? " lbs" : " kN") +
           (axialGoverns ? ", axial capacity governs" : ", Southwell fit governs");
}
