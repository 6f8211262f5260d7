#include "ActionQueue/ParallelActionQueue.h"
#include "ActionQueue/SequentialActionQueue.h"
#include "support/TestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kavo::ActionQueues::IActionQueue;
using Kavo::ActionQueues::ParallelActionQueue;
using Kavo::ActionQueues::SequentialActionQueue;
namespace detail = Kavo::ActionQueues::detail;

tasks::Task<> WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await tasks::NextFrame();
    }
}

tasks::Task<int> Answer() {
    co_await tasks::NextFrame();
    co_return 42;
}

class ActionQueueTest : public testing::Test {
protected:
    ActionQueueTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    ~ActionQueueTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }

    void Frame() { loop.RunFrame(1.0 / 60); }
    std::function<void()> Log(std::string entry) {
        return [this, entry] { journal.push_back(entry); };
    }
    // An asynchronous job that records its start, waits `frames` frames and records its end.
    std::function<tasks::Task<>()> LongJob(std::string name, int frames) {
        return [this, name, frames]() -> tasks::Task<> {
            journal.push_back(name + " start");
            return Finish(this, name, frames);
        };
    }
    static tasks::Task<> Finish(ActionQueueTest* self, std::string name, int frames) {
        co_await WaitFrames(frames);
        self->journal.push_back(name + " end");
    }

    tasks::PlayerLoop loop;
    std::vector<std::string> journal;
};

TEST(ActionQueueKeys, EqualPrioritiesAreBumpedApartInEnqueueOrder) {
    struct Case {
        float priority;
        std::vector<float> keys;
    };
    const std::vector<Case> cases = {
        {1000.0f, {1000.0f, 1000.0009765625f, 1000.001953125f, 1000.0029296875f}},
        {20000000.0f, {20000000.0f, 20000002.0f, 20000004.0f, 20000006.0f}},
        {0.0f, {0.0f, 0.001f, 0.002f, 0.003f}},
    };
    for (const auto& c : cases) {
        std::vector<float> taken;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const float key = detail::FreeKey(
                c.priority, [&](float k) { return std::find(taken.begin(), taken.end(), k) != taken.end(); });
            EXPECT_EQ(key, c.keys[i]) << c.priority << " #" << i;
            taken.push_back(key);
        }
    }
}

TEST_F(ActionQueueTest, JobsOfOneFrameRunByPriorityAtEndOfThatFrame) {
    SequentialActionQueue queue;
    queue.Enqueue(Log("5"), 5);
    queue.Enqueue(Log("1"), 1);
    queue.Enqueue(Log("1000a"), 1000);
    queue.Enqueue(Log("1000b"), 1000);
    queue.Enqueue(Log("1000c"), 1000);
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"1", "5", "1000a", "1000b", "1000c"}));
}

TEST_F(ActionQueueTest, SequentialRunsEarlierFramesFirstParallelRunsLowerPriorityGroupFirst) {
    struct Case {
        bool parallel;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {false, {"long start", "long end", "5", "1"}},
        {true, {"long start", "long end", "1", "5"}},
    };
    for (const auto& c : cases) {
        journal.clear();
        sys::Ref<IActionQueue> queue = c.parallel
                                           ? sys::Ref<IActionQueue>(sys::MakeRef<ParallelActionQueue>())
                                           : sys::MakeRef<SequentialActionQueue>();
        queue->Enqueue(LongJob("long", 3), 0);
        queue->Enqueue(Log("5"), 5);
        Frame();
        queue->Enqueue(Log("1"), 1);
        for (int i = 0; i < 6; ++i) {
            Frame();
        }
        EXPECT_EQ(journal, c.order) << (c.parallel ? "parallel" : "sequential");
    }
}

TEST_F(ActionQueueTest, JobEnqueuedByRunningJobRunsAtEndOfNextFrame) {
    SequentialActionQueue queue;
    int frameOfInner = 0;
    queue.Enqueue([&] { queue.Enqueue([&] { frameOfInner = loop.Time().FrameCount(); }, 0); }, 0);
    Frame();
    const int first = loop.Time().FrameCount();
    Frame();
    EXPECT_EQ(frameOfInner, first + 1);
}

TEST_F(ActionQueueTest, ResultsComeBackThroughTheAwaitable) {
    SequentialActionQueue queue;
    auto sync = queue.Enqueue([] { return 42; }, 0);
    auto async = queue.Enqueue([] { return Answer(); }, 0);
    EXPECT_FALSE(sync.IsCompleted());
    Frame();
    ASSERT_TRUE(sync.IsCompleted());
    EXPECT_EQ(sync.Result(), 42);
    Frame();
    ASSERT_TRUE(async.IsCompleted());
    EXPECT_EQ(async.Result(), 42);
}

TEST_F(ActionQueueTest, FailingJobIsLoggedAndQueueGoesOn) {
    testsupport::LogCapture log;
    SequentialActionQueue queue;
    auto failing = queue.Enqueue([]() -> int { throw sys::InvalidOperationException("job failed"); }, 0);
    auto next = queue.Enqueue(Log("next"), 1);
    Frame();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(journal, std::vector<std::string>{"next"});
    EXPECT_TRUE(log->Contains(sys::LogLevel::Exception, "InvalidOperationException: job failed"));
    EXPECT_FALSE(queue.IsRunning()->Value());
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

TEST_F(ActionQueueTest, FailingAsyncJobAndFailingFlagObserverDoNotStopTheQueue) {
    testsupport::LogCapture log;
    SequentialActionQueue queue;
    bool thrown = false;
    auto observer = queue.IsRunning()->Subscribe([&](const bool& running) {
        if (running && !thrown) {
            thrown = true;
            throw std::runtime_error("observer failed");
        }
    });
    queue.Enqueue(
        []() -> tasks::Task<> { return tasks::Task<>::FromException(std::runtime_error("async failed")); },
        0);
    queue.Enqueue(Log("after"), 1);
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 2u);
    queue.Enqueue(Log("later"), 0);
    Frame();
    EXPECT_EQ(journal.back(), "later");
    observer->Dispose();
}

TEST_F(ActionQueueTest, EmptyAndRunningFlagsAroundTheLastJob) {
    SequentialActionQueue queue;
    EXPECT_TRUE(queue.IsEmpty()->Value());
    EXPECT_FALSE(queue.IsRunning()->Value());
    bool emptyInside = true;
    queue.Enqueue([&] { emptyInside = queue.IsEmpty()->Value(); }, 0);
    EXPECT_FALSE(queue.IsEmpty()->Value());
    Frame();
    EXPECT_FALSE(emptyInside);
    EXPECT_FALSE(queue.IsRunning()->Value());
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

TEST_F(ActionQueueTest, ParallelGroupRunsTogetherAndNextGroupWaitsForAll) {
    ParallelActionQueue queue;
    queue.Enqueue(LongJob("a", 2), 0);
    queue.Enqueue(LongJob("b", 3), 0);
    queue.Enqueue(Log("next"), 1);
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "b start", "a end", "b end", "next"}));
}

TEST_F(ActionQueueTest, BlockedByPrioritizedQueueAndOutsideFlag) {
    auto prioritized = sys::MakeRef<SequentialActionQueue>();
    auto outside = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    SequentialActionQueue queue({prioritized}, outside);
    prioritized->Enqueue(LongJob("prio", 2), 0);
    queue.Enqueue(Log("held"), 0);
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"prio start"});
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"prio start", "prio end", "held"}));

    // A flag that turns on while a job runs lets it finish and holds the next one.
    journal.clear();
    queue.Enqueue(LongJob("running", 2), 0);
    queue.Enqueue(Log("waits"), 1);
    Frame();
    outside->SetValue(true);
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"running start", "running end"}));
    outside->SetValue(false);
    EXPECT_EQ(journal.back(), "waits");
}

} // namespace
