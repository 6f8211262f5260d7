/*
 * Runs commands directly, without files or an engine, on a player loop that the fixture makes
 * current and steps by hand. Delays and the passes of a While advance only when a test calls
 * Frames(). Conditions follow a reactive flag that the tests switch in mid-run, and a counting
 * command serves as the child whose runs and cancels are checked. Failures are expected in the
 * returned task, not as exceptions from the call.
 */
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "ScriptableCommands/Commands.h"
#include "ScriptableConditions/BasicConditions.h"
#include "ScriptableConditions/PlayerPrefs/OnlyOncePlayerPrefs.h"
#include "rx/ReactiveProperty.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace Kavo::ScriptableCommands;
using Kavo::ScriptableConditions::IsReactiveBoolAsset;
using Kavo::ScriptableConditions::OnlyOncePlayerPrefs;

// Counts its runs and completes at once (or fails, when told to).
class Counter final : public ScriptableCommand {
public:
    // Counts first, then calls onRun, then decides the result, so a test can change the flag in
    // the middle of a run. A failure comes back as a faulted task and is not thrown.
    tasks::Task<> Run() override {
        ++runs;
        if (onRun) {
            onRun();
        }
        if (fail) {
            return tasks::Task<>::FromException(std::runtime_error("command failed"));
        }
        return tasks::Task<>::CompletedTask();
    }
    void Cancel() override { ++cancels; }
    std::function<void()> onRun;
    int runs = 0;
    int cancels = 0;
    bool fail = false;
};

class CommandTest : public testing::Test {
protected:
    CommandTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    // Runs before the members are destroyed, so the current loop pointer does not outlive the
    // loop.
    ~CommandTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }
    void Frames(int n, double delta = 0.25) {
        for (int i = 0; i < n; ++i) {
            loop.RunFrame(delta);
        }
    }
    tasks::PlayerLoop loop;
    sys::Ref<rx::ReactiveProperty<bool>> flag = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    // Declared after flag because it is built from it.
    sys::Ref<IsReactiveBoolAsset> condition = sys::MakeRef<IsReactiveBoolAsset>(flag);
};

TEST_F(CommandTest, DelayWaitsScaledFrameTime) {
    Delay delay(1.0f);
    auto task = delay.Run();
    // Three frames are 0.75 s, short of the 1 s delay; two more bring 1.25 s, which leaves a frame
    // of slack.
    Frames(3);
    EXPECT_FALSE(task.IsCompleted());
    Frames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(CommandTest, SequenceRunsInOrderAndStopsAtAFailure) {
    // An empty sequence has nothing to wait for and completes without a frame.
    EXPECT_TRUE(RunCommandsInSequence().Run().IsCompletedSuccessfully());
    auto first = sys::MakeRef<Counter>();
    auto delay = sys::MakeRef<Delay>(0.5f);
    auto last = sys::MakeRef<Counter>();
    RunCommandsInSequence sequence({first, delay, last});
    auto task = sequence.Run();
    // The first command already runs inside Run(), while the last one waits behind the 0.5 s delay
    // until frames pass.
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(last->runs, 0);
    Frames(3);
    EXPECT_EQ(last->runs, 1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    auto failing = sys::MakeRef<Counter>();
    failing->fail = true;
    auto after = sys::MakeRef<Counter>();
    // The failure of the first child becomes the result of the sequence, and the second child is
    // not started.
    EXPECT_TRUE(RunCommandsInSequence({failing, after}).Run().IsFaulted());
    EXPECT_EQ(after->runs, 0);
    // A null entry must fault the task and not crash.
    EXPECT_TRUE(RunCommandsInSequence({nullptr, after}).Run().IsFaulted());
}

TEST_F(CommandTest, SetReactiveValueNotifiesOnlyOnChange) {
    auto asset = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    int notified = 0;
    auto subscription = asset->Subscribe([&](const bool&) { ++notified; });
    // Subscribing may deliver the current value at once, so the count starts over and covers only
    // what the commands cause.
    notified = 0;
    SetReactiveBoolAssetValue same(asset, true);
    EXPECT_TRUE(same.Run().IsCompletedSuccessfully());
    EXPECT_EQ(notified, 0);
    SetReactiveBoolAssetValue change(asset, false);
    EXPECT_TRUE(change.Run().IsCompletedSuccessfully());
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(asset->Value());
}

TEST_F(CommandTest, WaitForFulfilledConditionCompletesAtOnceAndLeavesItDisabled) {
    flag->SetValue(true);
    WaitForCondition wait(condition);
    auto task = wait.Run();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(condition->IsEnabled());
    // Disabling the condition must also drop its subscription, or the flag would keep calling it
    // after the wait.
    EXPECT_FALSE(flag->HasObservers());
}

TEST_F(CommandTest, WaitForConditionCompletesOnFirstTrueAndCancelLeavesItPending) {
    WaitForCondition wait(condition);
    auto task = wait.Run();
    EXPECT_FALSE(task.IsCompleted());
    // The task completes inside this call; no frame is needed.
    flag->SetValue(true);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(condition->IsEnabled());

    // Back to false, so that the second run has something to wait for.
    flag->SetValue(false);
    auto cancelled = wait.Run();
    // Cancel() disables the condition but does not complete the task, so code awaiting it is not
    // resumed, even when the flag turns true later.
    wait.Cancel();
    EXPECT_FALSE(condition->IsEnabled());
    flag->SetValue(true);
    EXPECT_FALSE(cancelled.IsCompleted());
}

TEST_F(CommandTest, WaitForUsedOnlyOnceNeverCompletes) {
    auto store = sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>();
    // A stored 1 marks the key as used. The condition is then false when enabled, and the wait
    // stays pending.
    store->SetInt("seen", 1);
    WaitForCondition wait(sys::MakeRef<OnlyOncePlayerPrefs>(store, "seen"));
    auto task = wait.Run();
    Frames(5);
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(CommandTest, WhileWithFalseConditionRunsNothing) {
    auto command = sys::MakeRef<Counter>();
    While loop(condition, command);
    auto task = loop.Run();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(command->runs, 0);
    // The loop cancels its command when it ends, even though that command was not run.
    EXPECT_EQ(command->cancels, 1);
    EXPECT_FALSE(condition->IsEnabled());
}

TEST_F(CommandTest, WhileRepeatsDelayUntilConditionTurnsFalse) {
    flag->SetValue(true);
    auto delay = sys::MakeRef<Delay>(1.0f);
    While loop(condition, delay);
    auto task = loop.Run();
    Frames(8); // two seconds: two runs done, a third started
    EXPECT_FALSE(task.IsCompleted());
    flag->SetValue(false);
    // Four frames are a full 1 s, enough for the delay in progress to run out whatever its
    // starting point.
    Frames(4);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// A command that completes at once gets one run per frame, never an endless loop in one frame.
TEST_F(CommandTest, WhileWithInstantCommandRunsOncePerFrame) {
    flag->SetValue(true);
    auto command = sys::MakeRef<Counter>();
    While loop(condition, command);
    auto task = loop.Run();
    // The first run happens inside Run(); the three frames below add one each, which makes 4.
    EXPECT_EQ(command->runs, 1);
    Frames(3);
    EXPECT_EQ(command->runs, 4);
    // The flag turns false during the next run, so the loop finds it false at its next check and
    // ends. Two frames leave room for both steps.
    command->onRun = [&] { flag->SetValue(false); };
    Frames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(command->cancels, 1);
}

TEST_F(CommandTest, WhileStopsWhenCancelledAndFailsWithItsCommand) {
    flag->SetValue(true);
    auto command = sys::MakeRef<Counter>();
    While repeat(condition, command);
    auto task = repeat.Run();
    // The flag is still true, so only the cancel can end the loop. Unlike a cancelled
    // WaitForCondition, the task completes successfully.
    repeat.Cancel();
    Frames(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(command->runs, 1);

    auto failing = sys::MakeRef<Counter>();
    failing->fail = true;
    While broken(condition, failing);
    // The first run already fails inside Run(), so the task is faulted without a frame.
    EXPECT_TRUE(broken.Run().IsFaulted());
}

} // namespace
