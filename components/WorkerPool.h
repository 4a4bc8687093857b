#pragma once

#include <cstddef>
#include <functional>

// The processors this process may run on (its affinity, so that a restricted run uses only its share).
int AvailableProcessors();

// Calls work(worker, index) once for every index below `count`, on up to `workers` threads, the caller's
// among them. Worker numbers run from 0 below the number of threads, one per thread, so that each thread
// can keep its own scratch state. A call made from inside a work item, or from another thread, shares the
// threads with the calls under way and has worker numbers of its own. Once an index has raised an exception
// no further index is taken; when all threads are done, the exception of the lowest such index is raised
// again: the one a loop in index order would have raised.
void ForEachIndex(std::size_t count, int workers, const std::function<void(int worker, std::size_t index)>& work);
