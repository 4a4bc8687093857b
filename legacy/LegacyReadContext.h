#pragma once

#include "model/InputFileContext.h"

// What every block reader of one pass over a keyword file of formats 6 to 9 works on: the lines, the
// problem being read, the messages, and the format, for the blocks whose lines differ between formats.
struct LegacyReadContext : BlockReadContext {
    int format;
};
