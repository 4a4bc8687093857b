#pragma once

#include "platform/FileWriteFaults.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <functional>

// Makes the n-th system call of the saves from now on fail (counting from 1) with `error`, for its lifetime.
// Saves on several threads at once count their calls together.
class FailingFileCall {
public:
    explicit FailingFileCall(int n, int error = ENOSPC)
    {
        previous_ = SetFileWriteFaultHook([this, n, error] { return ++calls_ == n ? error : 0; });
    }
    ~FailingFileCall() { SetFileWriteFaultHook(previous_); }
    FailingFileCall(const FailingFileCall&) = delete;
    FailingFileCall& operator=(const FailingFileCall&) = delete;

    int Calls() const { return calls_; }

private:
    std::atomic<int> calls_{0};
    FileWriteFaultHook previous_;
};

// Runs `save` once with each of its file calls failing in turn: the first, the second, ... until a run calls
// no more than it failed, which is the run that fails nothing. After every failing run `afterFailure` gets
// the number of the call that failed. Returns how many calls a whole save makes; a save that makes none
// wrote around the program's file saver, which is a failure of the test.
inline int ForEachFailingFileCall(const std::function<void()>& save, const std::function<void(int)>& afterFailure,
                                  int error = ENOSPC)
{
    for (int n = 1;; ++n) {
        FailingFileCall failing(n, error);
        save();
        if (failing.Calls() < n) {
            EXPECT_GT(failing.Calls(), 0) << "the save wrote no file through the program's file saver";
            return failing.Calls();
        }
        afterFailure(n);
    }
}
