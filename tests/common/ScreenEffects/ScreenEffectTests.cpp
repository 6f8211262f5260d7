/*
 * Plays one shared screen effect and checks when the returned task completes, both with players
 * registered by hand and with real player components. The fixture puts a new effect into a
 * reactive asset, and the components reach the effect through that asset. Component tests build a
 * player on an inactive object, set its fields and activate it before playing, because a play with
 * nobody registered ends at once. Timed tests step frames until the task is done and compare the
 * count with a range that fits 60 frames a second.
 */
#include "ScreenEffects/PlayScreenEffectOnEnable.h"
#include "ScreenEffects/ScreenEffect.h"
#include "ScreenEffects/ScreenEffectParticlesPlayer.h"
#include "ScreenEffects/ScreenEffectPlayer.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "engine/Time.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::ScreenEffects;

class ScreenEffectTest : public enginetest::EngineTest {
protected:
    sys::Ref<ScreenEffect> effect = sys::MakeRef<ScreenEffect>();
    sys::Ref<ScreenEffectReactiveAsset> asset = sys::MakeRef<ScreenEffectReactiveAsset>();

    // Runs after the member initialisers, so the asset holds this test's own effect before any
    // player is built.
    void SetUp() override {
        asset->ResetValue();
        asset->SetValue(effect);
    }

    // A player on an inactive object; the caller sets it up, then activates the object.
    template <class T> sys::Ref<T> MakePlayer(const std::string& name = "Effect") {
        auto go = engine::GameObject::Create(name);
        // Must come before AddComponent: on an active object the component would be enabled before
        // it has its asset or its fields.
        go->SetActive(false);
        auto player = go->AddComponent<T>();
        player->Model()->SetAsset(asset);
        return player;
    }

    // Turns a throw into its message so that a test can compare the text. Only exceptions derived
    // from std::exception are caught; others pass through to the test.
    static std::string FailureOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    int FramesUntil(const tasks::Task<>& task) {
        return StepUntil([&] { return task.IsCompleted(); });
    }
};

TEST_F(ScreenEffectTest, APlayRunsUntilMarkedCompletedAndASecondPlayMeanwhileFails) {
    // Without a registered player the play below would complete at once and there would be nothing
    // to overlap with.
    auto registration = effect->RegisterPlayer();
    auto play = effect->Play();
    EXPECT_TRUE(effect->IsPlaying()->Value());
    // The refusal is thrown by the call itself, not stored in a task, and it must leave the first
    // play running.
    EXPECT_EQ(FailureOf([&] { effect->Play(); }), "Screen effect is already playing");
    EXPECT_TRUE(effect->IsPlaying()->Value());
    EXPECT_FALSE(play.IsCompleted());

    effect->MarkAsCompleted();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(effect->IsPlaying()->Value());
    auto again = effect->Play();
    EXPECT_TRUE(effect->IsPlaying()->Value());
    effect->MarkAsCompleted();
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(ScreenEffectTest, APlayWithNoPlayerCompletesAtOnceWithAWarning) {
    auto play = effect->Play();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(effect->IsPlaying()->Value());
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning), std::vector<std::string>{ScreenEffect::NoPlayerWarning});
}

TEST_F(ScreenEffectTest, APlayCompletesWhenItsLastPlayerLeaves) {
    auto a = effect->RegisterPlayer();
    auto b = effect->RegisterPlayer();
    auto play = effect->Play();
    a->Dispose();
    // Disposing the same registration twice must count once: two players minus one leaves 1, so
    // the play is still pending.
    a->Dispose();
    EXPECT_FALSE(play.IsCompleted());
    EXPECT_EQ(effect->PlayerCount(), 1);
    b->Dispose();
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(effect->IsPlaying()->Value());
}

TEST_F(ScreenEffectTest, AnAwaiterMayPlayAgainAsSoonAsItResumes) {
    auto registration = effect->RegisterPlayer();
    // The effect is passed by value, so the coroutine frame holds its own reference; a capture
    // would live in the lambda object instead.
    auto chain = [](sys::Ref<ScreenEffect> e) -> tasks::Task<> {
        co_await e->Play();
        co_await e->Play();
    };
    auto task = chain(effect);
    // Resumes the coroutine inside this call, and the coroutine plays again straight away. The
    // effect therefore has to stop counting as playing before it completes the task, or the second
    // Play() would be refused.
    effect->MarkAsCompleted();
    EXPECT_TRUE(effect->IsPlaying()->Value());
    effect->MarkAsCompleted();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(ScreenEffectTest, TheAnimationPlayerPlaysTheDefaultClipAndCompletesAfterItsLengthOrTheCustomDuration) {
    struct Case {
        const char* name;
        bool custom;
        float duration;
        int minFrames;
        int maxFrames;
    };
    // The ranges allow one frame either way: 0.5 s at 60 frames a second is 30 frames, so 29 to 31
    // pass. In the second case the custom 1 s must win over the same 0.5 s clip.
    const std::vector<Case> cases = {
        {"clip length 0.5 s", false, 0.0f, 29, 31},
        {"custom 1 s", true, 1.0f, 59, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = MakePlayer<ScreenEffectPlayer>(c.name);
        auto animation = player->GetGameObject()->AddComponent<engine::Animation>();
        auto clip = sys::MakeRef<engine::AnimationClip>();
        clip->SetName("Celebrate");
        // The curve's last key lies at 0.5 s, which gives the clip the length that the first case
        // measures.
        clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
        // With automatic play off, the animation can only be running later because the effect was
        // played.
        animation->SetPlayAutomatically(false);
        animation->SetClip(clip);
        player->animation = animation;
        player->useCustomDuration = c.custom;
        player->duration = c.duration;
        player->GetGameObject()->SetActive(true);

        auto play = effect->Play();
        EXPECT_TRUE(animation->IsPlaying());
        const int frames = FramesUntil(play);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_FALSE(effect->IsPlaying()->Value());
        // Both cases use the same effect, so this player is destroyed and a frame stepped before
        // the next one is set up.
        engine::Destroy(player->GetGameObject());
        Step();
    }
}

TEST_F(ScreenEffectTest, TheParticlesPlayerStartsEverySystemAndLastsTheLongestDuration) {
    auto player = MakePlayer<ScreenEffectParticlesPlayer>();
    // The longest duration stands in the middle, so taking the first or the last system's value
    // would end the play after about 15 or 30 frames instead of 60.
    for (float seconds : {0.25f, 1.0f, 0.5f}) {
        auto child = engine::GameObject::Create("Particles");
        child->GetTransform()->SetParent(player->GetTransform());
        auto ps = child->AddComponent<engine::ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->SetDuration(seconds);
        player->particleSystems.push_back(ps);
    }
    player->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(player->Duration(), 1.0f);
    auto play = effect->Play();
    for (const auto& ps : player->particleSystems) {
        EXPECT_TRUE(ps->IsPlaying());
    }
    const int frames = FramesUntil(play);
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
}

TEST_F(ScreenEffectTest, AParticlesPlayerWithNothingToShowCompletesAfterAWaitOfZero) {
    auto player = MakePlayer<ScreenEffectParticlesPlayer>();
    player->GetGameObject()->SetActive(true);
    auto play = effect->Play();
    // With no particle systems the duration is zero, but the wait may still need one frame to
    // finish.
    EXPECT_LE(FramesUntil(play), 1);
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(ScreenEffectTest, PlayOnEnablePlaysEachTimeItIsEnabledAndARefusedPlayIsLogged) {
    auto player = MakePlayer<ScreenEffectParticlesPlayer>();
    player->useCustomDuration = true;
    player->duration = 0.5f;
    player->GetGameObject()->SetActive(true);
    // The starter plays as soon as it is enabled, so the particles player has to be active and
    // registered by now.
    auto starter = MakePlayer<PlayScreenEffectOnEnable>("Starter");
    starter->GetGameObject()->SetActive(true);
    EXPECT_TRUE(effect->IsPlaying()->Value());

    // No frame has passed, so the 0.5 s play is still running when the starter is enabled again.
    // That second play is refused, and the refusal shows up as one logged exception instead of
    // leaving SetEnabled().
    starter->SetEnabled(false);
    starter->SetEnabled(true);
    EXPECT_EQ(log->Messages(sys::LogLevel::Exception).size(), 1u);
    // 40 frames are about 0.67 s, enough for the 0.5 s play to end, so the next enable can start a
    // new one.
    Step(40);
    EXPECT_FALSE(effect->IsPlaying()->Value());
    starter->SetEnabled(false);
    starter->SetEnabled(true);
    EXPECT_TRUE(effect->IsPlaying()->Value());
}

} // namespace
