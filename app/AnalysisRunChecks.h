#pragma once

#include "model/InputTableRows.h"
#include "model/LrfdLoadTypes.h"
#include "platform/Real.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TProgramData;

// The values of the input tables that the run checks and counts thrusts from, read out of the tables
// by the application (RunTableValuesOf) so that the rules below need no table.
struct RunTableValues {
    std::vector<PileHeadLoadRow> pileHeadLoads;
    // Points of each load case's own soil movement and distributed load profile, by row.
    std::vector<int> soilMovementProfilePoints;
    std::vector<int> distributedLoadProfilePoints;
    std::vector<Real> axialThrustLoads;       // thrusts of the interaction diagrams
    std::vector<Real> axialThrustPercentages; // the same given as percentages
    std::vector<LrfdLoadRow> lrfdLoads;
    std::vector<LrfdComboRow> lrfdCombos;
};

// The message of the first input check that the data fails, or nothing when every check passes.
// Checked in order: the pile-head stiffness by the first method against the first load case, the
// soil movement and the distributed load profiles of each load case, the buckling analysis, the
// transverse spacing of confined concrete sections and, in an LRFD analysis, the factors of each load
// combination.
std::optional<std::string> RunInputCheckMessage(const TProgramData& data, const RunTableValues& tables);

// The values sorted ascending with repeated values (exactly equal) removed.
std::vector<Real> SortUniqueThrusts(std::vector<Real> values);

// The axial thrust of each LRFD load combination: its factored vertical load divided by its resistance
// factor for moment, or, for a battered pile, the factored loads resolved along the pile axis. A factor
// of zero or less counts as the default 0.75; a load of a type outside 1 to 13 is skipped.
std::vector<Real> BuildLRFDThrustList(const RunTableValues& tables, Real batterDegrees);
inline constexpr Real DefaultMomentResistanceFactor = 0.75L;

// The thrust values of a run by its analysis type (2 section EI only, otherwise lateral analysis).
std::vector<Real> RunThrusts(const TProgramData& data, const RunTableValues& tables);

// Sections 1 to i_NumSections of input nonlinear bending (type 13) with a single thrust level: they need
// a second level when the run has more than one distinct thrust.
std::vector<int> SectionsWithOneThrustLevel(const TProgramData& data);

// The question that offers to complete such a section.
std::string ThrustLevelQuestion(int section);

// Completes a section to two thrust levels: the second at twice the first (100 when the first is 0)
// with the points of the first.
void CompleteThrustLevels(TProgramData& data, int section);
