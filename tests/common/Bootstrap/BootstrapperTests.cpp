/*
 * Checks a single bootstrap step, alone and with nested steps: its progress, completion time,
 * never-time-out flag, reset and failure. A manual step stays in its run until the test finishes
 * it, so states in mid-run can be read. The manual parent does not start its nested steps; the
 * tests run them and watch the parent's progress follow. Finish ends a run only when called after
 * Run, because every run makes a new gate.
 */
#include "Bootstrap/Runtime/Bootstrapper.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

using namespace Kavo;

namespace {

// A step whose own work ends when the test says so.
class ManualStep : public Bootstrap::Bootstrapper {
public:
    // The nested list may hold null entries. They stand for steps that are not there, yet still
    // count in the progress.
    explicit ManualStep(std::vector<sys::Ref<Bootstrap::IBootstrapper>> nested = {},
                        bool neverTimeout = false)
        : nested_(std::move(nested)), neverTimeout_(neverTimeout) {}
    std::vector<sys::Ref<Bootstrap::IBootstrapper>> GetNestedBootstrappers() const override {
        return nested_;
    }
    bool CanNeverTimeout() const override { return neverTimeout_; }
    void Finish() { gate_->TrySetResult(); }
    // Starts at -1, a value progress does not take in these tests, so a step that never ran can be
    // told from one that began at 0.
    float ProgressDuringRun = -1.0f;

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken) override {
        // Sampled at the start of the step's own work, before the test can finish anything.
        ProgressDuringRun = Progress()->Value();
        gate_ = sys::MakeRef<tasks::TaskCompletionSource<>>();
        return gate_->Task();
    }

private:
    std::vector<sys::Ref<Bootstrap::IBootstrapper>> nested_;
    bool neverTimeout_;
    // This first gate gives Finish something to act on before any run. It ends no run, since
    // RunInternal replaces it.
    sys::Ref<tasks::TaskCompletionSource<>> gate_ = sys::MakeRef<tasks::TaskCompletionSource<>>();
};

struct Fixture : ::testing::Test {
    tasks::PlayerLoop loop;
    testsupport::LogCapture log;
    sys::Ref<Bootstrap::BootstrappingContainer> container = sys::MakeRef<Bootstrap::BootstrappingContainer>();
};

} // namespace

using BootstrapperTest = Fixture;

TEST_F(BootstrapperTest, StepWithoutNestedStepsLogsAndReportsProgress) {
    auto step = sys::MakeRef<ManualStep>();
    float completedIn = -1;
    auto sub = step->OnCompletedInSeconds()->Subscribe([&](const float& s) { completedIn = s; });
    auto run = step->Run(container, {});
    EXPECT_EQ(step->ProgressDuringRun, 0.0f);
    EXPECT_FALSE(step->CompletedTask().IsCompleted());
    // The two frames add up to 0.75 seconds, the time the step then reports to its subscriber and
    // in the log.
    loop.RunFrame(0.5);
    loop.RunFrame(0.25);
    step->Finish();
    // Finish completed the whole run inside its own call; no further frame is needed.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(step->CompletedTask().IsCompleted());
    EXPECT_TRUE(step->IsCompleted());
    EXPECT_EQ(step->Progress()->Value(), 1.0f);
    EXPECT_FLOAT_EQ(completedIn, 0.75f);
    EXPECT_EQ(log->Messages(sys::LogLevel::Info),
              (std::vector<std::string>{"Bootstrapper ManualStep starting",
                                        "Bootstrapper ManualStep completed in 0.75 seconds"}));
    sub->Dispose();
}

TEST_F(BootstrapperTest, ProgressCountsNestedAndEmptyEntriesAndItself) {
    struct Case {
        int present;
        int empty;
        int finished;
        float expected;
    };
    // Progress is the finished steps divided by all entries plus the step itself. With two present
    // and one empty, two finished give 2 / 4 = 0.5 and one gives 0.25. Empty entries enlarge the
    // divisor and never count as finished.
    for (const auto& c :
         std::vector<Case>{{2, 1, 2, 0.5f}, {2, 1, 1, 0.25f}, {1, 0, 1, 0.5f}, {0, 2, 0, 0.0f}}) {
        std::vector<sys::Ref<ManualStep>> children;
        std::vector<sys::Ref<Bootstrap::IBootstrapper>> entries;
        for (int i = 0; i < c.present; ++i) {
            children.push_back(sys::MakeRef<ManualStep>());
            entries.push_back(children.back());
        }
        for (int i = 0; i < c.empty; ++i) {
            entries.push_back(nullptr);
        }
        auto parent = sys::MakeRef<ManualStep>(entries);
        // The parent is already running when its children finish, so each finish shows in its
        // progress.
        auto run = parent->Run(container, {});
        for (auto& child : children) {
            child->Run(container, {});
        }
        for (int i = 0; i < c.finished; ++i) {
            children[i]->Finish();
        }
        EXPECT_FLOAT_EQ(parent->Progress()->Value(), c.expected)
            << c.present << " " << c.empty << " " << c.finished;
        parent->Finish();
        // The parent's own end sets progress to 1 even where a child is unfinished, as in the
        // second case.
        EXPECT_EQ(parent->Progress()->Value(), 1.0f);
        // An unfinished child's run would wait on its own gate for good.
        for (auto& child : children) {
            child->Finish();
        }
    }
}

TEST_F(BootstrapperTest, NeverTimeoutComesFromAnyNestedStepAndOutlivesCompletion) {
    auto nested = sys::MakeRef<ManualStep>(std::vector<sys::Ref<Bootstrap::IBootstrapper>>{}, true);
    // The null entry comes first, so the search for the flag must step over it to reach the nested
    // step.
    auto parent = sys::MakeRef<ManualStep>(std::vector<sys::Ref<Bootstrap::IBootstrapper>>{nullptr, nested});
    EXPECT_TRUE(parent->NeverTimeout());
    nested->Run(container, {});
    nested->Finish();
    // The flag does not depend on whether the nested step is still pending, so a caller may ask at
    // any point of the run.
    EXPECT_TRUE(parent->NeverTimeout());
    EXPECT_FALSE(sys::MakeRef<ManualStep>()->NeverTimeout());
}

TEST_F(BootstrapperTest, ResetAfterCompletionStartsAfresh) {
    auto child = sys::MakeRef<ManualStep>();
    auto parent = sys::MakeRef<ManualStep>(std::vector<sys::Ref<Bootstrap::IBootstrapper>>{child});
    parent->Run(container, {});
    child->Run(container, {});
    child->Finish();
    parent->Finish();
    // Taken before the reset. Whoever holds this task goes on seeing it completed, while
    // CompletedTask hands out a new, pending one afterwards.
    auto oldCompletion = parent->CompletedTask();
    // Resetting the parent resets its nested steps too, so the child needs no call of its own.
    parent->Reset();
    EXPECT_FALSE(parent->IsCompleted());
    EXPECT_FALSE(child->IsCompleted());
    EXPECT_EQ(parent->Progress()->Value(), 0.0f);
    EXPECT_TRUE(oldCompletion.IsCompleted());
    EXPECT_FALSE(parent->CompletedTask().IsCompleted());
}

TEST_F(BootstrapperTest, FailureReachesTheCallerAndLeavesTheStepIncomplete) {
    class Failing : public Bootstrap::Bootstrapper {
    protected:
        tasks::Task<> RunInternal(tasks::CancellationToken) override {
            return tasks::Task<>::FromException(sys::InvalidOperationException("nope"));
        }
    };
    auto step = sys::MakeRef<Failing>();
    auto run = step->Run(container, {});
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_FALSE(step->IsCompleted());
    // The fault is seen only through the task that Run returned. Code that awaits CompletedTask is
    // not woken by a failure.
    EXPECT_FALSE(step->CompletedTask().IsCompleted());
}
