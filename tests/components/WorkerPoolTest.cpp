#include "components/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

TEST(WorkerPool, EveryIndexOnceAndTheLowestFailureRaised)
{
    EXPECT_GE(AvailableProcessors(), 1);
    for (int workers : {1, 3, 8}) {
        SCOPED_TRACE(workers);
        std::vector<std::atomic<int>> calls(200);
        std::atomic<bool> workerOutOfRange{false};
        ForEachIndex(calls.size(), workers, [&](int worker, std::size_t i) {
            if (worker < 0 || worker >= workers)
                workerOutOfRange = true;
            ++calls[i];
        });
        EXPECT_FALSE(workerOutOfRange);
        for (const auto& c : calls)
            EXPECT_EQ(c, 1);

        // A call from inside a work item, while the threads serve the outer call, still does all its work.
        std::vector<std::atomic<int>> inner(20 * 30);
        ForEachIndex(20, workers, [&](int, std::size_t i) {
            ForEachIndex(30, workers, [&](int, std::size_t j) { ++inner[i * 30 + j]; });
        });
        for (const auto& c : inner)
            EXPECT_EQ(c, 1);

        // Indices 40 and 41 fail: whatever thread reaches which first, 40's failure is the one raised, as a loop
        // in order would raise it.
        try {
            ForEachIndex(200, workers, [&](int, std::size_t i) {
                if (i == 40 || i == 41)
                    throw std::runtime_error(std::to_string(i));
            });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "40");
        }
    }
}
