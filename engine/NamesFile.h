#pragma once

#include "engine/report/ReportWriter.h"

#include <string>

namespace kalno::engine {

// Reads the engine's file list: input, report, plot file, run notes, user name, company, one per line ended
// by CR LF or LF. A list that begins with the UTF-8 byte-order mark EF BB BF holds the names' own bytes after it,
// as the program writes a name that Windows-1252 cannot hold exactly; any other list is Windows-1252
// (MarkedTextOf, TextEncoding.h).
// The three output names must be the input's own name with the extensions ".kn10o", ".kn10p" and ".kn10r",
// so that a stale or planted list cannot aim the engine at other files. Returns 0 or the runtime-error code.
int ReadNamesFile(const std::string& path, RunFiles& files);

} // namespace kalno::engine
