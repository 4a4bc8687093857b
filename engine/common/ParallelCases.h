#pragma once

#include "components/WorkerPool.h"

#include <cstddef>

namespace kalno::engine {

// Threads worth starting for work over `nodeRows` rows of nodes (load cases times nodes, to solve or to write):
// one for a short run, where starting threads and waiting for them cost about what they save (more on a busy
// machine), else the available processors.
int WorkersFor(std::size_t nodeRows);

// Threads worth starting to solve `cases` load cases of `nodes` nodes each: one per case up to the available
// processors. A case takes some microseconds per node through its iterations, so that starting a thread (some
// tens of microseconds) pays already for a few cases of a short pile.
int SolveWorkersFor(std::size_t cases, std::size_t nodes);

// Threads worth starting for `items` pieces of work that each pay for a thread (a section's moment-curvature
// curve): one for a single piece, without asking the system for its processors, else the available processors.
int WorkersForEach(std::size_t items);

} // namespace kalno::engine
