/*
 * Checks a set of small helpers: bulk setters for text views, canvas scaling, life cycle logging,
 * animation start times, particle control and editor lookups. Those that are components are added
 * to objects in the fixture's engine, which is stepped by hand, and the result is read from the
 * component or transform they act on. The pure ratio calculation and the editor lookups run
 * without an engine. Several components get their fields after being added, so frames run or the
 * object is enabled only once the wiring is done.
 */
#include "Utilities/AssetDatabaseHelper.h"
#include "Utilities/CanvasScalingController.h"
#include "Utilities/ControlParticles.h"
#include "Utilities/InjectFromAssetDatabase.h"
#include "Utilities/LocalizationUtilities.h"
#include "Utilities/LogComponentLifeCycle.h"
#include "Utilities/OrthographicWorldCanvasScaler.h"
#include "Utilities/PlaySynchronizedAnimationClip.h"
#include "Utilities/RandomizeAnimationTime.h"
#include "Utilities/TextViewExtensions.h"
#include "common/UI/UiTest.h"
#include "engine/Random.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

using namespace Kavo::Utilities;

namespace {

// Holds parallel lists: texts[i] and views[i] sit on the same object, so a bulk call on views can
// be checked through texts. Both are emptied before the base tears the engine down.
struct UtilitiesTest : UiTest {
    std::vector<sys::Ref<engine::Text>> texts;
    TextViewExtensions::Views views;

    void MakeViews(int n) {
        for (int i = 0; i < n; ++i) {
            auto o = Object("View" + std::to_string(i));
            texts.push_back(o->AddComponent<engine::Text>());
            views.push_back(o->AddComponent<Kavo::UI::TextView>());
        }
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& t : texts) {
            out.push_back(t->GetText());
        }
        return out;
    }
    void TearDown() override {
        views.clear();
        texts.clear();
        UiTest::TearDown();
    }
};

} // namespace

TEST_F(UtilitiesTest, TextViewBulkSetters) {
    MakeViews(2);
    // A null list is accepted and nothing happens.
    TextViewExtensions::SetAll(nullptr, "ignored");
    TextViewExtensions::ClearAll(nullptr);
    TextViewExtensions::SetAll(&views, "a");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "a"}));
    TextViewExtensions::SetAll(&views, sys::Any(7));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"7", "7"}));
    // This call leaves its format on every view, so the array set after it, which names no format,
    // still renders "4/9". ClearAll removes the format along with the text, as the last check
    // shows.
    TextViewExtensions::SetAll(&views, "{0}/{1}", 2, std::vector<std::string>{"3", "9"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3/9", "3/9"}));
    TextViewExtensions::SetAll(&views, std::vector<std::string>{"4", "9"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4/9", "4/9"}));
    TextViewExtensions::SetAll(&views, engine::Color{1, 0, 0, 1});
    EXPECT_EQ(texts[1]->GetColor(), (engine::Color{1, 0, 0, 1}));
    TextViewExtensions::ClearAll(&views);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(views[0]->IsFormatStringInUse());
}

// The boundary is inclusive: 1080 by 1920 is exactly 0.5625 and still matches the width, giving 0,
// as does the narrower 1080 by 2400 at 0.45. 1536 by 2048 is 0.75 and switches to 1. The result is
// one of the two ends, with no blend between them.
TEST(CanvasScalingTest, MatchesWidthUpToNineBySixteen) {
    struct Case {
        int width, height;
        float match;
    };
    const Case cases[] = {{1080, 1920, 0.0f}, {1080, 2400, 0.0f}, {1536, 2048, 1.0f}, {1920, 1080, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(CanvasScalingController::GetMatchWidthOrHeight(c.width, c.height), c.match)
            << c.width << "x" << c.height;
    }
}

TEST_F(UtilitiesTest, CanvasScalingControllerSetsTheScalerWhenEnabled) {
    engine->App().SetScreenSize(1080, 1920);
    auto o = Object("Canvas");
    o->SetActive(false);
    auto scaler = o->AddComponent<engine::CanvasScaler>();
    // Starts from a value that is neither result, so that reading 0 proves the controller wrote
    // it.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto controller = o->AddComponent<CanvasScalingController>();
    // Called by hand while the object is inactive, before enabling applies the match.
    controller->Reset();
    o->SetActive(true);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0.0f);
    engine->App().SetScreenSize(1920, 1080);
    // The match is worked out on enabling, so the new screen size is picked up by switching the
    // object off and on.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
}

TEST_F(UtilitiesTest, OrthographicWorldCanvasScalerFitsTheCamera) {
    auto o = Object("WorldCanvas");
    auto scaler = o->AddComponent<Kavo::Template::UI::OrthographicWorldCanvasScaler>();
    // The size is assigned after the component is added, so the scale is read once a frame has
    // run. x and y shrink alike, and z stays at 1.
    scaler->orthographicSize = 11.04f;
    Frames(1);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().x, 0.01f);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().y, 0.01f);
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().z, 1.0f);
}

TEST_F(UtilitiesTest, LifeCycleLogNamesEachPoint) {
    // Capturing has to begin before the component is added, since Awake and OnEnable are logged
    // during that call and Start comes with the first frame.
    testsupport::LogCapture log;
    auto o = Object("Traced");
    o->AddComponent<LogComponentLifeCycle>();
    Frames(1);
    o->SetActive(false);
    // The object is already inactive here, so destroying it logs OnDestroy without a second
    // OnDisable. The frame after it lets the destruction take place.
    engine::Destroy(o);
    Frames(1);
    EXPECT_EQ(log->Messages(sys::LogLevel::Info),
              (std::vector<std::string>{"Traced Awake", "Traced OnEnable", "Traced Start", "Traced OnDisable",
                                        "Traced OnDestroy"}));
}

TEST_F(UtilitiesTest, RandomizeAnimationTimeDrawsFromTheSeededSource) {
    auto clip = sys::MakeRef<engine::AnimationClip>();
    clip->SetName("Idle");
    clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 2.0f));
    // Returns the time at which a new player starts for a given seed. The scope makes the local
    // generator the engine's random source and, being declared later, ends before that generator
    // is destroyed.
    auto startTime = [&](std::uint64_t seed) {
        sys::Random random(seed);
        engine::Random::Scope scope(random);
        auto o = Object("Animated");
        auto player = o->AddComponent<engine::Animation>();
        player->SetClip(clip);
        auto randomize = o->AddComponent<RandomizeAnimationTime>();
        randomize->Reset();
        // A step of zero length lets the component do its work without moving the animation on, so
        // the time read is the one drawn.
        Frames(1, 0.0);
        return player->GetState("Idle")->Time();
    };
    const float first = startTime(7);
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 2.0f);
    EXPECT_EQ(startTime(7), first);
    sys::Random expected(7);
    // The start time must be the first value drawn from the source, over the clip's full 2 s. An
    // extra draw before it would change the result even though the seed still repeats.
    EXPECT_FLOAT_EQ(first, expected.Range(0.0f, 2.0f));
}

// Outside the editor the lookups report nothing found through null, an empty list or false, while
// GetAsset throws, so its callers have to be ready for an exception.
TEST(EditorHelpersTest, FindNothingOutsideTheEditor) {
    EXPECT_EQ(AssetDatabaseHelper::GetFirst<sys::Object>(), nullptr);
    EXPECT_TRUE(AssetDatabaseHelper::GetAll<sys::Object>("t:Sprite").empty());
    EXPECT_FALSE(InjectFromAssetDatabase::RunOn(nullptr));
    EXPECT_THROW(InjectFromAssetDatabase(sys::TypeOf<sys::Object>()).GetAsset(), sys::Exception);
    EXPECT_EQ(LocalizationUtilities::CreateLocalizedString("t", "k", "v"), nullptr);
}

TEST_F(UtilitiesTest, ControlParticlesPlaysAndStopsEverySystem) {
    auto control = Object("Effects")->AddComponent<ControlParticles>();
    for (const char* name : {"Sparks", "Smoke"}) {
        auto system = Object(name)->AddComponent<engine::ParticleSystem>();
        // Stopped up front, so that a system which started by itself cannot make the Play check
        // pass.
        system->Stop();
        control->particleSystems.push_back(system);
    }
    control->Play();
    for (const auto& s : control->particleSystems) {
        EXPECT_TRUE(s->IsPlaying());
    }
    control->Stop();
    Frames(1);
    for (const auto& s : control->particleSystems) {
        // Emission is checked and not playing, because particles already released may live on
        // after a stop.
        EXPECT_FALSE(s->IsEmitting());
    }
}

TEST_F(UtilitiesTest, SynchronizedClipsShowTheSamePoseWhateverTheirStart) {
    auto clip = sys::MakeRef<engine::AnimationClip>();
    // The scale runs from 1 to 3 in one second, so the pose tells the clip time: 0.75 s gives 1 +
    // 2 × 0.75 = 2.5. The second object has been there for just 0.5 s and would show 2 if it
    // counted from its own start.
    clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f));
    auto first = Object("First");
    first->AddComponent<PlaySynchronizedAnimationClip>()->animation = clip;
    Frames(5, 0.25);
    auto second = Object("Second");
    second->AddComponent<PlaySynchronizedAnimationClip>()->animation = clip;
    Frames(2, 0.25);
    // 1.75 s of game time: 0.75 into the 1 s clip.
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(second->GetTransform()->LocalScale().x, 2.5f);
}
