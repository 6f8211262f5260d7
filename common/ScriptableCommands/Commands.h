// The framework's commands: a delay, a sequence, setting a reactive value, waiting for a
// condition, and a conditional loop.
#pragma once

#include "ScriptableCommands/ScriptableCommand.h"
#include "ScriptableConditions/ScriptableCondition.h"
#include "tasks/TaskCompletionSource.h"

#include <utility>
#include <vector>

namespace Kavo::ScriptableCommands {

using ScriptableConditions::ScriptableCondition;

// Waits its seconds of scaled frame time, counted at the update point; not cancellable.
class Delay final : public ScriptableCommand {
public:
    Delay() = default;
    explicit Delay(float delayInSeconds) : delayInSeconds_(delayInSeconds) {}
    float DelayInSeconds() const { return delayInSeconds_; }
    void SetDelayInSeconds(float seconds) { delayInSeconds_ = seconds; }
    tasks::Task<> Run() override;

private:
    float delayInSeconds_ = 0.0f;
};

// Runs its commands one after another; an empty entry fails the run when reached.
class RunCommandsInSequence final : public ScriptableCommand {
public:
    RunCommandsInSequence() = default;
    explicit RunCommandsInSequence(std::vector<sys::Ref<ScriptableCommand>> commands)
        : commands_(std::move(commands)) {}
    const std::vector<sys::Ref<ScriptableCommand>>& Commands() const { return commands_; }
    void SetCommands(std::vector<sys::Ref<ScriptableCommand>> commands) { commands_ = std::move(commands); }
    tasks::Task<> Run() override;

protected:
    bool OnValidateInternal() override;

private:
    static tasks::Task<> RunAll(std::vector<sys::Ref<ScriptableCommand>> commands);
    std::vector<sys::Ref<ScriptableCommand>> commands_;
};

// Sets a reactive value (in the game, a reactive asset); observers hear only a change.
template <class T> class SetReactiveAssetValue : public ScriptableCommand {
public:
    SetReactiveAssetValue() = default;
    SetReactiveAssetValue(sys::Ref<rx::IReactiveProperty<T>> reactiveAsset, T value)
        : reactiveAsset_(std::move(reactiveAsset)), value_(std::move(value)) {}
    void SetReactiveAsset(sys::Ref<rx::IReactiveProperty<T>> asset) { reactiveAsset_ = std::move(asset); }
    void SetValue(T value) { value_ = std::move(value); }

    tasks::Task<> Run() override {
        if (!reactiveAsset_) {
            return tasks::Task<>::FromException(sys::NullReferenceException());
        }
        try {
            reactiveAsset_->SetValue(value_);
        } catch (...) {
            return tasks::Task<>::FromException(std::current_exception());
        }
        return tasks::Task<>::CompletedTask();
    }

private:
    sys::Ref<rx::IReactiveProperty<T>> reactiveAsset_;
    T value_{};
};

class SetReactiveBoolAssetValue final : public SetReactiveAssetValue<bool> {
public:
    using SetReactiveAssetValue<bool>::SetReactiveAssetValue;
};

// Completes once its condition is fulfilled; the condition is reset and enabled for the wait and
// disabled again before the task completes.
class WaitForCondition final : public ScriptableCommand {
public:
    WaitForCondition() = default;
    explicit WaitForCondition(sys::Ref<ScriptableCondition> condition) : condition_(std::move(condition)) {}
    ~WaitForCondition() override;
    void SetCondition(sys::Ref<ScriptableCondition> condition) { condition_ = std::move(condition); }

    tasks::Task<> Run() override;
    // Resets the condition and drops the subscription; the pending task stays pending.
    void Cancel() override;

protected:
    bool OnValidateInternal() override;

private:
    void Finish();

    sys::Ref<ScriptableCondition> condition_;
    sys::Ref<rx::IDisposable> subscription_;
    tasks::TaskCompletionSource<void> taskCompletionSource_;
    bool finished_ = true;
};

// Runs its command again and again while its condition holds, checked before the first run and
// after each. A run that completes at once is followed by a frame's wait, so the loop never
// holds the frame.
class While final : public ScriptableCommand {
public:
    While() = default;
    While(sys::Ref<ScriptableCondition> condition, sys::Ref<ScriptableCommand> command)
        : condition_(std::move(condition)), command_(std::move(command)) {}
    tasks::Task<> Run() override;
    // Resets the condition: the loop stops at its next check.
    void Cancel() override;

protected:
    bool OnValidateInternal() override;

private:
    static tasks::Task<> Loop(sys::Ref<ScriptableCondition> condition, sys::Ref<ScriptableCommand> command);

    sys::Ref<ScriptableCondition> condition_;
    sys::Ref<ScriptableCommand> command_;
};

} // namespace Kavo::ScriptableCommands
