/*
 * Checks the components that switch scene objects as onboarding flows progress. The flow tests
 * share one arrangement: StartFlows puts the run's flows and a signal bus behind reactive assets,
 * components are given those assets, and then flow signals, bus signals or frame steps drive them.
 * StartFlows has to come first, because the assets hold no value before it. Where enabling must
 * find the fields filled, a component is added to an inactive object that is switched on last. The
 * final test uses no flow and follows a looping button animation against a stored preference.
 */
#include "Onboarding/OnboardingSceneSwitches.h"
#include "OnboardingRig.h"
#include "SignalBus/SignalBus.h"
#include "SignalBus/SignalBusReactiveAsset.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

// The flows of one run, seen through their dictionary asset as components see them.
class SceneSwitchTest : public OnboardingTest {
protected:
    std::unique_ptr<FlowRun> run;
    sys::Ref<rx::ReactiveDictionary<std::string, sys::Ref<IOnboardingFlowController>>> dictionary =
        sys::MakeRef<rx::ReactiveDictionary<std::string, sys::Ref<IOnboardingFlowController>>>();
    sys::Ref<OnboardingFlowContollerDictionaryReactiveAsset> flowsAsset =
        sys::MakeRef<OnboardingFlowContollerDictionaryReactiveAsset>();
    sys::Ref<Kavo::SignalBus::SignalBus> bus = sys::MakeRef<Kavo::SignalBus::SignalBus>();
    sys::Ref<Kavo::SignalBus::SignalBusReactiveAsset> busAsset =
        sys::MakeRef<Kavo::SignalBus::SignalBusReactiveAsset>();

    // Fills the dictionary before publishing it, so a component that looks up its key as soon as
    // it binds finds the flow. The flows are added under their own ids to one dictionary that
    // lives as long as the fixture, so this is called once per test.
    void StartFlows() {
        run = Start();
        for (const auto& flow : run->flows) {
            dictionary->Add(flow->Id(), flow);
        }
        flowsAsset->ResetValue();
        flowsAsset->SetValue(dictionary);
        busAsset->ResetValue();
        busAsset->SetValue(bus);
    }
    // One frame and a single signal bring "shop" to its end. A failed ASSERT in a helper only
    // returns from the helper, so the calling test goes on and reports its own failures too.
    void CompleteShop() {
        Step();
        run->factory->Go("shop");
        ASSERT_TRUE(run->Completed("shop"));
    }
    // Builds a switch that listens for the key "door" and for the completion of flowKey. It sits
    // on an object of its own, so hiding the targets does not disable the switch itself.
    sys::Ref<EnableGameObjectOnOnboardingSignal>
    Switch(const std::vector<sys::Ref<engine::GameObject>>& targets, const std::string& flowKey = "shop") {
        auto holder = engine::GameObject::Create("Switch");
        // Kept inactive while the fields are filled, so that the SetActive(true) below is what
        // enables the component, with everything in place.
        holder->SetActive(false);
        auto component = holder->AddComponent<EnableGameObjectOnOnboardingSignal>();
        component->onboardingFlowControllers = flowsAsset;
        component->signalBus = busAsset;
        component->signalKey = "door";
        component->enableWhenFlowIsCompletedKey = flowKey;
        component->gameObjectsToEnable = targets;
        holder->SetActive(true);
        return component;
    }
};

TEST_F(SceneSwitchTest, AnObjectIsShownOnceItsFlowCompletesAndTheComponentRemovesItself) {
    StartFlows();
    // Both rounds share one run, so they use different flows: "shop" is finished in the first
    // round and "intro" is still open for the second.
    for (bool completedFirst : {true, false}) {
        SCOPED_TRACE(completedFirst ? "completed before" : "completed after");
        if (completedFirst) {
            CompleteShop();
        }
        auto object = engine::GameObject::Create("Reward");
        auto component = object->AddComponent<ActivateGameObjectOnOnboardingFlowCompletion>();
        component->onboardingFlowControllers = flowsAsset;
        component->onboardingFlowKey = completedFirst ? "shop" : "intro";
        // This object is active from the start, so the fields are filled after the component is
        // added and this is the first frame that runs with them set.
        Step();
        if (!completedFirst) {
            EXPECT_FALSE(object->ActiveSelf()) << "hidden until the flow completes";
            // Three signals carry "intro" to its end. The object must then be visible at once, as
            // no frame is stepped before the check.
            run->factory->Go("intro");
            run->factory->Go("intro");
            run->factory->Go("intro");
        }
        EXPECT_TRUE(object->ActiveSelf());
        // The component's removal is looked for one frame after the object is shown, not in the
        // same moment.
        Step();
        EXPECT_EQ(object->GetComponent<ActivateGameObjectOnOnboardingFlowCompletion>(), nullptr);
    }
}

TEST_F(SceneSwitchTest, OnlyItsKeySwitchesTheObjectsAndItsFalseOverridesTheCompletion) {
    StartFlows();
    auto target = engine::GameObject::Create("Door");
    // The null entry checks that an empty slot in the target list does not stop the real target
    // from being switched.
    Switch({target, nullptr});
    EXPECT_FALSE(target->ActiveSelf()) << "the default";
    bus->Fire<GameObjectActivationSignal>(GameObjectActivationSignal("window", true));
    EXPECT_FALSE(target->ActiveSelf()) << "another key changes nothing";
    CompleteShop();
    EXPECT_TRUE(target->ActiveSelf());
    // The flow is already complete here, so this shows that the latest event wins: the signal
    // hides the door again, and the next one brings it back.
    bus->Fire<GameObjectActivationSignal>(GameObjectActivationSignal("door", false));
    EXPECT_FALSE(target->ActiveSelf());
    bus->Fire<GameObjectActivationSignal>(GameObjectActivationSignal("door", true));
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(SceneSwitchTest, ReEnablingResetsToTheDefaultBeforeTheCompletedFlowAppliesAgain) {
    StartFlows();
    CompleteShop();
    auto target = engine::GameObject::Create("Door");
    target->AddComponent<enginetest::Recorder>(&calls);
    auto component = Switch({target});
    EXPECT_TRUE(target->ActiveSelf());
    // Drops what the recorder heard during the first set-up, so the final comparison covers only
    // the disabling and re-enabling of the switch.
    calls.clear();
    component->GetGameObject()->SetActive(false);
    bus->Fire<GameObjectActivationSignal>(GameObjectActivationSignal("door", false));
    EXPECT_TRUE(target->ActiveSelf()) << "a disabled switch hears nothing";
    component->GetGameObject()->SetActive(true);
    EXPECT_TRUE(target->ActiveSelf());
    // The door is active before and after, so only the recorder reveals the step between: one
    // disable as the default is applied, then one enable as the completed flow shows it again.
    EXPECT_EQ(calls, (std::vector<std::string>{"Door.OnDisable", "Door.OnEnable"}));
}

TEST_F(SceneSwitchTest, AMissingFlowKeyFailsTheSetUpAndTheComponentDoesNothing) {
    StartFlows();
    auto target = engine::GameObject::Create("Door");
    Switch({target}, "nowhere");
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    // The key matches, yet the door stays hidden: the failed lookup leaves the switch deaf to
    // signals as well, while the hidden default still holds.
    bus->Fire<GameObjectActivationSignal>(GameObjectActivationSignal("door", true));
    EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(SceneSwitchTest, AnActiveHandlerFollowsItsFlow) {
    StartFlows();
    auto shown = engine::GameObject::Create("Shown");
    // The handler lives on another object than the component that drives it, so switching it does
    // not touch the component.
    auto handlerObject = engine::GameObject::Create("Handled");
    auto handler = handlerObject->AddComponent<Kavo::Animations::ActiveHandler>();
    shown->SetActive(false);
    auto component = shown->AddComponent<OnboardingFlowActiveHandler>();
    component->activeHandler = handler;
    component->requiredOnboardingFlow = "shop";
    component->activateOnCompletion = true;
    component->Model()->SetAsset(flowsAsset);
    shown->SetActive(true);
    Step();
    EXPECT_FALSE(handler->IsActive());
    CompleteShop();
    EXPECT_TRUE(handler->IsActive());
}

TEST_F(SceneSwitchTest, AButtonTappedOnceNeverPlaysItsAnimationAgain) {
    auto clip = sys::MakeRef<engine::AnimationClip>();
    clip->SetLegacy(true);
    clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.2f));
    // A looping clip does not run out, so a stopped animation can only mean that something stopped
    // it.
    clip->SetWrapMode(engine::WrapMode::Loop);
    auto make = [&](const std::string& name) {
        auto object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        auto animation = object->AddComponent<engine::Animation>();
        animation->SetClip(clip);
        // With automatic play off, the component under test is the only one that can start the
        // clip.
        animation->SetPlayAutomatically(false);
        auto component = object->AddComponent<PlayAnimationUntilButtonIsClicked>();
        // Reset supplies the button and animation references the test reads later, so both
        // components have to be on the object before it runs.
        component->Reset();
        component->playerPrefsKey = "attention";
        object->SetActive(true);
        return component;
    };
    auto first = make("First");
    EXPECT_TRUE(first->animation->IsPlaying());
    first->button->Press();
    EXPECT_FALSE(first->animation->IsPlaying());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("attention"), 1);
    // Switching the object off and on gives the component a new chance to play; the stored
    // preference must hold it back.
    first->GetGameObject()->SetActive(false);
    first->GetGameObject()->SetActive(true);
    EXPECT_FALSE(first->animation->IsPlaying());
    // A new object with the same key shares nothing with the first but the preference, as after a
    // restart of the game.
    auto afterRestart = make("Second");
    EXPECT_FALSE(afterRestart->animation->IsPlaying());
}

} // namespace
} // namespace onboardingtest
