#pragma once

#include "platform/Real.h"

#include <optional>
#include <string>
#include <vector>

class TGridTable;

// The battered-pile load calculator: horizontal and vertical pile-head forces turned into the transverse
// and axial forces of a pile battered by an angle, and their transfer to the pile-head load table
// (column 0 the loading condition, column 1 the first condition value, column 3 the axial load).
struct RotatedForces {
    Real transverse = 0;
    Real axial = 0;
};

// T = H cos a + V sin a, A = -H sin a + V cos a, with a in degrees.
RotatedForces RotateForces(Real horizontal, Real vertical, Real angleDegrees);

// The chart of the calculator: one point per whole degree from -45 to 45.
struct RotatedForceCurve {
    std::vector<int> angles;
    std::vector<RotatedForces> forces;
};
RotatedForceCurve RotatedForceCurveFor(Real horizontal, Real vertical);

// Writes the forces into load case `row` (0-based) by its loading condition: shear and axial load for
// conditions 1 to 3, the axial load only for the others. Returns the information the user is given when
// the shear could not be pasted.
std::optional<std::string> PasteRotatedForces(TGridTable& loads, int row, const RotatedForces& forces);

// The horizontal and vertical forces of load case `row` for conditions 1 to 3; nothing for the others.
struct HeadForces {
    Real horizontal = 0;
    Real vertical = 0;
};
std::optional<HeadForces> ReadLoadCaseForces(const TGridTable& loads, int row);

// Rotates each load case of condition 1 to 3 by the batter: its own shear and axial load, taken as the
// horizontal and vertical forces, are replaced by their rotated forces. Returns the number of cases changed.
int RotateAllLoadCases(TGridTable& loads, Real batterDegrees);

inline constexpr const char* RotateAllWarning =
    "Use this command only if the shear and thrust forces have been entered as horizontal and vertical forces. "
    "\r\rIf the forces have already been rotated, first re-enter them as horizontal and vertical forces, then "
    "compute their equivalent rotated forces.\r\rClick Yes to proceed, otherwise click Cancel.";

// The calculator's captions: the batter angle and the computed forces in the data's unit system.
std::string BatterAngleText(Real batterDegrees);
std::string RotatedForcesText(const RotatedForces& forces, int units);
