/*
 * Checks the stream operators by sending values through a subject or a property and comparing what
 * a recorder heard: values, completions and errors. The order of steps matters, because a subject
 * passes values to those already subscribed, while a property also hands its current value to each
 * new subscriber. Several tests look beyond the values at when an operator lets go of its source
 * and when a stream built from several others completes. The last test covers the frame streams,
 * which are driven by static publish calls.
 */
#include "Recorder.h"
#include "rx/FrameStreams.h"
#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using rxtest::MakeRecorder;
using IntStream = sys::Ref<rx::IObservable<int>>;
using IntSubject = sys::Ref<rx::Subject<int>>;

// Each int-to-int operator on the same input: what it passes on and whether it completes.
TEST(Operators, MainCaseOfEachIntOperator) {
    struct Case {
        const char* name;
        std::function<IntStream(const IntSubject&)> make;
        std::vector<int> heard;
        // True when the operator completes by itself, before the source does.
        bool completesEarly;
    };
    const std::vector<int> input{1, 1, 2, 3, 4};
    // Filled by the side effect of the Do row and compared once after the loop.
    std::vector<int> done;
    // DistinctUntilChanged compares neighbours, so it drops just the second 1. Scan does not pass
    // on its seed: 0 + 1 gives 1, then 2, 4, 7 and 11. In the Merge row the final 4 passes both
    // branches, being above 3 and the fifth value, and is heard twice.
    const Case cases[] = {
        {"Select",
         [](auto& s) { return rx::Select(s, [](int v) { return v * 10; }); },
         {10, 10, 20, 30, 40},
         false},
        {"Where", [](auto& s) { return rx::Where(s, [](int v) { return v % 2 == 0; }); }, {2, 4}, false},
        {"DistinctUntilChanged", [](auto& s) { return rx::DistinctUntilChanged(s); }, {1, 2, 3, 4}, false},
        {"Skip", [](auto& s) { return rx::Skip(s, 2); }, {2, 3, 4}, false},
        {"Take", [](auto& s) { return rx::Take(s, 2); }, {1, 1}, true},
        {"First", [](auto& s) { return rx::First(s); }, {1}, true},
        {"FirstWhere", [](auto& s) { return rx::First(s, [](int v) { return v > 2; }); }, {3}, true},
        {"StartWith", [](auto& s) { return rx::StartWith(s, 100); }, {100, 1, 1, 2, 3, 4}, false},
        {"Do", [&](auto& s) { return rx::Do(s, [&](int v) { done.push_back(v); }); }, {1, 1, 2, 3, 4}, false},
        {"Scan",
         [](auto& s) { return rx::Scan(s, 0, [](int a, int v) { return a + v; }); },
         {1, 2, 4, 7, 11},
         false},
        {"Merge",
         [](auto& s) { return rx::Merge(rx::Where(s, [](int v) { return v > 3; }), rx::Skip(s, 4)); },
         {4, 4},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new subject for each row keeps subscribers of earlier rows out of the HasObservers
        // check.
        auto subject = sys::MakeRef<rx::Subject<int>>();
        auto r = MakeRecorder<int>();
        c.make(subject)->Subscribe(r);
        for (int v : input) {
            subject->OnNext(v);
        }
        EXPECT_EQ(r->values, c.heard);
        EXPECT_EQ(r->completions, c.completesEarly ? 1 : 0);
        if (c.completesEarly) {
            EXPECT_FALSE(subject->HasObservers()); // the operator let go of its source
        }
        // Operators still running pass this completion on, and those that ended early must not
        // complete twice, so the total is 1 in both cases.
        subject->OnCompleted();
        EXPECT_EQ(r->completions, 1);
    }
    EXPECT_EQ(done, input);
}

TEST(Operators, AcceptPropertiesAndDeliverTheirCurrentValue) {
    auto p = sys::MakeRef<rx::ReactiveProperty<int>>(5);
    auto r = MakeRecorder<std::string>();
    rx::Select(p, [](int v) { return std::to_string(v); })->Subscribe(r);
    p->SetValue(6);
    EXPECT_EQ(r->values, (std::vector<std::string>{"5", "6"}));

    // Skip(1) skips the current value; First takes it and lets go at once.
    auto skipped = MakeRecorder<int>();
    rx::Skip(p, 1)->Subscribe(skipped);
    auto first = MakeRecorder<int>();
    // The property delivers 6 during this very call, so First completes before Subscribe has
    // returned.
    rx::First(p)->Subscribe(first);
    p->SetValue(7);
    EXPECT_EQ(skipped->values, std::vector<int>{7});
    EXPECT_EQ(first->values, std::vector<int>{6});
    EXPECT_EQ(first->completions, 1);
}

TEST(Operators, FirstOfAnEmptyStreamFails) {
    auto r = MakeRecorder<int>();
    // The failure arrives through the observer's error callback; Subscribe itself does not throw.
    rx::First(rx::Empty<int>())->Subscribe(r);
    EXPECT_EQ(r->errors, 1);
    EXPECT_EQ(rxtest::MessageOf(r->error), "Sequence contains no elements.");
}

TEST(Operators, ConstantSources) {
    auto ret = MakeRecorder<int>();
    rx::Return(3)->Subscribe(ret);
    auto empty = MakeRecorder<int>();
    rx::Empty<int>()->Subscribe(empty);
    auto never = MakeRecorder<int>();
    // Never sends nothing at all, and disposing its subscription must not count as a completion.
    rx::Never<int>()->Subscribe(never)->Dispose();
    EXPECT_EQ(ret->values, std::vector<int>{3});
    EXPECT_EQ(ret->completions, 1);
    EXPECT_TRUE(empty->values.empty());
    EXPECT_EQ(empty->completions, 1);
    EXPECT_TRUE(never->values.empty());
    EXPECT_EQ(never->completions, 0);
}

TEST(Operators, PairwiseAndAsUnitObservable) {
    auto s = sys::MakeRef<rx::Subject<int>>();
    auto pairs = MakeRecorder<rx::Pair<int>>();
    rx::Pairwise(s)->Subscribe(pairs);
    auto units = MakeRecorder<rx::Unit>();
    rx::AsUnitObservable(s)->Subscribe(units);
    for (int v : {1, 2, 5}) {
        s->OnNext(v);
    }
    // The first value has no partner yet, so three values make two pairs, each value after the
    // first closing one pair and opening the next.
    EXPECT_EQ(pairs->values, (std::vector<rx::Pair<int>>{{1, 2}, {2, 5}}));
    EXPECT_EQ(units->values.size(), 3u);
}

TEST(Operators, CombineLatestPairwiseWaitsForBoth) {
    auto a = sys::MakeRef<rx::Subject<int>>();
    auto b = sys::MakeRef<rx::ReactiveProperty<std::string>>("x");
    auto r = MakeRecorder<std::string>();
    // The property has a value from the start but the subject has none, so nothing is heard until
    // a emits.
    rx::CombineLatest(a, b, [](int n, const std::string& s) { return s + std::to_string(n); })->Subscribe(r);
    EXPECT_TRUE(r->values.empty());
    a->OnNext(1);
    b->SetValue("y");
    a->OnNext(2);
    // Each change is joined with the latest value of the other side: 1 meets x, y meets 1, and 2
    // meets y.
    EXPECT_EQ(r->values, (std::vector<std::string>{"x1", "y1", "y2"}));
    a->OnCompleted();
    EXPECT_EQ(r->completions, 0);
    // Disposing the property completes it. That was the last open source, so the combined stream
    // ends here and not when a did.
    b->Dispose();
    EXPECT_EQ(r->completions, 1);
}

TEST(Operators, CombineLatestOverAList) {
    std::vector<sys::Ref<rx::ReactiveProperty<bool>>> flags{sys::MakeRef<rx::ReactiveProperty<bool>>(true),
                                                            sys::MakeRef<rx::ReactiveProperty<bool>>(false)};
    auto r = MakeRecorder<std::vector<bool>>();
    // Both flags have values already, so a single full list is heard on subscribing, not one for
    // each source.
    rx::CombineLatest(flags)->Subscribe(r);
    flags[1]->SetValue(true);
    EXPECT_EQ(r->values, (std::vector<std::vector<bool>>{{true, false}, {true, true}}));

    auto none = MakeRecorder<std::vector<int>>();
    // With no sources there is nothing to wait for: the stream completes at once and sends no
    // empty list.
    rx::CombineLatest(std::vector<IntStream>{})->Subscribe(none);
    EXPECT_TRUE(none->values.empty());
    EXPECT_EQ(none->completions, 1);
}

TEST(Operators, MergeOverAListCompletesWhenAllHave) {
    std::vector<IntSubject> subjects{sys::MakeRef<rx::Subject<int>>(), sys::MakeRef<rx::Subject<int>>()};
    auto r = MakeRecorder<int>();
    auto handle = rx::Merge(subjects)->Subscribe(r);
    subjects[1]->OnNext(2);
    subjects[0]->OnNext(1);
    subjects[0]->OnCompleted();
    EXPECT_EQ(r->completions, 0);
    subjects[1]->OnNext(3);
    subjects[1]->OnCompleted();
    // Values come in the order they were emitted, not in the order of the list, and the second
    // subject goes on after the first has completed.
    EXPECT_EQ(r->values, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(r->completions, 1);
}

TEST(Operators, SwitchFollowsTheLatestInnerStream) {
    auto first = sys::MakeRef<rx::ReactiveProperty<int>>(1);
    auto second = sys::MakeRef<rx::Subject<int>>();
    // A property whose values are themselves streams. It starts with first, so the 1 is heard on
    // subscribing.
    auto slot = sys::MakeRef<rx::ReactiveProperty<IntStream>>(first);
    auto r = MakeRecorder<int>();
    auto handle = rx::Switch(slot)->Subscribe(r);
    first->SetValue(2);
    // Moving to the next stream drops the subscription to the old one, which is why the 3 set
    // below is never heard.
    slot->SetValue(second);
    EXPECT_FALSE(first->HasObservers());
    first->SetValue(3);
    second->OnNext(10);
    // A null stream stands for none: second is let go, its 11 is lost, and the outer subscription
    // stays.
    slot->SetValue(nullptr);
    second->OnNext(11);
    EXPECT_EQ(r->values, (std::vector<int>{1, 2, 10}));
    handle->Dispose();
    EXPECT_FALSE(slot->HasObservers());
}

TEST(Operators, SwitchCompletesWhenOuterAndInnerHave) {
    auto outer = sys::MakeRef<rx::Subject<IntStream>>();
    auto inner = sys::MakeRef<rx::Subject<int>>();
    auto r = MakeRecorder<int>();
    rx::Switch(outer)->Subscribe(r);
    outer->OnNext(inner);
    // The outer stream can bring no new inner one now, but the current one may still emit, so
    // completion waits for it.
    outer->OnCompleted();
    EXPECT_EQ(r->completions, 0);
    inner->OnCompleted();
    EXPECT_EQ(r->completions, 1);
}

TEST(Operators, FromEventAddsAndRemovesOneHandlerPerSubscription) {
    std::vector<sys::Ref<rx::Handler<int>>> handlers;
    // Removal compares references, so the operator has to pass back the very handler it
    // registered, or erase would find nothing.
    auto stream = rx::FromEvent<int>([&](const auto& h) { handlers.push_back(h); },
                                     [&](const auto& h) { std::erase(handlers, h); });
    std::vector<int> heard;
    auto a = stream->Subscribe([&](int v) { heard.push_back(v); });
    // Negating the value tells the two subscriptions apart: the 5 sent after a is disposed must
    // come out as -5.
    auto b = stream->Subscribe([&](int v) { heard.push_back(-v); });
    ASSERT_EQ(handlers.size(), 2u);
    (*handlers[0])(4);
    a->Dispose();
    ASSERT_EQ(handlers.size(), 1u);
    (*handlers[0])(5);
    EXPECT_EQ(heard, (std::vector<int>{4, -5}));
}

TEST(Operators, SelectorExceptionReachesTheEmitter) {
    auto s = sys::MakeRef<rx::Subject<int>>();
    rx::Select(s, [](int) -> int { throw std::runtime_error("bad"); })->Subscribe([](int) {});
    // An exception from the selector travels back up through OnNext to the caller and is not
    // turned into an error event.
    EXPECT_THROW(s->OnNext(1), std::runtime_error);
}

TEST(FrameStreams, EveryUpdateGivesEachPublishedFrame) {
    std::vector<std::int64_t> frames;
    std::vector<std::int64_t> late;
    auto a = rx::EveryUpdate()->Subscribe([&](std::int64_t f) { frames.push_back(f); });
    auto b = rx::EveryLateUpdate()->Subscribe([&](std::int64_t f) { late.push_back(f); });
    // The published number is what subscribers receive, and update and late update are separate
    // streams, so the 8 below does not reach late.
    rx::FrameStreams::PublishUpdate(7);
    rx::FrameStreams::PublishLateUpdate(7);
    rx::FrameStreams::PublishUpdate(8);
    // The streams are shared by the whole process, so both subscriptions must end before the local
    // vectors they write to. The 9 published afterwards shows that they did.
    a->Dispose();
    b->Dispose();
    rx::FrameStreams::PublishUpdate(9);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{7, 8}));
    EXPECT_EQ(late, std::vector<std::int64_t>{7});
}
