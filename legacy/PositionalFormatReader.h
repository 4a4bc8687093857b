#pragma once

#include "model/InputFileContext.h"

// Reads a file of the positional formats 3 to 5 (format 5 when `format5`, else 3 or 4) from the line
// after its header into the problem: the control line, the pile and soil profile, the loads and
// output options, the section data and the M-EI data, as the analysis type asks. Doubtful data are
// reported and reading goes on; a file that cannot be read whole (a unit system other than USCS or
// SI, a count beyond what the program holds, a section type or M-EI list the format does not have)
// raises, so that nothing of it is taken.
void ReadVersion3to5Data(BlockReadContext& ctx, bool format5);
