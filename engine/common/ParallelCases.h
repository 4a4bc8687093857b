#pragma once

#include "components/WorkerPool.h"

#include <cstddef>
#include <functional>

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

// Calls work(worker, c) once for every load case c below `count`, on up to `workers` threads as ForEachIndex
// does, handing out the last case first. A table of load cases mostly grows towards its largest loads, whose
// cases take the most iterations: started first, they no longer leave the other threads idle while the last
// of them runs alone, and the short cases fill the threads at the end. Should cases raise exceptions, the one
// raised again is that of the lowest such case, as a loop in the order of the cases would raise it.
void ForEachCaseLastFirst(std::size_t count, int workers, const std::function<void(int worker, std::size_t c)>& work);

} // namespace kalno::engine
