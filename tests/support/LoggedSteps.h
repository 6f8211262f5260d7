// Tasks that note when they start and end, for tests of what runs when. Header-only: the programs
// that use it link the task library themselves.
#pragma once

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <string>
#include <vector>

namespace testsupport {

using StepLog = std::vector<std::string>;

// Notes "<name> start", waits `frames` frames, notes "<name> end".
inline tasks::Task<> LoggedStep(StepLog* log, std::string name, int frames) {
    log->push_back(name + " start");
    for (int i = 0; i < frames; ++i) {
        co_await tasks::NextFrame();
    }
    log->push_back(name + " end");
}

// Waits `frames` frames, then fails with InvalidOperationException(message).
inline tasks::Task<> FailAfterFrames(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) {
        co_await tasks::NextFrame();
    }
    throw sys::InvalidOperationException(message);
}

} // namespace testsupport
