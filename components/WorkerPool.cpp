#include "components/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

int AvailableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

namespace {

// One call of ForEachIndex: its indices, and the exception of the lowest index that raised one.
struct Job {
    std::size_t count = 0;
    const std::function<void(int worker, std::size_t index)>* work = nullptr;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex failureLock;
    std::size_t failedIndex = 0;
    std::exception_ptr failure;
    // Guarded by the pool's lock.
    int helpersWanted = 0;
    int helpersJoined = 0;
    int helpersActive = 0;
    std::condition_variable finished;

    bool Open() const
    {
        return helpersJoined < helpersWanted && !failed.load(std::memory_order_relaxed) &&
               next.load(std::memory_order_relaxed) < count;
    }

    void RunAs(int worker)
    {
        while (!failed.load(std::memory_order_relaxed)) {
            const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= count)
                return;
            try {
                (*work)(worker, i);
            } catch (...) {
                std::lock_guard<std::mutex> guard(failureLock);
                if (!failure || i < failedIndex) {
                    failedIndex = i;
                    failure = std::current_exception();
                }
                failed.store(true, std::memory_order_relaxed);
            }
        }
    }
};

// Threads kept from one call to the next: a run starts its helpers once, and a call never waits for a thread
// to start or to end, only for the indices that helpers have taken. On a busy machine a woken thread may wait
// for a processor; the caller meanwhile takes every index that no helper has taken. Calls at the same time
// (one from inside a work item, or from another thread) share the threads: a helper done with its part of one
// call joins another that still has indices, so that the items of a nested call do not wait for one thread.
class Pool {
public:
    static Pool& Instance()
    {
        static Pool pool;
        return pool;
    }
    ~Pool()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    // Runs the job on the caller and up to `helpers` threads of the pool.
    void Run(Job& job, int helpers)
    {
        int wakes = 0;
        {
            std::lock_guard<std::mutex> guard(lock_);
            // A system that refuses more threads leaves the work to those there are.
            try {
                while (threads_.size() < static_cast<std::size_t>(helpers)) {
                    threads_.emplace_back([this] { Serve(); });
                    ++idle_;
                }
            } catch (const std::system_error&) {
            }
            job.helpersWanted = helpers;
            open_.push_back(&job);
            wakes = std::min(helpers, idle_);
        }
        // As many threads as the job takes, not every idle one: the others would only wake to find it taken.
        for (int w = 0; w < wakes; ++w)
            wake_.notify_one();
        job.RunAs(0);
        std::unique_lock<std::mutex> guard(lock_);
        // Helpers that look from now on find nothing to join.
        open_.erase(std::find(open_.begin(), open_.end(), &job));
        job.finished.wait(guard, [&] { return job.helpersActive == 0; });
    }

private:
    Pool() = default;

    void Serve()
    {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            if (stopping_)
                return;
            const auto found = std::find_if(open_.begin(), open_.end(), [](const Job* j) { return j->Open(); });
            if (found == open_.end()) {
                wake_.wait(guard);
                continue;
            }
            Job& job = **found;
            --idle_;
            const int worker = ++job.helpersJoined;
            ++job.helpersActive;
            guard.unlock();
            job.RunAs(worker);
            guard.lock();
            ++idle_;
            // The caller waits under the lock: the job outlives this notification.
            if (--job.helpersActive == 0)
                job.finished.notify_one();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::vector<Job*> open_;
    int idle_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace

void ForEachIndex(std::size_t count, int workers, const std::function<void(int worker, std::size_t index)>& work)
{
    const std::size_t threads = std::min(count, static_cast<std::size_t>(std::max(1, workers)));
    Job job;
    job.count = count;
    job.work = &work;
    if (threads <= 1)
        job.RunAs(0);
    else
        Pool::Instance().Run(job, static_cast<int>(threads) - 1);
    if (job.failure)
        std::rethrow_exception(job.failure);
}
