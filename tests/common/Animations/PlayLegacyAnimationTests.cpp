/*
 * Drives PlayLegacyAnimation, both alone and as the show or hide animation of an ActiveHandler, in
 * an engine stepped by hand. Grow builds a clip that moves the x scale and hands it to the shared
 * player, Legacy wraps clip and player into the animation under test, and ScaleX reads back the
 * result. Time passes only through Frames, at 0.05 s a step, so each expected state follows from a
 * count of frames.
 */
#include "Animations/ActiveHandler.h"
#include "PanelTest.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Kavo::Animations;

namespace {

// SetUp calls AddParts once the object exists and before it adds the handler. TearDown calls
// DropParts before it lets go of the object, so the player reference never outlives the fixture's
// own hold on it.
struct LegacyTest : PanelTest {
    sys::Ref<engine::Animation> player;

    void AddParts() override { player = object->AddComponent<engine::Animation>(); }
    void DropParts() override { player = nullptr; }

    // A clip that grows the x scale from 0 to `end` over `length` seconds, held by the player.
    sys::Ref<engine::AnimationClip> Grow(float length, float end, const std::string& name = "Grow") {
        auto clip = sys::MakeRef<engine::AnimationClip>();
        clip->SetName(name);
        clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 0.0f, length, end));
        player->AddClip(clip, name);
        return clip;
    }
    sys::Ref<PlayLegacyAnimation> Legacy(sys::Ref<engine::AnimationClip> clip) {
        auto a = sys::MakeRef<PlayLegacyAnimation>();
        a->animation = player;
        a->animationClip = std::move(clip);
        return a;
    }
    float ScaleX() const { return object->GetTransform()->LocalScale().x; }
};

} // namespace

TEST_F(LegacyTest, AShowPlaysTheClipByNameAndCompletesAfterItsLength) {
    handler->showAnimation = Legacy(Grow(0.5f, 1.0f));
    Frames(1);
    handler->SetActive(false, true, nullptr);
    auto show = handler->SetActiveAsync(true);
    EXPECT_TRUE(player->IsPlaying("Grow"));
    Frames(8); // 0.4 s
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_GT(ScaleX(), 0.0f);
    EXPECT_LT(ScaleX(), 1.0f);
    // Eleven frames make 0.55 s, just past the clip's 0.5 s.
    Frames(3);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(LegacyTest, TheWaitRunsOnScaledTime) {
    handler->hideAnimation = Legacy(Grow(0.5f, 1.0f));
    Frames(1);
    engine::Time::SetTimeScale(0.5f);
    auto hide = handler->SetActiveAsync(false);
    Frames(15); // 0.375 s of scaled time
    EXPECT_FALSE(hide.IsCompleted());
    EXPECT_TRUE(object->ActiveSelf());
    // 22 frames of 0.05 s at half speed make 0.55 s of scaled time. On unscaled time the hide
    // would already have ended within the first 15 frames, which last 0.75 s.
    Frames(7);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(LegacyTest, SkipShowsTheLastFrameWhateverTheClipsLength) {
    for (float length : {0.25f, 1.0f, 3.0f}) {
        SCOPED_TRACE(length);
        // The length goes into the name because all three clips stay on the same player, which
        // finds them by name.
        auto clip = Grow(length, 2.0f, "Grow" + std::to_string(length));
        auto animation = Legacy(clip);
        animation->Begin();
        Frames(2);
        animation->Skip();
        EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
        // The player no longer runs the clip, so the next frames keep the end state.
        EXPECT_FALSE(player->IsPlaying(clip->Name()));
        Frames(2);
        EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
    }
}

TEST_F(LegacyTest, FirstFrameSkipsTheShowClipToItsEnd) {
    handler->showAnimation = Legacy(Grow(2.0f, 1.5f));
    Frames(1);
    EXPECT_TRUE(handler->IsActive());
    EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
}

TEST_F(LegacyTest, WithoutAClipOrAPlayer) {
    auto noClip = Legacy(nullptr);
    EXPECT_TRUE(noClip->Begin().IsCompleted());
    noClip->Skip();

    // Without a player nothing plays, but the wait still lasts the clip's length.
    auto noPlayer = Legacy(Grow(0.2f, 1.0f));
    noPlayer->animation = nullptr;
    auto wait = noPlayer->Begin();
    EXPECT_FALSE(wait.IsCompleted());
    // 0.25 s, past the clip's 0.2 s.
    Frames(5);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    noPlayer->Skip();
}

TEST_F(LegacyTest, AnUnknownClipNameWarnsAndStillWaits) {
    auto stray = sys::MakeRef<engine::AnimationClip>();
    stray->SetName("Stray");
    // Unlike the clips from Grow, this one is never added to the player, so its name can't be
    // found there.
    stray->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 0.0f, 0.1f, 1.0f));
    testsupport::LogCapture log;
    auto wait = Legacy(stray)->Begin();
    const auto warnings = log->Messages(sys::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "The animation state Stray could not be played because it couldn't be found!");
    Frames(3);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}
