#pragma once

#include "legacy/LegacyReadContext.h"

#include <optional>

// The OPTIONS block of formats 6 to 9: the fixed line order of formats 6 and 7, the keyword lines of
// formats 8 and 9.
void ReadLegacyOptionsSection(LegacyReadContext& ctx);
void ReadFixedOrderOptions(LegacyReadContext& ctx);
// Key lines up to "END OPTIONS". Lines that are no key are reported together in one message; a block
// without its end line ends before the next block keyword, "END" or the end of the file, with a warning.
void ReadLegacyKeywordOptions(LegacyReadContext& ctx);

// The unit system the OPTIONS block of a file names, looked up from the reader's position without moving
// it, so that blocks standing before OPTIONS are read in the file's units too.
std::optional<int> LegacyFileUnits(const TLineReader& reader, int format);
