#pragma once

#include "platform/Real.h"

#include <string>

// The number that typed text of a number cell stands for. The cells' own messages take the place of the
// evaluator's for blank text and for text that is no number; every other refusal of the evaluator passes
// unchanged.
Real EvaluateCellText(const std::string& text);
