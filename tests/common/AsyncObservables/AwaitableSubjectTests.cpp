/*
 * Tests how AwaitableSubject delivers a value: subscribers hear it first and may register blocking
 * work by order, the work is awaited order by order, and only then do the after-subscribers run
 * and the returned task complete. Values go in singly through OnNext or as a batch through Buffer
 * and a flush. The later tests cover failures in each of these stages and the switch, which passes
 * on whichever source came last. Frames are run by hand, and most tests compare a log of steps, so
 * both the order of events and the frame they fall in are checked.
 */
#include "AsyncObservables/Domain/AsyncObservableExtensions.h"
#include "AsyncObservables/Domain/AwaitableSubject.h"
#include "AsyncObservables/Domain/SwitchAwaitableSubject.h"
#include "support/LoggedSteps.h"
#include "support/TestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Kavo::AsyncObservables;
using Log = testsupport::StepLog;
using testsupport::LoggedStep;

// Gives the message of the exception that GetResult rethrows, so tests can compare plain text.
// Only exceptions derived from std::exception are caught here.
std::string FailureOf(const tasks::Task<>& task) {
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// The loop is declared first and so destroyed last, after the subject and the log that its work
// refers to.
struct AwaitableSubjectTest : ::testing::Test {
    tasks::PlayerLoop loop;
    testsupport::LogCapture captured;
    sys::Ref<AwaitableSubject<int>> subject = sys::MakeRef<AwaitableSubject<int>>();
    Log log;

    void Frame() { loop.RunFrame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // Blocks `frames` frames at `order` on every value.
    void BlockOn(int order, int frames) {
        // Block is accepted only during a delivery, so it is called from inside a subscriber. The
        // value is captured by copy because work of a later order starts after the subscriber has
        // returned and its reference may be gone.
        subject->Subscribe([this, order, frames](const int& v) {
            subject->Block(
                [this, order, frames, v] {
                    return LoggedStep(&log, std::to_string(order) + ":" + std::to_string(v), frames);
                },
                order);
        });
    }
    // Also notes the executing flag at the moment of the call, which shows whether the subject was
    // already idle when its after-subscribers ran.
    void RecordAfter() {
        subject->SubscribeAfter([this](const int& v) {
            log.push_back("after " + std::to_string(v) +
                          (subject->IsExecuting()->Value() ? " executing" : " idle"));
        });
    }
};

TEST_F(AwaitableSubjectTest, OrdersRunAscendingThenAfterSubscribersSeeTheSubjectIdle) {
    // Registered in descending order, so that the log can only come out right if the subject sorts
    // by order and not by time of registration.
    BlockOn(2, 1);
    BlockOn(1, 1);
    RecordAfter();
    auto sent = subject->OnNext(7);
    // Order 1 starts inside OnNext itself, before any frame has run.
    EXPECT_EQ(log, (Log{"1:7 start"}));
    EXPECT_TRUE(subject->IsExecuting()->Value());
    Frame();
    EXPECT_EQ(log, (Log{"1:7 start", "1:7 end", "2:7 start"}));
    EXPECT_FALSE(sent.IsCompleted());
    Frame();
    EXPECT_EQ(log, (Log{"1:7 start", "1:7 end", "2:7 start", "2:7 end", "after 7 idle"}));
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_FALSE(subject->IsExecuting()->Value());
}

TEST_F(AwaitableSubjectTest, WithoutBlockingWorkTheDeliveryCompletesAtOnce) {
    RecordAfter();
    auto sent = subject->OnNext(3);
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"after 3 idle"}));
}

TEST_F(AwaitableSubjectTest, FunctionsOfOneOrderStartBeforeEitherIsAwaited) {
    tasks::TaskCompletionSource<> first, second;
    subject->Subscribe([&](const int&) {
        subject->Block(
            [&] {
                log.push_back("first");
                return first.Task();
            },
            0);
        subject->Block(
            [&] {
                log.push_back("second");
                return second.Task();
            },
            0);
    });
    auto sent = subject->OnNext(1);
    EXPECT_EQ(log, (Log{"first", "second"}));
    // The second function finishes first, yet the delivery still waits: an order is done only when
    // all of its tasks are.
    second.TrySetResult();
    EXPECT_FALSE(sent.IsCompleted());
    // The last task completes the delivery on the spot, without a frame.
    first.TrySetResult();
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
}

TEST_F(AwaitableSubjectTest, WorkAcceptedDuringTheWalkRunsBeforeTheDeliveryCompletes) {
    // Order 1 adds work under 1 (the order being run), 0 (passed), 3 and 5 (to come).
    subject->Subscribe([this](const int& v) {
        // Only the value 0 adds work. The later delivery of 1 adds none, so anything logged then
        // would be work left behind by the first.
        if (v != 0) {
            return;
        }
        // The lowest order still waiting runs next, whenever it was added. After "1" ends, the
        // passed order 0 goes first, then the late work of 1, then 3, then 5, although 5 was added
        // before all of them.
        subject->Block(
            [this] {
                subject->Block([this] { return LoggedStep(&log, "5", 0); }, 5);
                subject->Block([this] { return LoggedStep(&log, "1 late", 1); }, 1);
                subject->Block([this] { return LoggedStep(&log, "0 late", 0); }, 0);
                subject->Block([this] { return LoggedStep(&log, "3", 0); }, 3);
                return LoggedStep(&log, "1", 1);
            },
            1);
    });
    auto sent = subject->OnNext(0);
    // Two of the steps last one frame each, "1" and "1 late"; the others end in the frame they
    // start in.
    Frames(3);
    EXPECT_EQ(log, (Log{"1 start", "1 end", "0 late start", "0 late end", "1 late start", "1 late end",
                        "3 start", "3 end", "5 start", "5 end"}));
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
    // Nothing is left over for the next delivery.
    log.clear();
    EXPECT_TRUE(subject->OnNext(1).IsCompletedSuccessfully());
    EXPECT_TRUE(log.empty());
}

TEST_F(AwaitableSubjectTest, RefusalsKeepTheDeliveryUnderWay) {
    BlockOn(0, 1);
    RecordAfter();
    auto first = subject->OnNext(1);

    // A refused OnNext doesn't throw at the caller; the error arrives in the returned task.
    auto second = subject->OnNext(2);
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_EQ(FailureOf(second), "Cannot execute Invoke while it is already executing");

    // Buffer hands back no task here, so its refusal shows up as a logged exception.
    subject->Buffer(3);
    EXPECT_TRUE(captured->Contains(sys::LogLevel::Exception,
                                   "InvalidOperationException: Cannot buffer while executing"));

    // A delivery started by OnNext is not a batch, so the buffer counts as empty even though the
    // subject is executing.
    auto flush = subject->FlushBuffer();
    EXPECT_EQ(FailureOf(flush), "Cannot flush buffer while it is empty");

    // The first delivery ends as if nothing had happened, and the refused values 2 and 3 appear
    // nowhere in the log.
    Frame();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"0:1 start", "0:1 end", "after 1 idle"}));

    // Outside a delivery Block throws directly at its caller.
    try {
        subject->Block([] { return tasks::Task<>(); }, 0);
        FAIL() << "blocked outside a delivery";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot block while not executing");
    }
}

TEST_F(AwaitableSubjectTest, ABatchIsFlushedAtItsTimingOnceItsWorkIsDone) {
    struct Case {
        const char* name;
        // A negative number means Block isn't called at all, which differs from 0: that would
        // still register work, only work that takes no frame.
        int blockingFrames; // blocking work per value
        // Frames to run after the one that buffers the values before the after-subscribers are
        // due.
        int framesUntilAfter;
    };
    const std::vector<Case> cases = {{"no blocking work", -1, 0}, {"one frame of work per value", 1, 1}};
    for (const auto& c : cases) {
        // Each case gets its own loop, made current so that the batch runs on it. The fixture's
        // loop is made current again at the end of the case, before this one goes out of scope.
        tasks::PlayerLoop caseLoop;
        tasks::PlayerLoop::SetCurrent(&caseLoop);
        auto batch = sys::MakeRef<AwaitableSubject<int>>();
        Log seen;
        std::vector<std::int32_t> afterFrames;
        std::vector<tasks::PlayerLoopTiming> afterTimings;
        batch->Subscribe([&](const int& v) {
            seen.push_back("got " + std::to_string(v));
            if (c.blockingFrames >= 0) {
                batch->Block(
                    [&seen, v, frames = c.blockingFrames] {
                        return LoggedStep(&seen, std::to_string(v), frames);
                    },
                    0);
            }
        });
        batch->SubscribeAfter([&](const int& v) {
            seen.push_back("after " + std::to_string(v));
            afterFrames.push_back(caseLoop.Time().FrameCount());
            afterTimings.push_back(caseLoop.CurrentTiming());
        });
        bool buffered = false;
        auto token = caseLoop.AddCallback(tasks::PlayerLoopTiming::Update, [&] {
            // The callback runs on every frame, but the values may be buffered only once, or the
            // second frame would start another batch.
            if (!std::exchange(buffered, true)) {
                for (int v : {1, 2, 3}) {
                    batch->Buffer(v, tasks::PlayerLoopTiming::PostLateUpdate);
                    // Subscribers hear a value within the Buffer call; only the after-subscribers
                    // wait for the flush.
                    EXPECT_EQ(seen.back(), "got " + std::to_string(v));
                }
            }
        });
        caseLoop.RunFrame(1.0 / 60);
        std::int32_t bufferedFrame = caseLoop.Time().FrameCount();
        for (int i = 0; i < c.framesUntilAfter; ++i) {
            caseLoop.RunFrame(1.0 / 60);
        }
        ASSERT_EQ(afterFrames.size(), 3u) << c.name;
        // With one frame of work, values buffered in the Update of frame N can't be finished by
        // its PostLateUpdate, so the after-subscribers run in frame N + 1. Without work they run
        // in frame N.
        EXPECT_EQ(afterFrames[0], bufferedFrame + c.framesUntilAfter) << c.name;
        EXPECT_EQ(seen[seen.size() - 3], "after 1") << c.name;
        EXPECT_EQ(seen[seen.size() - 2], "after 2") << c.name;
        EXPECT_EQ(seen[seen.size() - 1], "after 3") << c.name;
        if (c.framesUntilAfter == 0) {
            // The exact timing is checked only where no work has to be awaited beyond the flush
            // point.
            EXPECT_EQ(afterTimings[0], tasks::PlayerLoopTiming::PostLateUpdate) << c.name;
        }
        EXPECT_FALSE(batch->IsExecuting()->Value()) << c.name;
        token.Dispose();
        tasks::PlayerLoop::SetCurrent(&loop);
    }
}

TEST_F(AwaitableSubjectTest, AFlushByHandDeliversTheBatchInOrder) {
    BlockOn(0, 1);
    RecordAfter();
    subject->Buffer(4);
    subject->Buffer(5);
    // A buffered value already marks the subject as executing, before any flush.
    EXPECT_TRUE(subject->IsExecuting()->Value());
    auto flushed = subject->FlushBuffer();
    EXPECT_FALSE(flushed.IsCompleted());
    // One frame is enough for both values, because their work shares order 0 and runs side by
    // side. The after-subscribers still hear them in the order they were buffered.
    Frame();
    EXPECT_TRUE(flushed.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"0:4 start", "0:5 start", "0:4 end", "0:5 end", "after 4 idle", "after 5 idle"}));
}

TEST_F(AwaitableSubjectTest, SubscribeBlockingRunsTheHandlerAsBlockingWork) {
    auto handle = SubscribeBlocking(
        subject, [this](const int& v) { return LoggedStep(&log, "handler " + std::to_string(v), 1); }, 0);
    RecordAfter();
    auto sent = subject->OnNext(8);
    EXPECT_EQ(log, (Log{"handler 8 start"}));
    EXPECT_FALSE(sent.IsCompleted());
    Frame();
    EXPECT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"handler 8 start", "handler 8 end", "after 8 idle"}));

    // Disposing the handle removes only the handler. The next delivery has no blocking work and
    // completes at once, and the after-subscriber still hears it.
    handle->Dispose();
    log.clear();
    EXPECT_TRUE(subject->OnNext(9).IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"after 9 idle"}));
}

TEST_F(AwaitableSubjectTest, AThrowingSubscriberFailsTheDeliveryAndLeavesTheSubjectIdle) {
    BlockOn(0, 0); // registers before the failing subscriber runs
    // The exchange makes only the first delivery fail; the second shows that the subject can still
    // be used.
    bool fail = true;
    subject->Subscribe([&](const int&) {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("subscriber failed");
        }
    });
    RecordAfter();
    // The work registered before the throw is dropped without being started, and the
    // after-subscribers are skipped, so the log stays empty.
    auto failed = subject->OnNext(1);
    EXPECT_EQ(FailureOf(failed), "subscriber failed");
    EXPECT_FALSE(subject->IsExecuting()->Value());
    EXPECT_TRUE(log.empty());

    auto next = subject->OnNext(2);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"0:2 start", "0:2 end", "after 2 idle"}));
}

TEST_F(AwaitableSubjectTest, FailingBlockingWorkDropsTheRestAndLeavesTheSubjectIdle) {
    bool fail = true;
    subject->Subscribe([&](const int&) {
        // Shares order 0 with the failing work but lasts three frames, so it is still running when
        // the failure comes after one.
        subject->Block([this] { return LoggedStep(&log, "slow", 3); }, 0);
        if (std::exchange(fail, false)) {
            subject->Block([] { return testsupport::FailAfterFrames(1, "blocking work failed"); }, 0);
        }
        subject->Block([this] { return LoggedStep(&log, "later order", 0); }, 1);
    });
    auto failed = subject->OnNext(1);
    Frame();
    // The failure ends the delivery without waiting for the slow work, and order 1 is never
    // started.
    EXPECT_EQ(FailureOf(failed), "blocking work failed");
    EXPECT_FALSE(subject->IsExecuting()->Value());
    EXPECT_EQ(log, (Log{"slow start"}));

    log.clear();
    auto next = subject->OnNext(2);
    // The first slow work has two frames left and the second has three, so both end within these
    // three frames. Order 1 of the second delivery starts only after its own slow work, the later
    // of the two.
    Frames(3);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    // The first delivery's slow work ends on its own; the second runs all of its own.
    EXPECT_EQ(log, (Log{"slow start", "slow end", "slow end", "later order start", "later order end"}));
}

TEST_F(AwaitableSubjectTest, AThrowingAfterSubscriberDuringAFlushEmptiesTheBatch) {
    bool fail = true;
    // Registered ahead of the recording subscriber, so it throws on value 1 in the middle of the
    // flush.
    subject->SubscribeAfter([&](const int&) {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("after-subscriber failed");
        }
    });
    RecordAfter();
    subject->Buffer(1);
    subject->Buffer(2);
    EXPECT_EQ(FailureOf(subject->FlushBuffer()), "after-subscriber failed");
    EXPECT_FALSE(subject->IsExecuting()->Value());

    log.clear();
    // Had 1 or 2 stayed in the batch, the next flush would deliver them again ahead of 3.
    subject->Buffer(3);
    EXPECT_TRUE(subject->FlushBuffer().IsCompletedSuccessfully());
    EXPECT_EQ(log, (Log{"after 3 idle"}));
}

TEST_F(AwaitableSubjectTest, AThrowingSubscriberInsideBufferIsLoggedAndItsValueKept) {
    bool fail = true;
    subject->Subscribe([&](const int&) {
        if (std::exchange(fail, false)) {
            throw std::runtime_error("subscriber failed");
        }
    });
    RecordAfter();
    // The exception doesn't reach the caller of Buffer. Value 1 stays in the batch, and one flush
    // in the next frame brings both values to the after-subscribers.
    subject->Buffer(1, tasks::PlayerLoopTiming::PostLateUpdate);
    EXPECT_EQ(captured->Count(sys::LogLevel::Exception), 1u);
    subject->Buffer(2, tasks::PlayerLoopTiming::PostLateUpdate);
    Frame();
    EXPECT_EQ(log, (Log{"after 1 idle", "after 2 idle"}));
}

TEST_F(AwaitableSubjectTest, ASubscriberThatBuffersAgainKeepsTheBatchFlushed) {
    // Buffering from inside a subscriber is allowed while a batch is being collected, unlike
    // during an OnNext delivery, where it is refused. The check for 1 keeps the value 10 from
    // buffering itself again.
    subject->Subscribe([this](const int& v) {
        if (v == 1) {
            subject->Buffer(10, tasks::PlayerLoopTiming::PostLateUpdate);
        }
    });
    RecordAfter();
    subject->Buffer(1, tasks::PlayerLoopTiming::PostLateUpdate);
    Frame();
    EXPECT_EQ(log, (Log{"after 1 idle", "after 10 idle"}));
    EXPECT_FALSE(subject->IsExecuting()->Value());
}

TEST_F(AwaitableSubjectTest, ASwitchFollowsTheLatestSource) {
    auto sources = sys::MakeRef<rx::Subject<sys::Ref<IAsyncObservable<int>>>>();
    auto followed = Switch<int>(sources);
    try {
        followed->Block([] { return tasks::Task<>(); }, 0);
        FAIL() << "blocked with no source";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot block while not executing");
    }

    Log seen;
    // These subscriptions are made before there is a source to follow; the switch has to carry
    // them to each source it takes up.
    SubscribeBlocking(
        followed, [&seen](const int& v) { return LoggedStep(&seen, std::to_string(v), 1); }, 0);
    followed->SubscribeAfter([&seen](const int& v) { seen.push_back("after " + std::to_string(v)); });
    std::vector<bool> flags;
    followed->IsExecuting()->Subscribe([&flags](const bool& f) { flags.push_back(f); });

    auto a = sys::MakeRef<AwaitableSubject<int>>();
    auto b = sys::MakeRef<AwaitableSubject<int>>();
    // Keeps the steps of B's own work out of the log that records what comes through the switch.
    Log scratch;
    b->Subscribe(
        [&b, &scratch](const int&) { b->Block([&scratch] { return LoggedStep(&scratch, "b", 1); }, 0); });
    sources->OnNext(a);
    auto fromA = a->OnNext(1);
    EXPECT_FALSE(fromA.IsCompleted()); // held up through the switch
    Frame();
    EXPECT_TRUE(fromA.IsCompletedSuccessfully());
    EXPECT_EQ(seen, (Log{"1 start", "1 end", "after 1"}));

    // B delivers 2 to its subscribers before the switch listens, so the blocking handler misses
    // it. The after-subscribers run a frame later, when the switch is already attached, and so
    // they do hear it.
    auto fromB = b->OnNext(2); // B is busy before it is followed
    seen.clear();
    flags.clear();
    sources->OnNext(b);
    // Following a busy source turns the flag on at once, without waiting for a new delivery.
    EXPECT_EQ(flags, (std::vector<bool>{true}));
    // A is no longer followed: nothing holds its delivery up, and nothing from it reaches the
    // switch's subscribers.
    EXPECT_TRUE(a->OnNext(3).IsCompletedSuccessfully());
    EXPECT_TRUE(seen.empty());
    Frame();
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen, (Log{"after 2"}));

    bool completed = false;
    followed->Subscribe([](const int&) {}, nullptr, [&completed] { completed = true; });
    sources->OnCompleted();
    EXPECT_TRUE(completed);
    // The followed source stays attached after the sources complete.
    seen.clear();
    auto last = b->OnNext(4);
    Frame();
    EXPECT_TRUE(last.IsCompletedSuccessfully());
    // Its subscribers were completed with the sources: only the after-subscribers hear of it.
    EXPECT_EQ(seen, (Log{"after 4"}));
}

TEST_F(AwaitableSubjectTest, ASwitchDisposedOrFailedLetsGoOfItsSource) {
    struct Case {
        const char* name;
        bool fail;
    };
    for (const auto& c : {Case{"disposed", false}, Case{"failed", true}}) {
        auto sources = sys::MakeRef<rx::Subject<sys::Ref<IAsyncObservable<int>>>>();
        auto followed = sys::MakeRef<SwitchAwaitableSubject<int>>(sources);
        Log seen;
        bool ended = false;
        // Either way of ending sets the flag, since this test only asks that the subscribers are
        // told.
        followed->Subscribe([&seen](const int& v) { seen.push_back(std::to_string(v)); },
                            [&ended](std::exception_ptr) { ended = true; }, [&ended] { ended = true; });
        auto a = sys::MakeRef<AwaitableSubject<int>>();
        sources->OnNext(a);
        if (c.fail) {
            sources->OnError(std::make_exception_ptr(std::runtime_error("sources failed")));
        } else {
            followed->Dispose();
        }
        EXPECT_TRUE(ended) << c.name;
        EXPECT_FALSE(sources->HasObservers()) << c.name;
        // A was the followed source until then; its value must no longer come through once the
        // switch has ended.
        a->OnNext(1);
        EXPECT_TRUE(seen.empty()) << c.name;
    }
}

} // namespace
