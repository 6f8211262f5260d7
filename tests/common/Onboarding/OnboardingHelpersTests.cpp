/*
 * Tests the helpers that build onboarding waits out of smaller ones: waiting for a value, for any
 * or all of several waiters, restarting on a reset, and showing an object meanwhile. A waiter is a
 * function that takes a cancellation token and returns a task. GateWaiter makes waiters that a
 * test opens by hand, and counts their calls and cancellations. Most results are read straight
 * after a gate opens or a source is cancelled, with no frame between. Leaks are looked for by
 * counting live token sources and by watching a task's state through a weak pointer.
 */
#include "Onboarding/OnboardingHelpers.h"
#include "SceneManagement/Scene.h"
#include "engine/GameObject.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

using Kavo::Onboarding::OnboardingHelpers;
using Waiter = OnboardingHelpers::Waiter;
using Gate = sys::Ref<rx::Subject<rx::Unit>>;

// A waiter that waits for the gate's next value, counting its calls and its cancellations.
struct GateWaiter {
    // The gate and both counters sit behind shared pointers, so all waiters made from one
    // GateWaiter share them, and the test still sees the counts after the waiters were copied into
    // a helper.
    Gate gate = sys::MakeRef<rx::Subject<rx::Unit>>();
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    std::shared_ptr<int> cancellations = std::make_shared<int>(0);

    Waiter Make() const {
        // Captured by value, so a waiter stays usable after its GateWaiter is gone.
        return [gate = gate, calls = calls, cancellations = cancellations](tasks::CancellationToken token) {
            ++*calls;
            token.Register([cancellations] { ++*cancellations; });
            return OnboardingHelpers::WaitFor<rx::Unit>(gate, token);
        };
    }
    // Reaches the waits already running on this gate, all of them at once. A value sent before a
    // wait begins is lost.
    void Open() const { gate->OnNext(rx::Unit{}); }
};

// A waiter that is finished as soon as it is called, for races decided before anything else
// happens.
Waiter Done() {
    return [](tasks::CancellationToken) { return tasks::Task<>::CompletedTask(); };
}

class OnboardingHelpersTest : public enginetest::EngineTest {};

TEST_F(OnboardingHelpersTest, APropertyCountsItsCurrentValueAndAnObservableOnlyItsNext) {
    auto property = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    auto onProperty = OnboardingHelpers::WaitFor<bool>(property, [](const bool& v) { return v; }, {});
    EXPECT_TRUE(onProperty.IsCompletedSuccessfully()) << "already true: done in the same frame";

    // The condition below accepts anything, so the null value itself is what keeps this wait open.
    auto none = sys::MakeRef<rx::ReactiveProperty<sys::Ref<engine::Transform>>>();
    auto onNone = OnboardingHelpers::WaitFor<sys::Ref<engine::Transform>>(
        none, [](const sys::Ref<engine::Transform>&) { return true; }, {});
    EXPECT_FALSE(onNone.IsCompleted()) << "a none value never satisfies the condition";

    auto subject = sys::MakeRef<rx::Subject<std::int32_t>>();
    // Sent before the wait exists; a subject does not keep it for later subscribers.
    subject->OnNext(1);
    auto onSubject = OnboardingHelpers::WaitFor<std::int32_t>(subject, {});
    Step();
    EXPECT_FALSE(onSubject.IsCompleted()) << "the earlier value does not count";
    subject->OnNext(2);
    EXPECT_TRUE(onSubject.IsCompletedSuccessfully());
}

TEST_F(OnboardingHelpersTest, AWaitWhoseSourceIsGoneWithoutAValueKeepsNothingAlive) {
    auto none = sys::MakeRef<rx::ReactiveProperty<sys::Ref<engine::Transform>>>();
    auto wait = OnboardingHelpers::WaitFor<sys::Ref<engine::Transform>>(
        none, [](const sys::Ref<engine::Transform>&) { return true; }, {});
    // Watches the task's state without owning it. Once the property and the task are both dropped,
    // it expires only if no subscription or cycle still holds the state.
    const std::weak_ptr state = wait.State();
    none.reset();
    wait = {};
    EXPECT_TRUE(state.expired());
}

TEST_F(OnboardingHelpersTest, WaitForAnyWithOneWaiterDoneEndsAtOnceAndCancelsTheOther) {
    GateWaiter other;
    auto any = OnboardingHelpers::WaitForAny({Done(), other.Make()});
    EXPECT_TRUE(any.IsCompletedSuccessfully());
    // A count of 1 shows that the other waiter was called although the race was already decided,
    // and that its token was then cancelled.
    EXPECT_EQ(*other.cancellations, 1);

    GateWaiter first, second;
    auto all = OnboardingHelpers::WaitForAll({first.Make(), second.Make()}, {});
    first.Open();
    EXPECT_FALSE(all.IsCompleted());
    second.Open();
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

// The outer token outlives the races: a race must neither stay registered on it nor keep its
// own source alive, so that a later cancel of the outer token touches nothing disposed.
TEST_F(OnboardingHelpersTest, RacesOnALongLivedTokenLeaveNothingBehind) {
    tasks::CancellationTokenSource outer;
    // Taken after outer was created, so the baseline includes it and any difference comes from the
    // races.
    const auto before = tasks::CancellationTokenSource::LiveCount();
    for (int i = 0; i < 10; ++i) {
        GateWaiter gate;
        // Both waiters hang on one gate, so a single Open finishes them together: the race must
        // cope with a second finisher while it is ending.
        auto any = OnboardingHelpers::WaitForAny(outer.Token(), {gate.Make(), gate.Make()});
        auto all = OnboardingHelpers::WaitForAll({Done(), Done()}, outer.Token());
        gate.Open();
        ASSERT_TRUE(any.IsCompletedSuccessfully());
        ASSERT_TRUE(all.IsCompletedSuccessfully());
    }
    // A frame passes before the count, so a release put off to the next update is not mistaken for
    // a leak.
    Step();
    EXPECT_EQ(tasks::CancellationTokenSource::LiveCount(), before);
    EXPECT_NO_THROW(outer.Cancel());

    // The opposite check: a race that dropped its link to the outer token too early would pass the
    // loop above but fail here.
    tasks::CancellationTokenSource cancelled;
    GateWaiter waiting;
    auto any = OnboardingHelpers::WaitForAny(cancelled.Token(), {waiting.Make()});
    cancelled.Cancel();
    EXPECT_TRUE(any.IsCanceled()) << "the outer token still cancels a race that runs";
}

TEST_F(OnboardingHelpersTest, EachResetRestartsTheCompleteWaiter) {
    GateWaiter reset, complete;
    auto task = OnboardingHelpers::ResetOrCompleteAfterWait(reset.Make(), complete.Make());
    reset.Open();
    reset.Open();
    EXPECT_FALSE(task.IsCompleted());
    complete.Open();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // One call at the start and one after each of the two resets. The reset waiter is renewed just
    // as often, or the second reset would go unnoticed.
    EXPECT_EQ(*complete.calls, 3);
    EXPECT_EQ(*reset.calls, 3);
    reset.Open();
    EXPECT_EQ(*complete.calls, 3) << "the last reset waiter ended with the operation";
}

TEST_F(OnboardingHelpersTest, AThousandResetsLeaveOneTokenSourceAlive) {
    const auto before = tasks::CancellationTokenSource::LiveCount();
    GateWaiter reset, complete;
    auto task = OnboardingHelpers::ResetOrCompleteAfterWait(reset.Make(), complete.Make());
    for (int i = 0; i < 1000; ++i) {
        reset.Open();
    }
    // The one extra source belongs to the round now waiting; those of the 1000 earlier rounds are
    // gone.
    EXPECT_EQ(tasks::CancellationTokenSource::LiveCount(), before + 1);
    complete.Open();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // The first call plus one for each reset.
    EXPECT_EQ(*complete.calls, 1001);
    EXPECT_EQ(tasks::CancellationTokenSource::LiveCount(), before);
}

TEST_F(OnboardingHelpersTest, SetActiveWhileShowsTheObjectAndHidesItUnlessItBecameNone) {
    struct Case {
        const char* name;
        // When set, the anchor loses its transform while the wait is still running.
        bool becomesNone;
        bool cancelled;
        bool activeAfter;
    };
    // In the last case the object stays active: the anchor no longer leads to it when the wait
    // ends, so there is nothing to hide.
    for (const Case& c : {Case{"Finished", false, false, false}, Case{"Cancelled", false, true, false},
                          Case{"BecameNone", true, false, true}}) {
        SCOPED_TRACE(c.name);
        auto object = engine::GameObject::Create(c.name);
        // Hidden first, so that being active during the wait is the helper's doing.
        object->SetActive(false);
        auto anchor = sys::MakeRef<rx::ReactiveProperty<sys::Ref<engine::Transform>>>(object->GetTransform());
        tasks::CancellationTokenSource source;
        GateWaiter gate;
        auto waiter = gate.Make();
        auto token = source.Token();
        // The token goes to the inner waiter alone, so cancelling ends the body and not the helper
        // itself.
        auto task = OnboardingHelpers::SetActiveWhile(anchor, [waiter, token] { return waiter(token); });
        EXPECT_TRUE(object->ActiveSelf());
        if (c.becomesNone) {
            anchor->SetValue(nullptr);
        }
        if (c.cancelled) {
            source.Cancel();
        } else {
            gate.Open();
        }
        // Holds for the cancelled case too: a cancelled body still hides the object, and the
        // helper's task ends as a success.
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(object->ActiveSelf(), c.activeAfter);
    }
}

TEST_F(OnboardingHelpersTest, CombineOnACancelledTokenFailsBeforeAnyWaiter) {
    tasks::CancellationTokenSource source;
    // Cancelled before Combine is called, so the token has to be checked ahead of the first
    // waiter; the call count of 0 confirms it.
    source.Cancel();
    GateWaiter gate;
    auto task = OnboardingHelpers::Combine(std::vector<Waiter>{gate.Make(), gate.Make()}, source.Token());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(*gate.calls, 0);

    std::vector<std::string> order;
    // This overload takes functions that return tasks and needs no token. Each action runs as its
    // function is called, so the order of the list is the order of the letters.
    auto actions = OnboardingHelpers::Combine(std::vector<std::function<tasks::Task<>()>>{
        [&order] { return OnboardingHelpers::Do([&order] { order.push_back("a"); }); },
        [&order] { return OnboardingHelpers::Do([&order] { order.push_back("b"); }); }});
    EXPECT_TRUE(actions.IsCompletedSuccessfully());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(OnboardingHelpersTest, WaitForNoPopUpsChecksFirstAtTheNextUpdate) {
    using namespace Kavo::SceneManagement;
    auto popUps = sys::MakeRef<PopUpSceneController>();
    // The scene takes its loaded state from the controller's property for the same name, so Load
    // and Unload below are reflected in it.
    auto scene = sys::MakeRef<Scene>("PopUp", popUps->GetIsSceneLoaded("PopUp"));
    sys::OrderedMap<sys::Ref<IScene>, PopUpSettings> declared;
    declared.insert(scene, PopUpSettings(true, 0, 0));
    // The pop-up is declared to the controller before it is loaded.
    popUps->SetUp({}, declared);

    auto empty = OnboardingHelpers::WaitForNoPopUps(popUps, {});
    EXPECT_FALSE(empty.IsCompleted()) << "no pop-up, but nothing is checked at the call";
    Step();
    EXPECT_TRUE(empty.IsCompletedSuccessfully());

    popUps->Load(scene, LoadPopUpMode::Immediate);
    auto open = OnboardingHelpers::WaitForNoPopUps(popUps, {});
    Step(3);
    EXPECT_FALSE(open.IsCompleted());
    popUps->Unload(scene);
    // Unloading does not complete the wait by itself; the next frame's check does.
    EXPECT_FALSE(open.IsCompleted());
    Step();
    EXPECT_TRUE(open.IsCompletedSuccessfully());
}

} // namespace
} // namespace onboardingtest
