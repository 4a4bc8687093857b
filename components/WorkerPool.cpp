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
// to start or to end, only for the indices that helpers have taken. On a busy machine a new thread may wait
// milliseconds for a processor; the caller meanwhile takes every index that no helper has taken.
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

    // Runs the job on the caller and up to `helpers` threads of the pool; false, having run nothing, while the
    // pool serves another call.
    bool Run(Job& job, int helpers)
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (job_ || stopping_)
                return false;
            // A system that refuses more threads leaves the work to those there are.
            try {
                while (threads_.size() < static_cast<std::size_t>(helpers))
                    threads_.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
            }
            job.helpersWanted = helpers;
            job_ = &job;
        }
        wake_.notify_all();
        job.RunAs(0);
        std::unique_lock<std::mutex> guard(lock_);
        // Helpers that wake from now on find nothing to join.
        job_ = nullptr;
        finished_.wait(guard, [&] { return job.helpersActive == 0; });
        return true;
    }

private:
    Pool() = default;

    void Serve()
    {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return stopping_ || (job_ && job_->helpersJoined < job_->helpersWanted); });
            if (stopping_)
                return;
            Job& job = *job_;
            const int worker = ++job.helpersJoined;
            ++job.helpersActive;
            guard.unlock();
            job.RunAs(worker);
            guard.lock();
            if (--job.helpersActive == 0)
                finished_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    Job* job_ = nullptr;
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
    // One thread, or a call made while the pool serves another (from inside a work item or from another
    // thread), runs in the caller alone.
    if (threads <= 1 || !Pool::Instance().Run(job, static_cast<int>(threads) - 1))
        job.RunAs(0);
    if (job.failure)
        std::rethrow_exception(job.failure);
}
