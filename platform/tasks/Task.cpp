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

void Run(Continuation& continuation) {
    if (continuation.handle) {
        // A coroutine never throws out of resume: its promise captures the exception.
        continuation.handle.resume();
        return;
    }
    try {
        continuation.callback();
    } catch (...) {
        sys::Log::CurrentException();
    }
}

} // namespace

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

void TaskStateBase::CompleteFromBody() {
    if (pendingError_) {
        TrySetException(std::move(pendingError_));
    } else {
        TrySetSucceeded();
    }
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
    if (!first_) {
        return;
    }
    // Continuations may drop the last handle to this state: keep what is run out of it.
    auto first = std::move(*first_);
    first_.reset();
    auto more = std::move(more_);
    more_.clear();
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
