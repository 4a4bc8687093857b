#pragma once

#include "components/charts/ChartDescription.h"
#include "results/ResultStore.h"

#include <array>
#include <optional>

// The six charts of the pile-head stiffness window: K22, K23, K32 and K33 against the pile-head forces
// (mode 1) or displacements (mode 2), and the moment and shear that the stiffnesses give for pure
// deflection and for pure rotation. Captions are those of USCS for results of a USCS run, of SI otherwise.
// Points keep the order of the stiffness rows; every chart's horizontal axis starts at 0.
// Any mode but 1 or 2 gives nothing.
std::optional<std::array<ChartDescription, 6>> StiffnessWindowCharts(const ResultStore& store, int mode);
