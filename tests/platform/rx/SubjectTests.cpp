/*
 * Exercises the subject that passes each emitted value to its observers in the order they
 * subscribed. A table of cases changes the set of observers from inside a callback, to fix what
 * the walk under way and the next emission deliver. Other tests cover exceptions, termination and
 * lifetime, where a handle, an observer or the subject itself goes away at an awkward moment.
 * Callbacks append to a log or a list, so the order of delivery is compared as well as the values.
 */
#include "Recorder.h"
#include "rx/Subject.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using rxtest::MakeRecorder;

TEST(Subject, DeliversInSubscriptionOrderUntilDisposed) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::vector<std::string> log;
    auto a = subject->Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); });
    auto b = subject->Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(subject->HasObservers());
    subject->OnNext(1);
    a->Dispose();
    // A second Dispose on the same handle must change nothing: b stays subscribed and still hears
    // 2.
    a->Dispose();
    subject->OnNext(2);
    b->Dispose();
    EXPECT_FALSE(subject->HasObservers());
    subject->OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
}

namespace {

// Observers a and b hear the subject; c is made by the row. During its first call (value 1) a makes
// the row's change; then the subject emits 3.
struct Delivery {
    sys::Ref<rx::Subject<int>> subject;
    // The log belongs to the test body, which reads it after the emission and clears it between
    // the two.
    std::vector<std::string>& log;
    sys::Ref<rx::IDisposable> a;
    sys::Ref<rx::IDisposable> b;
    sys::Ref<rx::IDisposable> c;

    // The callback captures this, so the Delivery must stay in place for as long as c can be
    // called.
    void SubscribeC() {
        c = subject->Subscribe([this](int w) { log.push_back("c" + std::to_string(w)); });
    }
};

// One row of the table: the change to make, then the log expected from emitting 1 and from
// emitting 3. The first log also holds whatever a nested emission delivers.
struct ChangeDuringDeliveryCase {
    const char* name;
    std::function<void(Delivery&)> during;
    std::vector<std::string> firstEmission;
    std::vector<std::string> nextEmission;
};

// GoogleTest finds this function through the argument's namespace and prints the name for a
// failing row, instead of the raw bytes of the struct.
void PrintTo(const ChangeDuringDeliveryCase& row, std::ostream* os) {
    *os << row.name;
}

const ChangeDuringDeliveryCase ChangeDuringDeliveryCases[] = {
    // c joined after the walk began.
    {"SubscribedObserverHearsFromTheNextEmission",
     [](Delivery& d) { d.SubscribeC(); },
     {"a1", "b1"},
     {"a3", "b3", "c3"}},
    // Even within the walk already under way.
    {"DisposedLaterObserverHearsNothingMore", [](Delivery& d) { d.b->Dispose(); }, {"a1"}, {"a3"}},
    {"ObserverDisposingItselfHearsNothingMore", [](Delivery& d) { d.a->Dispose(); }, {"a1", "b1"}, {"b3"}},
    // The nested value reaches everyone before the outer walk goes on.
    {"NestedEmissionIsDeliveredWhole",
     [](Delivery& d) { d.subject->OnNext(2); },
     {"a1", "a2", "b2", "b1"},
     {"a3", "b3"}},
    // A new observer hears only the nested value of the walk that made it.
    {"SubscribeDisposeAndEmitTogether",
     [](Delivery& d) {
         // Both changes come before the nested emission, so the walk for 2 covers a and c. Back in
         // the walk for 1, b is disposed and c joined too late, so nothing follows: a1, a2, c2.
         d.SubscribeC();
         d.b->Dispose();
         d.subject->OnNext(2);
     },
     {"a1", "a2", "c2"},
     {"a3", "c3"}},
};

class ChangeDuringDeliveryTest : public testing::TestWithParam<ChangeDuringDeliveryCase> {};

} // namespace

TEST_P(ChangeDuringDeliveryTest, TakesEffectAsTheWalkAllows) {
    const ChangeDuringDeliveryCase& row = GetParam();
    std::vector<std::string> log;
    Delivery d{sys::MakeRef<rx::Subject<int>>(), log, nullptr, nullptr, nullptr};
    bool changed = false;
    d.a = d.subject->Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (!changed) {
            // Set before the change runs, because a nested OnNext calls this observer again. Were
            // it set afterwards, the rows that emit 2 would recurse without end.
            changed = true;
            row.during(d);
        }
    });
    d.b = d.subject->Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    d.subject->OnNext(1);
    EXPECT_EQ(log, row.firstEmission);
    // Only the second emission is compared below, so it shows the lasting effect of the change
    // without the first walk's entries.
    log.clear();
    d.subject->OnNext(3);
    EXPECT_EQ(log, row.nextEmission);
}

// The row names become part of the test names, so they have to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringDeliveryTest, testing::ValuesIn(ChangeDuringDeliveryCases),
                         [](const testing::TestParamInfo<ChangeDuringDeliveryCase>& info) {
                             return info.param.name;
                         });

TEST(Subject, ObserverDisposingItselfDuringDeliveryStaysAliveForTheCall) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    sys::Ref<rx::IDisposable> self;
    std::string alive = "still here";
    std::string seen;
    // The string is captured by value and lives inside the callback. If Dispose destroyed the
    // callback at once, the read of text would touch freed memory, so the subject has to hold it
    // until the call returns.
    self = subject->Subscribe([&, text = alive](int) {
        self->Dispose();
        seen = text; // the captures must outlive the Dispose above
    });
    subject->OnNext(1);
    EXPECT_EQ(seen, "still here");
    EXPECT_FALSE(subject->HasObservers());
}

TEST(Subject, ObserverExceptionReachesEmitterAndStopsThatEmission) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::vector<int> later;
    subject->Subscribe([](int v) {
        if (v == 1) {
            throw std::runtime_error("boom");
        }
    });
    subject->Subscribe([&](int v) { later.push_back(v); });
    // The exception passes straight through OnNext, so the second observer misses 1. The subject
    // itself goes on working, and 2 reaches that observer.
    EXPECT_THROW(subject->OnNext(1), std::runtime_error);
    EXPECT_TRUE(later.empty());
    subject->OnNext(2);
    EXPECT_EQ(later, std::vector<int>{2});
}

// The first ending wins. After an error, the OnCompleted below adds no completion, and after a
// completion the second one is not counted. A late subscriber hears the same ending as the early
// one, with no values, and is not kept.
TEST(Subject, CompletionAndErrorTerminate) {
    for (bool fail : {false, true}) {
        auto subject = sys::MakeRef<rx::Subject<int>>();
        auto early = MakeRecorder<int>();
        subject->Subscribe(early);
        if (fail) {
            subject->OnError(std::make_exception_ptr(std::runtime_error("bad")));
        } else {
            subject->OnCompleted();
        }
        subject->OnNext(1);
        subject->OnCompleted();
        auto late = MakeRecorder<int>();
        subject->Subscribe(late);
        for (const auto& r : {early, late}) {
            EXPECT_TRUE(r->values.empty());
            EXPECT_EQ(r->completions, fail ? 0 : 1);
            EXPECT_EQ(r->errors, fail ? 1 : 0);
            EXPECT_EQ(rxtest::MessageOf(r->error), fail ? "bad" : "");
        }
        EXPECT_FALSE(subject->HasObservers());
    }
}

TEST(Subject, ErrorWithoutHandlerIsRethrownToEmitter) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    // This observer is a lambda for values only, with nothing to take an error, so the error comes
    // back out of OnError. The subject is still left terminated and without observers.
    subject->Subscribe([](int) {});
    EXPECT_THROW(subject->OnError(std::make_exception_ptr(std::runtime_error("bad"))), std::runtime_error);
    EXPECT_TRUE(subject->IsTerminated());
    EXPECT_FALSE(subject->HasObservers());
}

TEST(Subject, HandleNeitherKeepsSubjectAliveNorActsAfterItDied) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    sys::WeakRef<rx::Subject<int>> weak = subject;
    // The handle must refer to the subject without owning it: the subject dies while the handle is
    // held, and the later Dispose has nothing to act on.
    auto handle = subject->Subscribe([](int) {});
    subject.reset();
    EXPECT_TRUE(weak.expired());
    handle->Dispose();
}

// An observer that drops the last reference to its subject: the walk finishes with the observers
// it started with, and nothing touches freed memory (run under the sanitizers).
TEST(Subject, SubjectDroppedByItsObserverDuringDelivery) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::vector<int> later;
    // Captures the test's own variable by reference, so this really drops the last reference in
    // the middle of the walk. That is why the emission below goes through a raw pointer.
    subject->Subscribe([&](int) { subject.reset(); });
    subject->Subscribe([&](int v) { later.push_back(v); });
    auto raw = subject.get();
    raw->OnNext(5);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(later, std::vector<int>{5});
}
