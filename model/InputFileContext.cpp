#include "model/InputFileContext.h"

#include "model/ProgramData.h"

bool BlockWriteContext::Uscs() const { return data.Units() == USCSUnits; }
