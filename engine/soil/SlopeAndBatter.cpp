#include "engine/soil/SlopeAndBatter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace kalno::engine {

Real ClayWedgeSlopeFactor(Real slopeTowardsLoad)
{
    if (slopeTowardsLoad <= 0)
        return 1;
    return 1 / (1 + std::tan(slopeTowardsLoad));
}

Real BatterResistanceRatio(Real batterTowardsLoad)
{
    if (batterTowardsLoad == 0)
        return 1;
    if (!std::isfinite(batterTowardsLoad))
        return std::numeric_limits<Real>::quiet_NaN();
    // The ratio against the batter angle in degrees, linear between rows and held beyond ±30 degrees. No
    // digitisation of Kubo's chart (as redrawn in Reese & Van Impe 2001 and UFC 3-220-01A, Fig. D1) was found:
    // these values follow the shape of that chart, above 1 where the load pushes the pile into the soil beneath
    // it and below 1 the other way, and are the one place to correct once the chart is read.
    struct Row {
        Real degrees;
        Real ratio;
    };
    static constexpr std::array<Row, 7> Rows{{
        {-30, 0.50L}, {-20, 0.65L}, {-10, 0.81L}, {0, 1.00L}, {10, 1.22L}, {20, 1.48L}, {30, 1.80L},
    }};
    Real deg = std::clamp(batterTowardsLoad * 180 / std::numbers::pi_v<Real>, Rows.front().degrees, Rows.back().degrees);
    std::size_t i = 0;
    while (i + 2 < Rows.size() && deg > Rows[i + 1].degrees)
        ++i;
    Real t = (deg - Rows[i].degrees) / (Rows[i + 1].degrees - Rows[i].degrees);
    return Rows[i].ratio + (Rows[i + 1].ratio - Rows[i].ratio) * t;
}

} // namespace kalno::engine
