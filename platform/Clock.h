#pragma once

#include <chrono>

// Time as the program reads it: a steady clock for durations, and the wall-clock time for dates.
class ClockService {
public:
    virtual ~ClockService() = default;
    virtual std::chrono::steady_clock::time_point Now() = 0;
    virtual std::chrono::system_clock::time_point WallTime() = 0;
};

class SystemClock : public ClockService {
public:
    std::chrono::steady_clock::time_point Now() override { return std::chrono::steady_clock::now(); }
    std::chrono::system_clock::time_point WallTime() override { return std::chrono::system_clock::now(); }
};

// A clock that moves only when a test moves it.
class FixedClock : public ClockService {
public:
    std::chrono::steady_clock::time_point Now() override { return now_; }
    std::chrono::system_clock::time_point WallTime() override { return wall_; }
    void Advance(std::chrono::steady_clock::duration step)
    {
        now_ += step;
        wall_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(step);
    }

private:
    std::chrono::steady_clock::time_point now_{};
    std::chrono::system_clock::time_point wall_{};
};
