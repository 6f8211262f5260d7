/*
 * Pins down how the signal bus routes, orders and releases signals. Observers subscribe through
 * AsObservable for a type, and Fire for that same type calls them on the spot, so the tests
 * compare a log right after firing and step no frames. Plain records reach a handler as
 * themselves, sys::Object types as a Ref. Disposal drops the subjects, after which the bus can be
 * used again but streams taken earlier cannot.
 */
#include "SignalBus/SignalBus.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kavo::SignalBus::ISignalBus;
using Kavo::SignalBus::SignalBus;

struct ActivationSignal {
    std::string Key;
    bool IsActive = false;
};
struct OtherSignal {
    int Value = 0;
};

class IEvent : public virtual sys::Object {
public:
    virtual std::string Name() const = 0;
};
class LevelWon : public IEvent {
public:
    std::string Name() const override { return "won"; }
};

} // namespace

// Declares the base class to the sys type support. It stands at global scope, hence the anonymous
// namespace closed above and reopened below.
SYS_TYPE_BASES(LevelWon, IEvent)

namespace {

TEST(SignalBusTest, DispatchIsByTheTypeNamedAtTheCall) {
    SignalBus bus;
    ISignalBus& signals = bus;
    std::vector<std::string> log;
    signals.AsObservable<ActivationSignal>()->Subscribe(
        [&](const ActivationSignal& s) { log.push_back("activation " + s.Key); });
    signals.AsObservable<OtherSignal>()->Subscribe([&](const OtherSignal&) { log.push_back("other"); });
    signals.AsObservable<IEvent>()->Subscribe(
        [&](const sys::Ref<IEvent>& e) { log.push_back("event " + e->Name()); });
    signals.AsObservable<LevelWon>()->Subscribe(
        [&](const sys::Ref<LevelWon>&) { log.push_back("level won"); });

    struct Case {
        const char* name;
        std::function<void()> fire;
        std::vector<std::string> expected;
    };
    // One object is fired under two types. It reaches the IEvent observer only when IEvent is the
    // type named, so a derived signal is not passed on to observers of its base.
    auto won = sys::MakeRef<LevelWon>();
    const std::vector<Case> cases = {
        {"a value record",
         [&] {
             signals.Fire<ActivationSignal>({"shop", true});
         },
         {"activation shop"}},
        {"another record type", [&] { signals.Fire<OtherSignal>({1}); }, {"other"}},
        {"a derived object fired as itself", [&] { signals.Fire<LevelWon>(won); }, {"level won"}},
        {"a derived object fired as its interface", [&] { signals.Fire<IEvent>(won); }, {"event won"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.fire();
        EXPECT_EQ(log, c.expected);
    }
}

TEST(SignalBusTest, ObserversHearLaterSignalsInSubscriptionOrder) {
    SignalBus bus;
    // Nothing is kept for later observers: no line for value 0 appears in the expected log.
    bus.Fire<OtherSignal>({0});
    EXPECT_EQ(bus.SubjectCount(), 1u) << "firing with no observer makes the subject only";
    std::vector<std::string> log;
    auto stream = bus.AsObservable<OtherSignal>();
    stream->Subscribe([&](const OtherSignal& s) { log.push_back("first " + std::to_string(s.Value)); });
    stream->Subscribe([&](const OtherSignal& s) {
        log.push_back("second " + std::to_string(s.Value));
        // The guard stops the recursion after one nested signal. Firing 1 logs first 1 and second
        // 1, and the nested Fire then logs first 2 and second 2 before the outer one returns.
        if (s.Value == 1) {
            bus.Fire<OtherSignal>({2}); // re-entrant: delivered to all at once
        }
    });
    bus.Fire<OtherSignal>({1});
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1", "first 2", "second 2"}));
}

TEST(SignalBusTest, AnObserverErrorReachesThePublisher) {
    SignalBus bus;
    bus.AsObservable<OtherSignal>()->Subscribe(
        [](const OtherSignal&) { throw sys::InvalidOperationException("x"); });
    EXPECT_THROW(bus.Fire<OtherSignal>({1}), sys::InvalidOperationException);
}

TEST(SignalBusTest, DisposeLetsEveryObserverGoAndStartsOver) {
    SignalBus bus;
    int heard = 0;
    bool completed = false;
    auto stale = bus.AsObservable<OtherSignal>();
    stale->Subscribe([&](const OtherSignal&) { ++heard; }, nullptr, [&] { completed = true; });
    bus.Dispose();
    EXPECT_EQ(bus.SubjectCount(), 0u);
    // Makes a new subject, so the observer held by the old one stays silent.
    bus.Fire<OtherSignal>({1});
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(completed) << "no completion is sent";
    EXPECT_THROW(stale->Subscribe([](const OtherSignal&) {}), sys::ObjectDisposedException);
    int fresh = 0;
    bus.AsObservable<OtherSignal>()->Subscribe([&](const OtherSignal&) { ++fresh; });
    bus.Fire<OtherSignal>({2});
    EXPECT_EQ(fresh, 1);
}

} // namespace
