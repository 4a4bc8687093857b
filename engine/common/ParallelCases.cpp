#include "engine/common/ParallelCases.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace kalno::engine {

int WorkersFor(std::size_t nodeRows)
{
    return nodeRows < 2000 ? 1 : AvailableProcessors();
}

int SolveWorkersFor(std::size_t cases, std::size_t nodes)
{
    if (cases < 2 || cases * nodes < 200)
        return 1;
    return static_cast<int>(std::min<std::size_t>(cases, static_cast<std::size_t>(AvailableProcessors())));
}

int WorkersForEach(std::size_t items)
{
    return items < 2 ? 1 : AvailableProcessors();
}

void ForEachCaseLastFirst(std::size_t count, int workers, const std::function<void(int worker, std::size_t c)>& work)
{
    // Cases go out from the highest down, so that the first to fail is not the lowest to fail: each case runs,
    // and keeps its own failure.
    std::vector<std::exception_ptr> failures(count);
    ForEachIndex(count, workers, [&](int worker, std::size_t k) {
        const std::size_t c = count - 1 - k;
        try {
            work(worker, c);
        } catch (...) {
            failures[c] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace kalno::engine
