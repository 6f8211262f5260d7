/*
 * Exercises a property that stores a value, replays it to a new observer and passes on later
 * changes. The tests subscribe a recorder or a lambda, write through SetValue and compare what was
 * heard with what Value returns. Those on the read-only form drive it from a subject or another
 * property, so a value travels from source to read-only property to observer. Subscription handles
 * are usually dropped at once, so the tests count on a subscription lasting without its handle.
 */
#include "Recorder.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using rxtest::MakeRecorder;

// A write is compared with the value held now, not with all those heard before. In the third row 5
// is replayed, 6 is heard once although written twice, and the return to 5 is heard again.
TEST(ReactiveProperty, ReplaysCurrentValueAndNotifiesOnlyDistinctWrites) {
    struct Case {
        int initial;
        std::vector<int> writes;
        std::vector<int> heard;
    };
    const Case cases[] = {
        {0, {}, {0}},
        {5, {5, 5}, {5}},
        {5, {6, 6, 5}, {5, 6, 5}},
        {0, {1, 2, 2, 3}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto p = sys::MakeRef<rx::ReactiveProperty<int>>(c.initial);
        auto r = MakeRecorder<int>();
        p->Subscribe(r);
        for (int w : c.writes) {
            p->SetValue(w);
        }
        EXPECT_EQ(r->values, c.heard);
        EXPECT_EQ(p->Value(), c.writes.empty() ? c.initial : c.writes.back());
        EXPECT_TRUE(p->HasValue());
    }
}

// NaN compares unequal to itself under ==, so a plain comparison would notify on all four writes
// and give five values. Here the first and last writes are silent, which leaves NaN, 1 and NaN.
TEST(ReactiveProperty, NanEqualsNan) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto p = sys::MakeRef<rx::ReactiveProperty<float>>(nan);
    auto r = MakeRecorder<float>();
    p->Subscribe(r);
    p->SetValue(nan);
    p->SetValue(1.0f);
    p->SetValue(nan);
    p->SetValue(nan);
    ASSERT_EQ(r->values.size(), 3u);
    EXPECT_TRUE(std::isnan(r->values[0]));
    EXPECT_EQ(r->values[1], 1.0f);
    EXPECT_TRUE(std::isnan(r->values[2]));
}

// A property made without a value holds a null reference, and that null is replayed as the first
// value. The second write of a is silent, while a newly made object counts as a change.
TEST(ReactiveProperty, ReferenceValuesCompareByIdentity) {
    auto p = sys::MakeRef<rx::ReactiveProperty<sys::Ref<sys::Object>>>();
    auto r = MakeRecorder<sys::Ref<sys::Object>>();
    p->Subscribe(r);
    auto a = sys::MakeRef<sys::Object>();
    p->SetValue(a);
    p->SetValue(a);
    p->SetValue(sys::MakeRef<sys::Object>());
    ASSERT_EQ(r->values.size(), 3u);
    EXPECT_EQ(r->values[0], nullptr);
    EXPECT_EQ(r->values[1], a);
}

TEST(ReactiveProperty, ForceNotifyAndDispose) {
    auto p = sys::MakeRef<rx::ReactiveProperty<std::string>>("a");
    auto r = MakeRecorder<std::string>();
    p->Subscribe(r);
    // A forced write notifies even though "a" is already held, hence the second "a" in the
    // expected list.
    p->SetValueAndForceNotify("a");
    p->Dispose();
    // After Dispose a write still changes the stored value but reaches no observer. A later
    // subscriber gets only the completion, without a replay of "b".
    p->SetValue("b");
    EXPECT_EQ(r->values, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(r->completions, 1);
    EXPECT_EQ(p->Value(), "b");
    auto late = MakeRecorder<std::string>();
    p->Subscribe(late);
    EXPECT_TRUE(late->values.empty());
    EXPECT_EQ(late->completions, 1);
}

// An observer that writes the property while it is notified: every observer ends with the
// latest value, and none hears the older value after the newer one.
TEST(ReactiveProperty, WriteDuringNotificationLeavesNoObserverStale) {
    auto p = sys::MakeRef<rx::ReactiveProperty<int>>(0);
    std::vector<int> first;
    p->Subscribe([&](int v) {
        first.push_back(v);
        if (v == 5) {
            // Runs inside the walk that delivers 5, before the second observer's turn. The nested
            // write takes 6 to both observers, and the outer walk must then withhold 5 from the
            // second, which hears 0 and 6 only.
            p->SetValue(6);
        }
    });
    auto second = MakeRecorder<int>();
    p->Subscribe(second);
    p->SetValue(5);
    EXPECT_EQ(first, (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(second->values, (std::vector<int>{0, 6}));
    EXPECT_EQ(p->Value(), 6);
}

TEST(ReactiveProperty, ObserverThrowingOnItsFirstValueIsNotLeftSubscribed) {
    auto p = sys::MakeRef<rx::ReactiveProperty<int>>(1);
    // The replay happens inside Subscribe, so the exception comes out of that call and the caller
    // gets no handle to dispose. The property therefore has to remove the observer itself.
    EXPECT_THROW(p->Subscribe([](int) { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_FALSE(p->HasObservers());
}

TEST(ReactiveProperty, ExceptionOfAnObserverReachesTheWriter) {
    auto p = sys::MakeRef<rx::ReactiveProperty<int>>(1);
    // The replayed 1 passes quietly, so only the write of 2 throws. The new value is stored before
    // observers are told, and the exception does not roll it back.
    p->Subscribe([](int v) {
        if (v == 2) {
            throw std::runtime_error("no");
        }
    });
    EXPECT_THROW(p->SetValue(2), std::runtime_error);
    EXPECT_EQ(p->Value(), 2);
}

TEST(ReactiveProperty, HandleDisposedAfterPropertyDied) {
    auto p = sys::MakeRef<rx::ReactiveProperty<int>>(1);
    sys::WeakRef<rx::ReactiveProperty<int>> weak = p;
    // The handle outlives the property and must not own it: the weak reference expires while the
    // handle is still held. Disposing the handle afterwards has to do nothing.
    auto handle = p->Subscribe([](int) {});
    p.reset();
    EXPECT_TRUE(weak.expired());
    handle->Dispose();
}

TEST(ReactiveProperty, DroppedByItsObserverDuringNotification) {
    auto p = sys::MakeRef<rx::ReactiveProperty<std::string>>("a");
    std::vector<std::string> later;
    p->Subscribe([&](const std::string& v) {
        if (v == "b") {
            p.reset();
        }
    });
    p->Subscribe([&](const std::string& v) { later.push_back(v); });
    // The first observer empties p in the middle of the call, so the call goes through a raw
    // pointer. The property and the string being delivered must last until the second observer has
    // heard "b".
    auto raw = p.get();
    raw->SetValue("b");
    EXPECT_EQ(later, (std::vector<std::string>{"a", "b"}));
}

TEST(ReadOnlyReactiveProperty, FollowsSourceWithDistinctValues) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    // The initial 3 makes the subject's own 3 a repeat, so only 4 is passed on, once. Completion
    // of the source travels through to the observer.
    auto ro = rx::ToReadOnlyReactiveProperty(subject, 3);
    auto r = MakeRecorder<int>();
    ro->Subscribe(r);
    subject->OnNext(3);
    subject->OnNext(4);
    subject->OnNext(4);
    EXPECT_EQ(r->values, (std::vector<int>{3, 4}));
    EXPECT_EQ(ro->Value(), 4);
    subject->OnCompleted();
    EXPECT_EQ(r->completions, 1);
}

TEST(ReadOnlyReactiveProperty, WithoutInitialValueHasNoneUntilTheSourceGivesOne) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    auto ro = rx::ToReadOnlyReactiveProperty(subject);
    auto r = MakeRecorder<int>();
    ro->Subscribe(r);
    EXPECT_FALSE(ro->HasValue());
    EXPECT_TRUE(r->values.empty());
    // Zero is also the default of int, so it must be told apart from having no value at all. The
    // first value counts as a change whatever it is.
    subject->OnNext(0);
    EXPECT_TRUE(ro->HasValue());
    EXPECT_EQ(r->values, std::vector<int>{0});
}

TEST(ReadOnlyReactiveProperty, TakesPropertySourceCurrentValueAndLetsGoWhenDropped) {
    auto source = sys::MakeRef<rx::ReactiveProperty<int>>(7);
    // Subscribing to the source replays 7 at once, which replaces the initial 0 before anybody can
    // read it.
    auto ro = rx::ToReadOnlyReactiveProperty(source, 0);
    EXPECT_EQ(ro->Value(), 7);
    EXPECT_TRUE(source->HasObservers());
    // Dropping the last reference must end the subscription to the source, or the write of 8 below
    // would still be sent to a property that is gone.
    ro.reset();
    EXPECT_FALSE(source->HasObservers());
    source->SetValue(8);
}

TEST(ReadOnlyReactiveProperty, ConstantHoldsItsValue) {
    auto c = rx::Constant(true);
    std::vector<bool> heard;
    c->Subscribe([&](bool v) { heard.push_back(v); });
    EXPECT_TRUE(c->Value());
    EXPECT_EQ(heard, std::vector<bool>{true});
}
