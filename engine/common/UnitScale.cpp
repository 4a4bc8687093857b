/*
 * Builds the table of factors that turn input file values into SI: unit code 1 gives the
 * inch-pound set, while every other code falls through to the metric one.
 */
#include "engine/common/UnitScale.h"

namespace kalno::engine {

UnitScale UnitScale::ForUnits(int units)
{
    if (units == 1) {
        // Exact definitions of the international foot, inch and pound-force; the rest is derived from them.
        const Real inch = 0.0254L;
        const Real foot = 0.3048L;
        const Real pound = 4.4482216152605L;
        // The factors are matched by position, so their order must follow the members of
        // UnitScale; one psi gives 4.4482216152605 / 0.0254² = about 6894.76 Pa.
        return UnitScale{foot,
                         inch,
                         inch,
                         inch,
                         inch * inch,
                         inch * inch * inch * inch,
                         pound / (inch * inch),
                         pound / (foot * foot),
                         pound / (foot * foot * foot),
                         pound / (inch * inch * inch),
                         pound,
                         pound * inch,
                         pound / inch,
                         pound * inch * inch};
    }
    const Real kilo = 1000;
    const Real milli = 0.001L;
    // A 300 mm dimension becomes 0.3 m.
    return UnitScale{1, 1, milli, milli, milli * milli, milli * milli * milli * milli, kilo, kilo, kilo, kilo,
                     kilo, kilo, kilo, kilo};
}

} // namespace kalno::engine
