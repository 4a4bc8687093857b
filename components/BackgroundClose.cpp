#include "components/BackgroundClose.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Set once the closer is destroyed at exit (or when a library holding it is unloaded): later calls close at
// once. Trivially destructible, so that it can still be read then.
constinit std::atomic<bool> closerGone{false};

class Closer {
public:
    static Closer& Instance()
    {
        static Closer closer;
        return closer;
    }
    ~Closer()
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        closerGone = true;
    }

    void Add(int fd)
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (!stopping_ && Started()) {
                pending_.push_back(fd);
                wake_.notify_all();
                return;
            }
        }
        ::close(fd);
    }

    void Finish()
    {
        std::unique_lock<std::mutex> guard(lock_);
        done_.wait(guard, [&] { return pending_.empty() && !closing_; });
    }

private:
    Closer() = default;

    // Called under the lock; a system that refuses the thread leaves the closing to the caller.
    bool Started()
    {
        if (thread_.joinable())
            return true;
        try {
            thread_ = std::thread([this] { Serve(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    void Serve()
    {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return stopping_ || !pending_.empty(); });
            // What was handed over before the end is still closed, so that no descriptor outlives the closer.
            if (pending_.empty())
                return;
            const int fd = pending_.front();
            pending_.pop_front();
            closing_ = true;
            guard.unlock();
            ::close(fd);
            guard.lock();
            closing_ = false;
            if (pending_.empty())
                done_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<int> pending_;
    bool closing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace

void CloseInBackground(int fd)
{
    if (fd < 0)
        return;
    if (closerGone)
        ::close(fd);
    else
        Closer::Instance().Add(fd);
}

void FinishBackgroundCloses()
{
    if (!closerGone)
        Closer::Instance().Finish();
}
