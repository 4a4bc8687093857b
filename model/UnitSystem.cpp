#include "model/UnitSystem.h"

int ClampUnitSystem(int id)
{
    if (id < USCSUnits)
        return USCSUnits;
    if (id > NoUnits)
        return NoUnits;
    return id;
}

std::optional<UnitSystemFactors> UnitSystemFactorsFor(int fromSystem, int toSystem)
{
    if (fromSystem == USCSUnits && toSystem == SIUnits)
        return UnitSystemFactors{0.004448222L, 0.0254L, 25.4L, 0.3048L};
    if (fromSystem == SIUnits && toSystem == USCSUnits)
        return UnitSystemFactors{224.80892365534L, 39.37007874015748L, 0.03937007874015748L, 3.2808398950131235L};
    return std::nullopt;
}
