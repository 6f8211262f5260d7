/*
 * Checks how tasks complete, resume their awaiters, fail and get cancelled, alone and combined.
 * Most tests use a completion source as a gate: a coroutine suspends on its task, the test
 * completes the source, and the awaiters have run by the time that call returns. Weak pointers
 * show what is still kept alive after handles are dropped. Only the tests that wait for frames
 * need the fixture's loop to run; the rest finish without a frame.
 */
#include "support/TestSupport.h"
#include "tasks/Tasks.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace tasks;

namespace {

using Trace = std::vector<std::string>;

Task<int> Immediate(int value) {
    co_return value;
}

// The source task is a by-value parameter, so the coroutine's own frame keeps a handle to it while
// it waits. The name reaches the trace only if the await succeeds, so a missing name means the
// body stopped there.
Task<int> AddAfterAwait(Task<int> source, int add, Trace* trace, std::string name) {
    int value = co_await source;
    trace->push_back(name);
    co_return value + add;
}

Task<> Throwing() {
    throw sys::InvalidOperationException("boom");
    // Never reached, but its presence makes this a coroutine. Without it the exception would go
    // straight to the caller and not into the task.
    co_return;
}

Task<> AwaitThenThrow(Task<> gate) {
    co_await gate;
    throw sys::InvalidOperationException("late boom");
}

// The pointer is copied into the coroutine's frame, so the integer lives at least as long as the
// frame does.
Task<> YieldThenSet(std::shared_ptr<int> counter) {
    co_await Yield();
    co_await Yield(PlayerLoopTiming::LateUpdate);
    ++*counter;
}

Task<> AwaitAndTrace(Task<> awaited, Trace* trace, std::string name) {
    co_await awaited;
    trace->push_back(name);
}

Task<> AwaitPrevious(Task<> previous) {
    co_await previous;
}

Task<int64_t> SumOfCompleted(int count) {
    // Needs 64 bits, since the sum for a million tasks is 499999500000.
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        // Both awaits meet tasks that are already finished, so the loop must go on without
        // suspending and without nesting.
        sum += co_await Immediate(i);
        co_await Task<>::CompletedTask();
    }
    co_return sum;
}

class TaskTest : public ::testing::Test {
protected:
    // Gives Yield, NextFrame and the like a loop to wait on.
    PlayerLoop loop;
    Trace trace;
};

} // namespace

TEST_F(TaskTest, ACoroutineWithoutSuspensionCompletesDuringTheCall) {
    auto task = Immediate(4);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 4);
    // Its awaiter does not suspend either.
    auto chained = AddAfterAwait(task, 1, &trace, "chained");
    EXPECT_EQ(chained.Result(), 5);
}

TEST_F(TaskTest, SeveralAwaitersOfAStoredTaskResumeInlineInAwaitOrder) {
    TaskCompletionSource<int> source;
    auto stored = source.Task();
    auto first = AddAfterAwait(stored, 1, &trace, "first");
    auto second = AddAfterAwait(stored, 2, &trace, "second");
    EXPECT_FALSE(first.IsCompleted());
    // Both awaiters run inside this call, before it returns, in the order in which they began to
    // wait.
    source.SetResult(10);
    EXPECT_EQ(trace, (Trace{"first", "second"}));
    EXPECT_EQ(first.Result(), 11);
    EXPECT_EQ(second.Result(), 12);
    // Awaiting it again later gives the same result at once.
    EXPECT_EQ(AddAfterAwait(stored, 3, &trace, "third").Result(), 13);
}

// Deep chains must not grow the stack by a level per task: each case would overflow it otherwise.
TEST_F(TaskTest, AMillionCompletedTasksAwaitedInALoopFinish) {
    constexpr int count = 1000000;
    auto sum = SumOfCompleted(count);
    ASSERT_TRUE(sum.IsCompletedSuccessfully());
    // Widened before the multiplication, whose product does not fit in 32 bits.
    EXPECT_EQ(sum.Result(), int64_t{count} * (count - 1) / 2);
}

TEST_F(TaskTest, AMillionTasksEachAwaitingThePreviousFinishWhenTheFirstDoes) {
    TaskCompletionSource<> source;
    Task<> last = source.Task();
    for (int i = 0; i < 1000000; ++i) {
        // Each coroutine holds a handle to the one before it, so the variable can be overwritten
        // while the whole chain stays alive.
        last = AwaitPrevious(last);
    }
    EXPECT_FALSE(last.IsCompleted());
    // Completes the entire chain in one call, a million resumptions one after another.
    source.TrySetResult();
    EXPECT_TRUE(last.IsCompletedSuccessfully());
}

TEST_F(TaskTest, AwaitersOfAnEndingCoroutineResumeInInlineOrder) {
    // The first awaiter's own awaiter runs before the second awaiter, as nested calls would have it.
    TaskCompletionSource<> source;
    // These start in the order middle, first, second, after first, and each one suspends at once
    // because the source is still open.
    auto middle = AwaitAndTrace(source.Task(), &trace, "middle");
    auto first = AwaitAndTrace(middle, &trace, "first");
    auto second = AwaitAndTrace(middle, &trace, "second");
    auto afterFirst = AwaitAndTrace(first, &trace, "after first");
    source.TrySetResult();
    trace.push_back("set returned");
    // "after first" comes ahead of "second" although it started later: what waits on a finished
    // task runs before its siblings. The last entry shows that nothing is put off until after the
    // completing call.
    EXPECT_EQ(trace, (Trace{"middle", "first", "after first", "second", "set returned"}));
}

TEST_F(TaskTest, ARunningTaskWhoseHandlesAreDroppedStillFinishes) {
    auto counter = std::make_shared<int>(0);
    // The returned task is dropped at once, so the coroutine has to live on without a handle.
    YieldThenSet(counter);
    std::weak_ptr<int> watch = counter;
    // Leaves the coroutine's copy as the sole owner, so the weak pointer now tells whether the
    // frame still exists.
    counter.reset();
    EXPECT_FALSE(watch.expired());
    // One frame is enough, as LateUpdate comes after the point of the first yield in the same
    // frame.
    loop.RunFrame(0.1);
    // The frame (and the parameter it held) is gone once it has finished.
    EXPECT_TRUE(watch.expired());
}

TEST_F(TaskTest, FailuresAreCapturedAndRethrownToAwaiters) {
    auto failed = Throwing();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), sys::InvalidOperationException);
    auto canceled = Task<int>::FromCanceled();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(canceled.Result(), sys::OperationCanceledException);
    // The failure passes through the await into the outer task with its type unchanged, and
    // "never" must not reach the trace.
    auto awaiting = AddAfterAwait(Task<int>::FromException(sys::FormatException("bad")), 0, &trace, "never");
    EXPECT_TRUE(awaiting.IsFaulted());
    EXPECT_THROW(awaiting.Result(), sys::FormatException);
    // A coroutine ending with a cancellation is canceled, not faulted.
    auto passedOn = AddAfterAwait(Task<int>::FromCanceled(), 0, &trace, "never");
    EXPECT_TRUE(passedOn.IsCanceled());
    EXPECT_TRUE(trace.empty());
}

TEST_F(TaskTest, TheResultOfAPendingTaskIsNotReady) {
    TaskCompletionSource<int> source;
    // Asking a pending task for its result throws at once and does not wait.
    EXPECT_THROW(source.Task().Result(), sys::InvalidOperationException);
    // A task made without a source counts as finished and gives the default value of its type.
    EXPECT_TRUE(Task<>().IsCompletedSuccessfully());
    EXPECT_EQ(Task<int>().Result(), 0);
}

TEST_F(TaskTest, ForgetLogsFailuresButNotCancellations) {
    testsupport::LogCapture log;
    Throwing().Forget();
    TaskCompletionSource<> gate;
    auto later = AwaitThenThrow(gate.Task());
    later.Forget();
    // Forgetting the same task twice must still log its failure once.
    later.Forget();
    // Only "boom" so far, because the second task is still waiting at the gate.
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    // Lets the forgotten task run on and fail, which adds the second message.
    gate.SetResult();
    // Neither this cancelled task nor the coroutine that passes a cancellation on adds a message.
    Task<>::FromCanceled().Forget();
    AddAfterAwait(Task<int>::FromCanceled(), 0, &trace, "x").Forget();
    EXPECT_EQ(log->Messages(sys::LogLevel::Exception),
              (std::vector<std::string>{"InvalidOperationException: boom",
                                        "InvalidOperationException: late boom"}));
}

TEST_F(TaskTest, TheFirstCompletionOfACompletionSourceWins) {
    TaskCompletionSource<std::string> source;
    // The first completion stays. Later Try calls return false, and the plain Set calls throw
    // because they have no other way to report it.
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetResult("second"));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(sys::FormatException()));
    EXPECT_THROW(source.SetResult("third"), sys::InvalidOperationException);
    EXPECT_THROW(source.SetCanceled(), sys::InvalidOperationException);
    EXPECT_EQ(source.Task().Result(), "first");

    TaskCompletionSource<> canceled;
    canceled.SetCanceled();
    EXPECT_FALSE(canceled.TrySetResult());
    EXPECT_TRUE(canceled.Task().IsCanceled());
}

TEST_F(TaskTest, WhenAllOfNothingIsDoneAtOnce) {
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    auto values = WhenAll(std::vector<Task<int>>{});
    ASSERT_TRUE(values.IsCompletedSuccessfully());
    EXPECT_TRUE(values.Result().empty());
}

TEST_F(TaskTest, WhenAllGivesResultsInListOrder) {
    TaskCompletionSource<int> a, b;
    // The middle task is already finished, and the last one finishes before the first. Results
    // still follow the positions in the list, 1, 2, 3.
    auto all = WhenAll(std::vector{a.Task(), Immediate(2), b.Task()});
    b.SetResult(3);
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskTest, WhenAllFailsWithTheFirstFailure) {
    TaskCompletionSource<int> pending, failing, late;
    auto all = WhenAll(std::vector{pending.Task(), failing.Task(), late.Task()});
    failing.SetException(sys::FormatException("first"));
    // The combined task fails at once without waiting for the pending one.
    ASSERT_TRUE(all.IsFaulted());
    // Comes too late to replace the first failure.
    late.SetException(sys::InvalidOperationException("second"));
    EXPECT_THROW(all.Result(), sys::FormatException);
    EXPECT_FALSE(pending.Task().IsCompleted());

    TaskCompletionSource<> open, canceled;
    auto voids = WhenAll({open.Task(), canceled.Task()});
    // A cancellation ends the combined task early too, and leaves it cancelled, not faulted.
    canceled.SetCanceled();
    EXPECT_TRUE(voids.IsCanceled());
}

TEST_F(TaskTest, WhenAllOfVoidTasksWaitsForTheLast) {
    TaskCompletionSource<> a, b;
    // A task with a value can stand in a list of plain ones after conversion, which drops the
    // value.
    auto all = WhenAll({a.Task(), Task<>::CompletedTask(), Task<>(Immediate(1)), b.Task()});
    a.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAnyGivesTheFirstToFinish) {
    TaskCompletionSource<> a, b;
    auto any = WhenAny({a.Task(), b.Task()});
    b.SetResult();
    a.SetResult();
    // The result is the position in the list, so 1 is the second task. The first one finishing
    // later changes nothing.
    EXPECT_EQ(any.Result(), 1);

    TaskCompletionSource<std::string> x, y;
    auto typed = WhenAny(std::vector{x.Task(), y.Task()});
    EXPECT_FALSE(typed.IsCompleted());
    x.SetResult("x");
    y.SetResult("y");
    EXPECT_EQ(typed.Result().index, 0);
    EXPECT_EQ(typed.Result().result, "x");

    TaskCompletionSource<> open;
    // The first task to end decides the outcome even when it ends by failing. Here that is the
    // second one, which has already failed.
    EXPECT_THROW(WhenAny({open.Task(), Throwing()}).GetResult(), sys::InvalidOperationException);
    // With no tasks nothing could ever finish, so the call itself throws and gives no task back.
    EXPECT_THROW(WhenAny(std::vector<Task<>>{}), sys::ArgumentException);
}

// A task that never ends must be freed with its last handle, whatever combined task waits for it.
TEST_F(TaskTest, CombinedTasksKeepNoNeverEndingTaskAlive) {
    // Weak, so that the test can watch the task states without keeping them alive.
    std::weak_ptr<detail::TaskStateBase> plain;
    std::weak_ptr<detail::TaskState<int>> valued;
    {
        TaskCompletionSource<> never;
        TaskCompletionSource<int> neverValued;
        plain = never.Task().State();
        valued = neverValued.Task().State();
        // Each combined task includes one that never ends, so all four are still pending when the
        // block closes. If a waiting combination held its inputs, or formed a ring with them, the
        // pointers would not expire.
        auto all = WhenAll({never.Task(), Task<>::CompletedTask()});
        auto any = WhenAny({never.Task()});
        auto values = WhenAll(std::vector{neverValued.Task(), Immediate(1)});
        auto anyValue = WhenAny(std::vector{neverValued.Task()});
        EXPECT_FALSE(all.IsCompleted() || any.IsCompleted() || values.IsCompleted() ||
                     anyValue.IsCompleted());
    }
    EXPECT_TRUE(plain.expired());
    EXPECT_TRUE(valued.expired());
}

TEST_F(TaskTest, LinkedSourcesFollowAnyOfTheirTokens) {
    CancellationTokenSource a, b;
    // A token that can never be cancelled is accepted among the others and has no effect.
    auto linked =
        CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token(), CancellationToken::None());
    int calls = 0;
    auto registration = linked->Token().Register([&] { ++calls; });
    // Adds 100 so that a callback which runs after being removed would show plainly in the count.
    auto dropped = linked->Token().Register([&] { calls += 100; });
    dropped.Dispose();
    b.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_EQ(calls, 1);

    auto unlinked = CancellationTokenSource::CreateLinkedTokenSource({a.Token()});
    // Cuts the link before the parent is cancelled, so the cancellation must not arrive.
    // Afterwards the state can still be read, but taking the token or cancelling throws.
    unlinked->Dispose();
    a.Cancel();
    EXPECT_FALSE(unlinked->IsCancellationRequested());
    EXPECT_THROW(unlinked->Token(), sys::ObjectDisposedException);
    EXPECT_THROW(unlinked->Cancel(), sys::ObjectDisposedException);
    // Registering on a cancelled token runs the callback at once.
    a.Token().Register([&] { calls += 10; });
    // One from the linked callback and ten from the one that ran at once.
    EXPECT_EQ(calls, 11);
    EXPECT_THROW(a.Token().ThrowIfCancellationRequested(), sys::OperationCanceledException);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

namespace {

// A stream that keeps its observers and counts their unsubscriptions.
class TestStream final : public rx::IObservable<int> {
public:
    // Refers to stream and observer by plain pointer, so it keeps neither alive.
    class Subscription final : public rx::IDisposable {
    public:
        Subscription(TestStream* stream, rx::IObserver<int>* observer)
            : stream_(stream), observer_(observer) {}
        void Dispose() override {
            // Cleared on the first call, so disposing again neither erases nor counts a second
            // time.
            if (stream_) {
                std::erase_if(stream_->observers_, [this](const auto& o) { return o.get() == observer_; });
                ++stream_->disposed;
                stream_ = nullptr;
            }
        }

    private:
        TestStream* stream_;
        rx::IObserver<int>* observer_;
    };

    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<int>> observer) override {
        observers_.push_back(observer);
        // The observer gets this value before the caller holds the subscription, so it has no
        // handle yet with which to unsubscribe.
        if (replay) {
            observer->OnNext(*replay);
        }
        return sys::MakeRef<Subscription>(this, observer.get());
    }
    void Emit(int value) {
        // An observer may unsubscribe while it handles the value, which erases from the list.
        // Looping over a copy keeps the iteration valid and the observers alive until it ends.
        auto snapshot = observers_;
        for (auto& o : snapshot) {
            o->OnNext(value);
        }
    }
    void Complete() {
        auto snapshot = observers_;
        for (auto& o : snapshot) {
            o->OnCompleted();
        }
    }
    std::size_t Count() const { return observers_.size(); }

    // When set, each new observer receives this value during its subscription.
    std::optional<int> replay;
    // Counts the subscriptions that were really ended, not the calls to Dispose.
    int disposed = 0;

private:
    std::vector<sys::Ref<rx::IObserver<int>>> observers_;
};

} // namespace

TEST_F(TaskTest, ToTaskTakesTheNextPassingValueAndUnsubscribes) {
    auto stream = sys::MakeRef<TestStream>();
    auto even = ToTask(stream, [](const int& v) { return v % 2 == 0; });
    stream->Emit(3);
    EXPECT_FALSE(even.IsCompleted());
    // The 3 was turned away by the filter and left the wait open. The 4 passes, ends the task and
    // removes the observer within this call.
    stream->Emit(4);
    EXPECT_EQ(even.Result(), 4);
    EXPECT_EQ(stream->Count(), 0u);
    EXPECT_EQ(stream->disposed, 1);

    // A value delivered during the subscription counts, and the late handle is disposed.
    stream->replay = 8;
    EXPECT_EQ(ToTask(stream).Result(), 8);
    EXPECT_EQ(stream->Count(), 0u);
    stream->replay.reset();

    auto none = ToTask(stream);
    // A stream that ends without giving a value fails the task, as there is no result to return.
    stream->Complete();
    EXPECT_THROW(none.Result(), sys::InvalidOperationException);
}

TEST_F(TaskTest, ToTaskEndsAtOnceWhenCancelled) {
    auto stream = sys::MakeRef<TestStream>();
    CancellationTokenSource source;
    auto next = ToTask(stream, source.Token());
    EXPECT_EQ(stream->Count(), 1u);
    // Ends the task and removes the observer at once, with no frame in between.
    source.Cancel();
    EXPECT_TRUE(next.IsCanceled());
    EXPECT_EQ(stream->Count(), 0u);
    // With the token already cancelled, no observer may be left on the stream.
    EXPECT_TRUE(ToTask(stream, source.Token()).IsCanceled());
    EXPECT_EQ(stream->Count(), 0u);
}

namespace {
// Keeps a weak hold of each observer it is given, then refuses it.
class RefusingStream final : public rx::IObservable<int> {
public:
    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<int>> observer) override {
        seen = observer;
        throw sys::InvalidOperationException("refused");
    }
    // Weak, because an owning reference would itself keep the observer alive and spoil the check
    // that nothing else does.
    std::weak_ptr<rx::IObserver<int>> seen;
};
} // namespace

TEST_F(TaskTest, ToTaskOnAStreamThatRefusesToSubscribeThrowsAndKeepsNothing) {
    auto stream = sys::MakeRef<RefusingStream>();
    CancellationTokenSource source;
    // The error comes straight out of the call, not through a returned task.
    EXPECT_THROW(ToTask(stream, source.Token()), sys::InvalidOperationException);
    // Neither the token nor the stream may still hold the observer after the failed call.
    EXPECT_TRUE(stream->seen.expired());
    source.Cancel(); // the token no longer reaches the observer
}

TEST_F(TaskTest, ToTaskOnAStreamDroppedWithoutAValueKeepsNothingAlive) {
    auto stream = sys::MakeRef<TestStream>();
    auto marker = std::make_shared<int>(0);
    const std::weak_ptr<int> waiting = marker;
    // The filter owns a copy of the marker, so the marker lives exactly as long as some copy of
    // the filter does.
    auto next = ToTask(stream, [marker](const int&) { return true; });
    marker.reset();
    EXPECT_FALSE(waiting.expired()) << "the stream holds the wait";
    // Dropping the stream frees its observer and the filter with it. The task handle is still
    // there, but it does not own them, and it stays pending.
    stream.reset();
    EXPECT_TRUE(waiting.expired());
    EXPECT_FALSE(next.IsCompleted());
}

namespace {
Task<> AfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
}
Task<int> ValueAfterFrames(int frames, int value) {
    // The inner task is a temporary held by this await alone until it finishes.
    co_await AfterFrames(frames);
    co_return value;
}
} // namespace

// A combined task must complete even when nothing else holds the coroutines it waits for.
TEST_F(TaskTest, WhenAllAndWhenAnyOfCoroutinesHeldByNothingElseComplete) {
    // The lists are temporaries, so after each statement the test has no handle to the single
    // coroutines, only to the combined task.
    auto all = WhenAll(std::vector<Task<>>{AfterFrames(1), AfterFrames(2)});
    auto values = WhenAll(std::vector<Task<int>>{ValueAfterFrames(2, 1), ValueAfterFrames(1, 2)});
    auto any = WhenAny(std::vector<Task<>>{AfterFrames(2), AfterFrames(1)});
    // The longest coroutine waits two frames, so the third is to spare.
    for (int i = 0; i < 3; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    ASSERT_TRUE(values.IsCompletedSuccessfully());
    // The second value was ready a frame earlier, yet the results keep the order of the list.
    EXPECT_EQ(values.Result(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // The second coroutine waits one frame and the first waits two, so position 1 wins.
    EXPECT_EQ(any.Result(), 1);
}
