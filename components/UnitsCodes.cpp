#include "components/UnitsCodes.h"

const std::array<Real, UnitKindCount> UnitFactors = {
    224.8089237L, 0.2248089237L, 0.1124044745L, 39.37007874L, 0.03937007874L,
    3.280839895L, 5.7101483L,    1.0L,          1.0L,         68.364249L,
};

const std::array<std::array<const char*, UnitKindCount>, 3> UnitNames = {{
    {"lbs", "kips", "tons", "in", "in", "ft", "lb-sec2/in", "sec", "rad", "slug"},
    {"kN", "kN", "kN", "m", "mm", "m", "Mg", "sec", "rad", "Mg"},
    {"F", "F", "F", "L", "L", "L", "M", "T", "L", "F"},
}};

Real UnitsCodeFactor(const std::string&, UnitsCodeFamily)
{
    return 1;
}

Real UnitsConversionFactor(int, int, const std::string&, UnitsCodeFamily)
{
    return 1;
}

std::string SubstituteUnitNames(const std::string& code, int, UnitsCodeFamily)
{
    return code;
}
