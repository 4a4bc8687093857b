#pragma once

#include "model/InputTables.h"
#include "model/PyModels.h"

#include <cstddef>

// The input tables a problem has: the soil layer table, the property table of each model the layer table
// offers, and the other tables of the list in model/InputTables.h.
inline std::size_t InputTableCount()
{
#define KALNO_COUNT_TABLE(name) +1
    constexpr std::size_t listed = 0 KALNO_INPUT_TABLES(KALNO_COUNT_TABLE);
#undef KALNO_COUNT_TABLE
    return 1 + OfferedPyModels().size() + listed;
}
