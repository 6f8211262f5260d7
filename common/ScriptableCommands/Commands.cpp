/*
 * Runs the designer commands as tasks. The delay, the sequence and the loop are coroutines that
 * take their fields as parameters, so a run keeps the values it started with even if the command
 * is changed meanwhile. WaitForCondition instead keeps the state of its run in members and
 * completes it through a TaskCompletionSource.
 */
#include "ScriptableCommands/Commands.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

namespace Kavo::ScriptableCommands {

tasks::Task<> Delay::Run() {
    // The seconds are a parameter, which the coroutine frame copies; a capture would live in the
    // lambda temporary, which is gone once Run returns.
    return [](float seconds) -> tasks::Task<> {
        co_await tasks::Delay(seconds, tasks::DelayType::DeltaTime, tasks::PlayerLoopTiming::Update);
    }(delayInSeconds_);
}

tasks::Task<> RunCommandsInSequence::Run() {
    return RunAll(commands_);
}

tasks::Task<> RunCommandsInSequence::RunAll(std::vector<sys::Ref<ScriptableCommand>> commands) {
    for (const auto& command : commands) {
        if (!command) {
            throw sys::NullReferenceException();
        }
        co_await command->Run();
    }
}

bool RunCommandsInSequence::OnValidateInternal() {
    bool changed = false;
    for (const auto& command : commands_) {
        if (command) {
            // OnValidate overwrites its argument, so each result goes into a fresh flag and is
            // merged; passing `changed` itself would lose an earlier true.
            bool one = false;
            command->OnValidate(one);
            changed = changed || one;
        }
    }
    return changed;
}

WaitForCondition::~WaitForCondition() {
    if (subscription_) {
        subscription_->Dispose();
    }
}

tasks::Task<> WaitForCondition::Run() {
    if (subscription_) {
        subscription_->Dispose();
        subscription_ = nullptr;
    }
    if (!condition_) {
        return tasks::Task<>::FromException(sys::NullReferenceException());
    }
    taskCompletionSource_ = tasks::TaskCompletionSource<void>();
    finished_ = false;
    auto task = taskCompletionSource_.Task();
    condition_->Reset();
    condition_->Enable();
    if (condition_->Value()) {
        Finish();
        return task;
    }
    auto subscription = condition_->Subscribe([this](const bool& fulfilled) {
        if (fulfilled) {
            Finish();
        }
    });
    // The callback may already have run inside Subscribe, when subscription_ was still null and
    // Finish had nothing to dispose; the handle is then disposed here.
    if (finished_) {
        subscription->Dispose();
    } else {
        subscription_ = std::move(subscription);
    }
    return task;
}

void WaitForCondition::Finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    // Clean up before completing: a continuation may start this command again at once, and its
    // new run must not lose its condition or subscription to this one.
    auto source = taskCompletionSource_;
    condition_->Disable();
    if (subscription_) {
        auto subscription = std::move(subscription_);
        subscription_ = nullptr;
        subscription->Dispose();
    }
    source.TrySetResult();
}

void WaitForCondition::Cancel() {
    // Set before the reset, so that a true arriving during the cleanup finds the run finished and
    // cannot complete its task.
    finished_ = true;
    if (condition_) {
        condition_->Reset();
    }
    if (subscription_) {
        auto subscription = std::move(subscription_);
        subscription_ = nullptr;
        subscription->Dispose();
    }
}

bool WaitForCondition::OnValidateInternal() {
    bool changed = false;
    if (condition_) {
        condition_->OnValidate(changed);
    }
    return changed;
}

tasks::Task<> While::Run() {
    return Loop(condition_, command_);
}

tasks::Task<> While::Loop(sys::Ref<ScriptableCondition> condition, sys::Ref<ScriptableCommand> command) {
    if (!condition || !command) {
        throw sys::NullReferenceException();
    }
    condition->Reset();
    condition->Enable();
    while (condition->Value()) {
        auto run = command->Run();
        // Read before the co_await, since afterwards the run is complete in either case and the
        // two could not be told apart.
        const bool completedAtOnce = run.IsCompleted();
        co_await run;
        if (completedAtOnce) {
            co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update);
        }
    }
    condition->Disable();
    command->Cancel();
}

void While::Cancel() {
    if (condition_) {
        condition_->Reset();
    }
}

bool While::OnValidateInternal() {
    bool changed = false;
    if (condition_) {
        condition_->OnValidate(changed);
    }
    return changed;
}

} // namespace Kavo::ScriptableCommands
