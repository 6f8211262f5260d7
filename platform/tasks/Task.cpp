#include "tasks/Task.h"

#include "system/Log.h"

namespace tasks::detail {

namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const sys::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (...) {
        sys::Log::CurrentException();
    }
}

void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (...) {
        sys::Log::CurrentException();
    }
}

void Run(Continuation& continuation) {
    if (continuation.handle) {
        Resume(continuation.handle);
    } else {
        RunCallback(continuation.callback);
    }
}

// The continuations handed over by coroutines that ended inside a Resume, as a stack shared by
// the nested Resume calls: each drains only what lies above the level it found.
struct HandedOver {
    Continuation continuation;
    // The ended task's state, held by the entry run last, so its callbacks can still reach it.
    std::shared_ptr<TaskStateBase> owner;
};
struct Trampoline {
    std::coroutine_handle<> running;
    std::vector<HandedOver> handedOver;
};

Trampoline& ThreadTrampoline() {
    thread_local Trampoline trampoline;
    return trampoline;
}

} // namespace

void Resume(std::coroutine_handle<> handle) {
    auto& trampoline = ThreadTrampoline();
    const auto outer = trampoline.running;
    const std::size_t base = trampoline.handedOver.size();
    trampoline.running = handle;
    // A coroutine never throws out of resume: its promise captures the exception.
    handle.resume();
    while (trampoline.handedOver.size() > base) {
        auto next = std::move(trampoline.handedOver.back());
        trampoline.handedOver.pop_back();
        trampoline.running = next.continuation.handle;
        if (next.continuation.handle) {
            next.continuation.handle.resume();
        } else {
            RunCallback(next.continuation.callback);
        }
    }
    trampoline.running = outer;
}

bool IsResumedCoroutine(std::coroutine_handle<> handle) noexcept {
    return handle && ThreadTrampoline().running == handle;
}

void TaskStateBase::AddContinuation(Continuation continuation) {
    if (IsCompleted()) {
        Run(continuation);
        return;
    }
    if (!first_) {
        first_.emplace(std::move(continuation));
    } else {
        more_.push_back(std::move(continuation));
    }
}

void TaskStateBase::ThrowIfFailed() const {
    if (status_ == TaskStatus::Faulted || status_ == TaskStatus::Canceled) {
        std::rethrow_exception(error_);
    }
}

bool TaskStateBase::TrySetSucceeded() {
    return Complete(TaskStatus::Succeeded, nullptr);
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error) {
        throw sys::ArgumentNullException();
    }
    if (IsCancellation(error)) {
        return Complete(TaskStatus::Canceled, std::move(error));
    }
    return Complete(TaskStatus::Faulted, std::move(error));
}

bool TaskStateBase::TrySetCanceled() {
    if (IsCompleted()) {
        return false;
    }
    return Complete(TaskStatus::Canceled, std::make_exception_ptr(sys::OperationCanceledException()));
}

bool TaskStateBase::TrySetCanceled(std::exception_ptr cancellation) {
    return Complete(TaskStatus::Canceled, std::move(cancellation));
}

void TaskStateBase::CompleteFromBody(bool handOver) {
    handOver_ = handOver;
    if (pendingError_) {
        TrySetException(std::move(pendingError_));
    } else {
        TrySetSucceeded();
    }
    handOver_ = false;
}

bool TaskStateBase::Complete(TaskStatus status, std::exception_ptr error) {
    if (IsCompleted()) {
        return false;
    }
    status_ = status;
    error_ = std::move(error);
    if (status_ == TaskStatus::Faulted && forgotten_) {
        LogFailure(error_);
    }
    RunContinuations();
    return true;
}

void TaskStateBase::RunContinuations() {
    const bool handOver = std::exchange(handOver_, false);
    if (!first_) {
        return;
    }
    // Continuations may drop the last other handle to this state: keep it and what is run out of it.
    auto self = weak_from_this().lock();
    auto first = std::move(*first_);
    first_.reset();
    auto more = std::move(more_);
    more_.clear();
    if (handOver) {
        // The ended coroutine's resumer runs these next, first awaiter first; its frame is gone
        // already, so nothing can happen in between that inline resumption would have seen.
        auto& trampoline = ThreadTrampoline();
        trampoline.running = {};
        for (auto it = more.rbegin(); it != more.rend(); ++it) {
            trampoline.handedOver.push_back(HandedOver{std::move(*it), std::exchange(self, nullptr)});
        }
        trampoline.handedOver.push_back(HandedOver{std::move(first), std::move(self)});
        return;
    }
    Run(first);
    for (auto& continuation : more) {
        Run(continuation);
    }
}

void TaskStateBase::Forget() {
    if (forgotten_) {
        return;
    }
    forgotten_ = true;
    if (status_ == TaskStatus::Faulted) {
        LogFailure(error_);
    }
}

} // namespace tasks::detail
