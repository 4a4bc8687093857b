#pragma once

#include "legacy/LegacyReadContext.h"

#include <string>

// The keyword loop of formats 6 to 9: block keyword lines, compared whole after a-z are upper-cased,
// hand their block to its reader; other lines are skipped; reading stops after a line "END" between
// blocks or at the end of the file. An error inside a block raises EInputFileError naming the block and
// the line it begins on. Gives whether any block keyword was met.
bool ReadKeywordFormatData(LegacyReadContext& ctx);

// Whether a line of a file (as it stands) opens a block of the format.
bool IsLegacyBlockKeyword(int format, const std::string& line);
