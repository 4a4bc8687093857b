#include "components/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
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

        // A call from inside a work item, while the threads serve the outer call, still does all its work; in
        // the outer call and in each inner one, no two threads hold the same worker number at once, so that a
        // worker's scratch state is its own.
        std::vector<std::atomic<int>> inner(20 * 30);
        std::vector<std::atomic<bool>> outerBusy(static_cast<std::size_t>(workers));
        std::atomic<bool> workerShared{false};
        auto hold = [&](std::atomic<bool>& busy, const auto& work) {
            if (busy.exchange(true))
                workerShared = true;
            work();
            // Gives another thread the chance to take the same number while this one holds it.
            std::this_thread::yield();
            busy = false;
        };
        ForEachIndex(20, workers, [&](int outer, std::size_t i) {
            hold(outerBusy[static_cast<std::size_t>(outer)], [&] {
                std::vector<std::atomic<bool>> innerBusy(static_cast<std::size_t>(workers));
                ForEachIndex(30, workers, [&](int worker, std::size_t j) {
                    if (worker < 0 || worker >= workers)
                        workerOutOfRange = true;
                    else
                        hold(innerBusy[static_cast<std::size_t>(worker)], [&] { ++inner[i * 30 + j]; });
                });
            });
        });
        EXPECT_FALSE(workerOutOfRange);
        EXPECT_FALSE(workerShared);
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
