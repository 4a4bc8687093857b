#include "engine/common/ParallelCases.h"

#include <algorithm>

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

} // namespace kalno::engine
