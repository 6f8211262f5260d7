/*
 * Checks order, blocking, failure handling and record reuse of the sequential and parallel action
 * queues, on a player loop stepped by hand. The fixture makes its loop current; tests enqueue
 * jobs, step frames, and compare the journal the jobs wrote or the state of the awaitables they
 * got back. Two queue subclasses override the hook through which an enqueue passes its record, so
 * a test can see which record carried which job. Small coroutines supply jobs that take a known
 * number of frames, or that fail or cancel.
 */
#include "ActionQueue/ParallelActionQueue.h"
#include "ActionQueue/SequentialActionQueue.h"
#include "support/TestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Kavo::ActionQueues::IActionQueue;
using Kavo::ActionQueues::ParallelActionQueue;
using Kavo::ActionQueues::SequentialActionQueue;
namespace detail = Kavo::ActionQueues::detail;

// Zero frames awaits nothing, which AnswerAfter relies on for jobs that have no wait at all.
tasks::Task<> WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await tasks::NextFrame();
    }
}

tasks::Task<int> Answer() {
    co_await tasks::NextFrame();
    co_return 42;
}

tasks::Task<int> AnswerAfter(int frames, int value) {
    co_await WaitFrames(frames);
    co_return value;
}

// How a failing job ends.
enum class Ending { Fails, Cancels };

// Being noreturn, it can stand at the end of EndAfterAFrame, a coroutine with an int result, in
// place of a co_return.
[[noreturn]] void End(Ending ending) {
    if (ending == Ending::Fails) {
        throw sys::InvalidOperationException("job failed");
    }
    throw sys::OperationCanceledException();
}

// The wait comes first so that the job has already handed back its task when the exception arises,
// unlike a job that throws inside its own call.
tasks::Task<int> EndAfterAFrame(Ending ending) {
    co_await tasks::NextFrame();
    End(ending);
}

// Notes the record each enqueue hands over, to see which records serve again.
template <class Queue> class RecordWatchingQueue final : public Queue {
public:
    // Raw pointers take no share in ownership. They are only compared with each other, never
    // followed.
    std::vector<const IActionQueue::IEnqeuedAction<>*> records;

protected:
    void EnqueueAction(sys::Ref<IActionQueue::IEnqeuedAction<>> action, float priority) override {
        // The address is read before the move below, which leaves `action` empty.
        records.push_back(action.get());
        Queue::EnqueueAction(std::move(action), priority);
    }
};

// Keeps each record an enqueue hands over, to look at its kind and completion source.
class RecordKeepingQueue final : public SequentialActionQueue {
public:
    // Holding a share keeps each record valid for inspection both before its job runs and after it
    // has ended.
    std::vector<sys::Ref<IActionQueue::IEnqeuedAction<>>> records;

protected:
    void EnqueueAction(sys::Ref<IActionQueue::IEnqeuedAction<>> action, float priority) override {
        records.push_back(action);
        SequentialActionQueue::EnqueueAction(std::move(action), priority);
    }
};

// The loop is a member, so it exists before the constructor body makes it current, and the
// destructor body clears it before the member is destroyed.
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
            // The start is noted in the call itself, so the journal shows when the queue began the
            // job, not when its first wait ended.
            journal.push_back(name + " start");
            return Finish(this, name, frames);
        };
    }
    // A static function with its name taken by value, because a coroutine copies its parameters
    // into its own frame. Were the lambda in LongJob the coroutine, it would read its captures
    // through the closure, which may be released while the job still waits.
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
            // The predicate reports the keys handed out so far, so call number i has to get past i
            // taken keys: none for the first, three for the fourth.
            const float key = detail::FreeKey(
                c.priority, [&](float k) { return std::find(taken.begin(), taken.end(), k) != taken.end(); });
            EXPECT_EQ(key, c.keys[i]) << c.priority << " #" << i;
            taken.push_back(key);
        }
    }
}

// A lower number runs first, and the three jobs at 1000 keep their enqueue order. The empty
// journal before Frame shows that Enqueue does not run a job itself.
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

// While the long job runs, "5" is already waiting and "1" arrives a frame later. The sequential
// queue finishes the jobs of the earlier frame first, giving 5 then 1; the parallel queue picks
// the lowest waiting priority, giving 1 then 5.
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
        // One branch is converted to the interface explicitly, since the two queue types give the
        // conditional no common type by themselves.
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
    // The inner Enqueue happens while the queue is already running its jobs, so the inner job
    // misses that run and has to wait for the next frame.
    queue.Enqueue([&] { queue.Enqueue([&] { frameOfInner = loop.Time().FrameCount(); }, 0); }, 0);
    Frame();
    const int first = loop.Time().FrameCount();
    Frame();
    EXPECT_EQ(frameOfInner, first + 1);
}

// The plain function has its result after one frame. Answer starts in that same frame but awaits
// the next one, so its result needs a second.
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

// The four forms called with their function types, as an interface of named overloads has them.
TEST_F(ActionQueueTest, EachEnqueueFormHandsOverItsRecordKind) {
    RecordKeepingQueue queue;
    // Calls go through the interface with the result type or std::function spelled out, so the
    // intended overload is chosen rather than one deduced from a lambda.
    IActionQueue& asInterface = queue;
    int ran = 0;
    // Priorities fall from 3 to 0, so the jobs run in the reverse of their enqueue order, while
    // `records` keeps the enqueue order that the indexes below use.
    tasks::Task<int> asyncResult = asInterface.Enqueue<int>(std::function<tasks::Task<int>()>(&Answer), 3);
    tasks::Task<int> syncResult = asInterface.Enqueue<int>([] { return 7; }, 2);
    tasks::Task<> asyncDone =
        asInterface.Enqueue(std::function<tasks::Task<>()>([] { return WaitFrames(1); }), 1);
    tasks::Task<> syncDone = asInterface.Enqueue(std::function<void()>([&ran] { ++ran; }), 0);
    ASSERT_EQ(queue.records.size(), 4u);
    using Actions = IActionQueue;
    auto asyncRecord = std::dynamic_pointer_cast<Actions::EnqeuedTask<int>>(queue.records[0]);
    auto syncRecord = std::dynamic_pointer_cast<Actions::EnqeuedSyncAction<int>>(queue.records[1]);
    auto asyncVoidRecord = std::dynamic_pointer_cast<Actions::EnqeuedTask<>>(queue.records[2]);
    auto syncVoidRecord = std::dynamic_pointer_cast<Actions::EnquedSyncAction>(queue.records[3]);
    // A cast to the wrong record kind gives null, so this one check covers the kind of all four
    // records.
    ASSERT_TRUE(asyncRecord && syncRecord && asyncVoidRecord && syncVoidRecord);
    // Each record's completion source completes the awaitable its Enqueue returned.
    sys::Ref<Actions::IEnqeuedAction<int>> withResult = syncRecord;
    EXPECT_EQ(withResult->CompletionSource().Task(), syncResult);
    EXPECT_EQ(asyncRecord->CompletionSource().Task(), asyncResult);
    sys::Ref<Actions::EnqeuedAction<>> withoutResult = syncVoidRecord;
    // Converted to Task<> so that both sides of the comparison have the same type.
    EXPECT_EQ(tasks::Task<>(withoutResult->CompletionSource().Task()), syncDone);
    EXPECT_EQ(asyncVoidRecord->CompletionSource().Task(), asyncDone);

    // Three frames suffice: the first runs the plain action and starts the one-frame wait, the
    // second ends that wait, runs the job returning 7 and starts Answer, and the third completes
    // Answer.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(syncResult.Result(), 7);
    EXPECT_EQ(asyncResult.Result(), 42);
    EXPECT_TRUE(asyncDone.IsCompletedSuccessfully());
    EXPECT_TRUE(syncDone.IsCompletedSuccessfully());
    // Back in its pool, a record holds no job to complete.
    EXPECT_THROW(syncVoidRecord->CompletionSource(), sys::InvalidOperationException);
}

TEST_F(ActionQueueTest, FailingJobIsLoggedAndQueueGoesOn) {
    testsupport::LogCapture log;
    SequentialActionQueue queue;
    // The exception ends up in this job's awaitable and in the log, not in Frame, and the next job
    // still runs in the same frame.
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
    // Throws only the first time the flag turns on; `thrown` keeps later runs of the queue
    // undisturbed.
    auto observer = queue.IsRunning()->Subscribe([&](const bool& running) {
        if (running && !thrown) {
            thrown = true;
            throw std::runtime_error("observer failed");
        }
    });
    // The task is already faulted when returned, so the failure takes the asynchronous path
    // without a wait and "after" can still run in this frame.
    queue.Enqueue(
        []() -> tasks::Task<> { return tasks::Task<>::FromException(std::runtime_error("async failed")); },
        0);
    queue.Enqueue(Log("after"), 1);
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
    // One entry comes from the observer and one from the failed job.
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 2u);
    queue.Enqueue(Log("later"), 0);
    Frame();
    EXPECT_EQ(journal.back(), "later");
    // The callback refers to the local `thrown`, which is destroyed before the queue, so the
    // subscription ends first.
    observer->Dispose();
}

TEST_F(ActionQueueTest, EmptyAndRunningFlagsAroundTheLastJob) {
    SequentialActionQueue queue;
    EXPECT_TRUE(queue.IsEmpty()->Value());
    EXPECT_FALSE(queue.IsRunning()->Value());
    // Starts as true, so the check below also fails if the job never ran.
    bool emptyInside = true;
    queue.Enqueue([&] { emptyInside = queue.IsEmpty()->Value(); }, 0);
    EXPECT_FALSE(queue.IsEmpty()->Value());
    Frame();
    // The last job still counts while it runs; the queue reports empty only once that job has
    // ended.
    EXPECT_FALSE(emptyInside);
    EXPECT_FALSE(queue.IsRunning()->Value());
    EXPECT_TRUE(queue.IsEmpty()->Value());
}

// Both jobs at priority 0 start before either ends. "a" finishes a frame ahead of "b", yet "next"
// has to wait for "b" as well.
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
    // Two things can hold this queue: jobs in `prioritized` and the flag `outside`. The flag
    // starts off, so in the first half only the other queue blocks.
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
    // No frame is stepped after the flag goes off, so the held job runs within SetValue itself.
    EXPECT_EQ(journal.back(), "waits");
}

// Covers 2 queues, 4 forms and 2 endings, 16 cases in all, each with a fresh queue whose first job
// ends badly and whose second must succeed.
TEST_F(ActionQueueTest, RecordOfFailedOrCanceledJobServesTheNextJobOfItsFormClean) {
    testsupport::LogCapture log;
    // Each form enqueues a job that ends as `ending`, or succeeds when there is none.
    using Form = std::function<tasks::Task<>(IActionQueue&, std::optional<Ending>)>;
    const std::vector<std::pair<const char*, Form>> forms = {
        {"plain action",
         [](IActionQueue& q, std::optional<Ending> e) {
             return q.Enqueue(
                 [e] {
                     if (e) {
                         End(*e);
                     }
                 },
                 0);
         }},
        {"function with result",
         [](IActionQueue& q, std::optional<Ending> e) -> tasks::Task<> {
             // The declared return type drops the int result, so every form fits the same Form
             // signature.
             return q.Enqueue(
                 [e] {
                     if (e) {
                         End(*e);
                     }
                     return 7;
                 },
                 0);
         }},
        {"async action",
         [](IActionQueue& q, std::optional<Ending> e) {
             return q.Enqueue([e]() -> tasks::Task<> { return e ? EndAfterAFrame(*e) : WaitFrames(1); }, 0);
         }},
        {"async with result",
         [](IActionQueue& q, std::optional<Ending> e) -> tasks::Task<> {
             return q.Enqueue([e] { return e ? EndAfterAFrame(*e) : AnswerAfter(1, 7); }, 0);
         }},
    };
    for (const bool parallel : {false, true}) {
        for (const auto& [name, form] : forms) {
            for (const Ending ending : {Ending::Fails, Ending::Cancels}) {
                const std::string what = std::string(parallel ? "parallel, " : "sequential, ") + name +
                                         (ending == Ending::Fails ? ", fails" : ", cancels");
                sys::Ref<IActionQueue> queue;
                // The interface does not expose `records`, so a pointer to the member is kept; it
                // stays valid because `queue` owns the object.
                const std::vector<const IActionQueue::IEnqeuedAction<>*>* records = nullptr;
                if (parallel) {
                    auto watching = sys::MakeRef<RecordWatchingQueue<ParallelActionQueue>>();
                    records = &watching->records;
                    queue = watching;
                } else {
                    auto watching = sys::MakeRef<RecordWatchingQueue<SequentialActionQueue>>();
                    records = &watching->records;
                    queue = watching;
                }
                auto failed = form(*queue, ending);
                // Enough frames for the forms that wait one frame to end and give their record
                // back before the second enqueue.
                for (int i = 0; i < 3; ++i) {
                    Frame();
                }
                auto next = form(*queue, std::nullopt);
                for (int i = 0; i < 3; ++i) {
                    Frame();
                }
                ASSERT_EQ(records->size(), 2u) << what;
                // Equal addresses mean that the record of the failed job carried the next one.
                EXPECT_EQ((*records)[0], (*records)[1]) << what;
                // Read after the second job has completed, so it also shows that reuse leaves the
                // earlier awaitable's outcome alone.
                EXPECT_EQ(failed.Status(),
                          ending == Ending::Fails ? tasks::TaskStatus::Faulted : tasks::TaskStatus::Canceled)
                    << what;
                EXPECT_TRUE(next.IsCompletedSuccessfully()) << what;
                EXPECT_FALSE(next == failed) << what;
                EXPECT_TRUE(queue->IsEmpty()->Value()) << what;
            }
        }
    }
}

TEST_F(ActionQueueTest, ReusedRecordsGiveEveryJobItsOwnResult) {
    for (const bool parallel : {false, true}) {
        sys::Ref<IActionQueue> queue = parallel ? sys::Ref<IActionQueue>(sys::MakeRef<ParallelActionQueue>())
                                                : sys::MakeRef<SequentialActionQueue>();
        std::vector<std::pair<tasks::Task<int>, int>> results;
        std::vector<int> ran;
        std::vector<int> expectedRuns;
        for (int frame = 0; frame < 8; ++frame) {
            for (int job = 0; job < 4; ++job) {
                // The value tells which job a result belongs to: job 2 of frame 3 gives 302, its
                // asynchronous partner -302 and its nested job 352. Only for job 0 of frame 0 do
                // the first two coincide, at 0.
                const int value = frame * 100 + job;
                const int priority = job % 2;
                results.emplace_back(queue->Enqueue([value] { return value; }, priority), value);
                // The wait varies from 0 to 2 frames, so jobs of one batch end at different times;
                // 302 % 3 waits 2 frames.
                results.emplace_back(
                    queue->Enqueue([value] { return AnswerAfter(value % 3, -value); }, priority), -value);
                // A running job enqueues one more while records of its batch are back in their pool.
                expectedRuns.push_back(value);
                // Containers and queue are captured by reference because they outlive the frames
                // below; `value` and `priority` are copied because they end with this loop pass.
                queue->Enqueue(
                    [&, value, priority] {
                        ran.push_back(value);
                        results.emplace_back(queue->Enqueue([value] { return value + 50; }, priority),
                                             value + 50);
                    },
                    priority);
            }
            Frame();
        }
        // The sequential queue does its waits one after another, and value % 3 over the 32
        // asynchronous jobs adds up to 31 frames. With the 8 frames above, 40 more leave room to
        // drain.
        for (int i = 0; i < 40; ++i) {
            Frame();
        }
        // Priorities and batches change the order of the runs, so only the set is compared.
        // `expectedRuns` was filled in rising order and needs no sort.
        std::sort(ran.begin(), ran.end());
        EXPECT_EQ(ran, expectedRuns);
        for (const auto& [task, value] : results) {
            ASSERT_TRUE(task.IsCompletedSuccessfully()) << value;
            EXPECT_EQ(task.Result(), value);
        }
        EXPECT_TRUE(queue->IsEmpty()->Value());
    }
}

TEST_F(ActionQueueTest, RecordBackInItsPoolHoldsNothingOfItsJob) {
    // The job's captures and its result are released once the job has run and the awaitable is gone.
    using Form = std::function<tasks::Task<>(IActionQueue&, sys::Ref<int> captured, sys::Ref<int> result)>;
    const std::vector<Form> forms = {
        [](IActionQueue& q, sys::Ref<int> captured, sys::Ref<int> result) {
            return tasks::Task<>(q.Enqueue([captured, result] { return result; }, 0));
        },
        [](IActionQueue& q, sys::Ref<int> captured, sys::Ref<int> result) {
            return tasks::Task<>(
                q.Enqueue([captured, result] { return tasks::Task<sys::Ref<int>>::FromResult(result); }, 0));
        },
    };
    for (std::size_t i = 0; i < forms.size(); ++i) {
        SequentialActionQueue queue;
        auto captured = sys::MakeRef<int>(1);
        auto result = sys::MakeRef<int>(2);
        // Weak pointers show whether the objects still live without keeping them alive.
        const std::weak_ptr<int> capturedAlive = captured;
        const std::weak_ptr<int> resultAlive = result;
        // Both are moved in, so the test keeps no share of its own that would hide a release.
        auto done = forms[i](queue, std::move(captured), std::move(result));
        Frame();
        EXPECT_TRUE(done.IsCompletedSuccessfully()) << i;
        // Checked while `done` still exists: the captures must go with the job, not with the
        // awaitable.
        EXPECT_TRUE(capturedAlive.expired()) << i;
        // The awaitable may hold the result, so it is dropped first. The queue is still alive
        // here, so a record that kept the result would show up.
        done = {};
        EXPECT_TRUE(resultAlive.expired()) << i;
    }
}

} // namespace
