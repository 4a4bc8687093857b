#pragma once

#include "app/AnalysisRunChecks.h"

class InputTables;

// The values the run reads of a problem's input tables: the pile-head loads, the rows of each load
// case's own soil movement and distributed load profile, the axial thrusts of the interaction diagrams,
// and the LRFD loads and factor combinations.
RunTableValues RunTableValuesOf(const InputTables& tables);
