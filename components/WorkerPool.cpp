#include "components/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <semaphore>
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
        std::vector<Helper*> sleeping;
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
            sleeping.swap(idle_);
        }
        for (Helper* h : sleeping)
            h->wake.release();
        for (const std::unique_ptr<Helper>& h : helpers_)
            h->thread.join();
    }

    // Runs the job on the caller and up to `helpers` threads of the pool.
    void Run(Job& job, int helpers)
    {
        Helper* first = nullptr;
        {
            std::lock_guard<std::mutex> guard(lock_);
            // A system that refuses more threads leaves the work to those there are.
            try {
                while (helpers_.size() < static_cast<std::size_t>(helpers)) {
                    auto h = std::make_unique<Helper>();
                    Helper& helper = *h;
                    helpers_.push_back(std::move(h));
                    try {
                        helper.thread = std::thread([this, &helper] { Serve(helper); });
                    } catch (...) {
                        helpers_.pop_back();
                        throw;
                    }
                }
            } catch (const std::system_error&) {
            }
            job.helpersWanted = helpers;
            open_.push_back(&job);
            first = TakeIdle();
        }
        // One thread, and each thread that joins wakes the next while the job takes more: waking a thread is a
        // system call, which the caller would otherwise make for every helper before it starts on its own share.
        if (first)
            first->wake.release();
        job.RunAs(0);
        std::unique_lock<std::mutex> guard(lock_);
        // Helpers that look from now on find nothing to join.
        open_.erase(std::find(open_.begin(), open_.end(), &job));
        job.finished.wait(guard, [&] { return job.helpersActive == 0; });
    }

private:
    // A thread of the pool, woken by its own semaphore: a wake given to a thread is never taken by another, nor
    // lost when given before the thread sleeps.
    struct Helper {
        std::binary_semaphore wake{0};
        std::thread thread;
    };

    Pool() = default;

    // Called under the lock: an idle thread, no longer counted idle, for the caller to wake.
    Helper* TakeIdle()
    {
        if (idle_.empty())
            return nullptr;
        Helper* h = idle_.back();
        idle_.pop_back();
        return h;
    }

    void Serve(Helper& self)
    {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            if (stopping_)
                return;
            const auto found = std::find_if(open_.begin(), open_.end(), [](const Job* j) { return j->Open(); });
            if (found == open_.end()) {
                idle_.push_back(&self);
                guard.unlock();
                self.wake.acquire();
                guard.lock();
                continue;
            }
            Job& job = **found;
            const int worker = ++job.helpersJoined;
            ++job.helpersActive;
            Helper* next = job.Open() ? TakeIdle() : nullptr;
            guard.unlock();
            if (next)
                next->wake.release();
            job.RunAs(worker);
            guard.lock();
            // The caller waits under the lock: the job outlives this notification.
            if (--job.helpersActive == 0)
                job.finished.notify_all();
        }
    }

    std::mutex lock_;
    std::vector<std::unique_ptr<Helper>> helpers_;
    std::vector<Helper*> idle_;
    std::vector<Job*> open_;
    bool stopping_ = false;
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
