#include "Recorder.h"
#include "rx/Subject.h"

#include <gtest/gtest.h>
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
    a->Dispose();
    subject->OnNext(2);
    b->Dispose();
    EXPECT_FALSE(subject->HasObservers());
    subject->OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "b2"}));
}

// An observer that, while notified, subscribes a new observer, unsubscribes a later one and emits.
TEST(Subject, ReentrantSubscribeUnsubscribeAndEmitDuringDelivery) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    std::vector<std::string> log;
    sys::Ref<rx::IDisposable> b;
    sys::Ref<rx::IDisposable> c;
    auto a = subject->Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) {
            c = subject->Subscribe([&](int w) { log.push_back("c" + std::to_string(w)); });
            b->Dispose();
            subject->OnNext(2);
        }
    });
    b = subject->Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject->OnNext(1);
    // b hears nothing once disposed, even within the walk that was already under way; c joined
    // after the first walk began, so it hears only the nested value.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "c2"}));
    log.clear();
    subject->OnNext(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3", "c3"}));
}

TEST(Subject, ObserverDisposingItselfDuringDeliveryStaysAliveForTheCall) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    sys::Ref<rx::IDisposable> self;
    std::string alive = "still here";
    std::string seen;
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
    EXPECT_THROW(subject->OnNext(1), std::runtime_error);
    EXPECT_TRUE(later.empty());
    subject->OnNext(2);
    EXPECT_EQ(later, std::vector<int>{2});
}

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
    subject->Subscribe([](int) {});
    EXPECT_THROW(subject->OnError(std::make_exception_ptr(std::runtime_error("bad"))), std::runtime_error);
    EXPECT_TRUE(subject->IsTerminated());
    EXPECT_FALSE(subject->HasObservers());
}

TEST(Subject, HandleNeitherKeepsSubjectAliveNorActsAfterItDied) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    sys::WeakRef<rx::Subject<int>> weak = subject;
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
    subject->Subscribe([&](int) { subject.reset(); });
    subject->Subscribe([&](int v) { later.push_back(v); });
    auto raw = subject.get();
    raw->OnNext(5);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(later, std::vector<int>{5});
}
