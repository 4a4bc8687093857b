#pragma once

#include "model/PyModels.h"

#include <algorithm>

// A p-y model code that no row of the model table holds, above every code the table has, so that a test of an
// unknown model stays unknown when a model is added.
inline int CodeOfNoPyModel()
{
    int highest = 0;
    for (const PyModelInfo& model : PyModels())
        highest = std::max(highest, model.code);
    return highest + 1;
}
