/*
 * Runs the controller and a real presenter with a particle system, frame by frame, and checks how
 * many icons leave, when they leave and how the count falls. A burst becomes a limited number of
 * particles, each carrying a whole share of the count that is taken off when the particle lands.
 * Tests finish the setup and then call Start, which switches the presenter on and usually adds a
 * target to hit. A separate fixture at the end checks where icons are emitted for two scaling
 * modes.
 */
#include "UI/FlyingIcons/FlyingIconsController.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "UI/FlyingIcons/FlyingIconsPresenter.h"
#include "engine/Application.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Kavo::FlyingIcons;
using engine::Vector3;

// Icons leave the presenter straight up at 6 units a second; the counter's target sits 0.5 up
// (about five frames away at 60 frames a second) unless a test moves it out of reach.
class FlyingIconsPresenterTest : public enginetest::EngineTest {
protected:
    sys::Ref<FlyingIconsController> controller = sys::MakeRef<FlyingIconsController>();
    sys::Ref<FlyingIconsControllerReactiveAsset> asset = sys::MakeRef<FlyingIconsControllerReactiveAsset>();
    sys::Ref<engine::GameObject> go;
    sys::Ref<engine::ParticleSystem> ps;
    sys::Ref<FlyingIconsPresenter> presenter;
    // The outstanding count as it changed, with repeats left out. It starts with 0, the value
    // received on subscribing.
    std::vector<std::int32_t> counts;
    sys::Ref<rx::IDisposable> countSubscription;

    void SetUp() override {
        engine::Application::SetTargetFrameRate(60);
        asset->ResetValue();
        asset->SetValue(controller);
        go = engine::GameObject::Create("Icons");
        // Stays off until Start, so a test can still change the lifetime or the frame rate before
        // the presenter is enabled.
        go->SetActive(false);
        ps = go->AddComponent<engine::ParticleSystem>();
        // Keeps the system from emitting by itself, so that particles come from a burst or from a
        // test's own Emit call.
        ps->SetPlayOnAwake(false);
        ps->SetRateOverTime(0.0f);
        ps->SetLoop(false);
        ps->SetDuration(1.0f);
        // With no radius and no angle the icons leave from one point in one direction, which makes
        // their landing times predictable.
        ps->SetShapeRadius(0.0f);
        ps->SetShapeAngle(0.0f);
        ps->SetShapeDirection(Vector3::up());
        ps->SetStartSpeed(6.0f);
        ps->SetStartLifetime(3.0f);
        presenter = go->AddComponent<FlyingIconsPresenter>();
        presenter->controller = asset;
        presenter->particles = ps;
        presenter->maxParticleCountPerBurst = 20;
        countSubscription = controller->OutstandingCount()->Subscribe([this](const std::int32_t& c) {
            if (counts.empty() || counts.back() != c) {
                counts.push_back(c);
            }
        });
    }
    // The callback writes into this fixture, so it is detached before the fixture's members are
    // destroyed.
    void TearDown() override { countSubscription->Dispose(); }

    void Start(bool withTarget = true) {
        if (withTarget) {
            ps->AddCollisionTarget(Vector3{0.0f, 0.5f, 0.0f}, 0.1f);
        }
        go->SetActive(true);
    }

    int FramesUntil(const tasks::Task<>& task) {
        return StepUntil([&] { return task.IsCompleted(); });
    }
};

TEST_F(FlyingIconsPresenterTest,
       ABurstAboveTheLimitEmitsTheLimitOfIconsEachWorthItsShareAndCountsDownAsTheyLand) {
    Start();
    auto burst = controller->BurstAsync({}, 100);
    EXPECT_EQ(controller->OutstandingCount()->Value(), 100);
    // The limit of 20 icons for a count of 100 makes each worth 5. The 20 shares are queued during
    // the call, before the icons have all left.
    EXPECT_FLOAT_EQ(presenter->CountPerParticle(), 5.0f);
    EXPECT_EQ(presenter->QueuedWorthCount(), 20u);
    bool completedBeforeLastLanding = false;
    for (int frame = 0; frame < 120 && !burst.IsCompleted(); ++frame) {
        Step();
        // Checked in the same frame, because once the loop is over an early completion could no
        // longer be told from a correct one.
        if (burst.IsCompleted() && controller->OutstandingCount()->Value() != 0) {
            completedBeforeLastLanding = true;
        }
    }
    EXPECT_TRUE(burst.IsCompleted());
    EXPECT_FALSE(completedBeforeLastLanding);
    // First the 0 from subscribing, then 100 down to 0 in steps of 5: one value for the burst and
    // one for each of the 20 landings.
    std::vector<std::int32_t> expected{0};
    for (int c = 100; c >= 0; c -= 5) {
        expected.push_back(c);
    }
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(presenter->QueuedWorthCount(), 0u);
}

TEST_F(FlyingIconsPresenterTest, IconsCarryWholeWorthsSoTheCountAlwaysReturnsToZero) {
    struct Case {
        std::int32_t count;
        std::int32_t limit;
        std::vector<std::int32_t> counts;
    };
    // 10 over 3 icons: worths 4, 3, 3 (shares of 3.33 would leave the count at 1 or -1).
    const std::vector<Case> cases = {
        {10, 3, {10, 6, 3, 0}},
        {7, 7, {7, 6, 5, 4, 3, 2, 1, 0}},
        {5, 2, {5, 2, 0}},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Clears the history, so that each list begins with the jump to the burst's count. The
        // cases share one presenter, so a remainder left by one would show in the next. For 5 over
        // 2 icons the shares are 3 and 2, giving 5, 2, 0.
        counts.clear();
        auto burst = controller->BurstAsync({}, c.count, c.limit);
        FramesUntil(burst);
        EXPECT_TRUE(burst.IsCompleted());
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(presenter->TotalOutstandingCount()->Value(), 0.0f);
    }
}

TEST_F(FlyingIconsPresenterTest, ABurstOfOneEmitsItsIconAtOnce) {
    Start();
    controller->Burst({}, 1);
    EXPECT_EQ(ps->ParticleCount(), 1);
}

TEST_F(FlyingIconsPresenterTest, ABurstSmallerThanItsFrameCountIsSpreadOverTheDuration) {
    // Without a target and with 3 s of life no icon vanishes during the 60 frames, so the live
    // number equals the number emitted.
    Start(false);
    controller->Burst({}, 5);
    // The first icon leaves at once, the others at even steps through the 60 frames.
    std::vector<int> live{ps->ParticleCount()};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        live.push_back(ps->ParticleCount());
    }
    EXPECT_EQ(live.front(), 1);
    EXPECT_EQ(live.back(), 5);
    int rises = 0;
    for (std::size_t i = 1; i < live.size(); ++i) {
        // Never two icons in one frame; the first icon plus four single rises makes the five.
        EXPECT_LE(live[i] - live[i - 1], 1) << "frame " << i;
        rises += live[i] > live[i - 1] ? 1 : 0;
    }
    EXPECT_EQ(rises, 4);
}

TEST_F(FlyingIconsPresenterTest, ALargeBurstEmitsEveryFrameOfTheDuration) {
    Start(false);
    // The last argument lifts the limit from the fixture's 20 to 120. Spread over 60 frames that
    // is 2 icons a frame: the first 2 leave inside this call, and 59 steps bring the rest, so
    // frame i shows 2 * (i + 1).
    controller->Burst({}, 120, 120);
    std::vector<int> live{ps->ParticleCount()};
    for (int frame = 0; frame < 59; ++frame) {
        Step();
        live.push_back(ps->ParticleCount());
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_EQ(live[i], 2 * static_cast<int>(i + 1)) << "frame " << i;
    }
}

TEST_F(FlyingIconsPresenterTest, WithoutATargetFrameRateTheWholeBurstLeavesAtOnce) {
    // At -1 there is no number of frames to spread the burst over. SetUp puts the rate back to 60
    // for the next test.
    engine::Application::SetTargetFrameRate(-1);
    Start(false);
    controller->Burst({}, 8);
    EXPECT_EQ(ps->ParticleCount(), 8);
}

TEST_F(FlyingIconsPresenterTest, IconsThatNeverLandAreCountedOnceTheParticleSystemIsEmpty) {
    // The icons die after half a second with nothing to hit, so no landing ever lowers the count.
    // It has to be cleared once the system is empty, or the task would wait forever.
    ps->SetStartLifetime(0.5f);
    Start(false);
    auto burst = controller->BurstAsync({}, 30);
    const int frames = FramesUntil(burst);
    EXPECT_TRUE(burst.IsCompleted());
    // Emission over 1 s, then the last icon's 0.5 s of life.
    EXPECT_GE(frames, 60);
    // 60 frames of emission and 30 of life make about 90, which leaves a little room below the
    // limit.
    EXPECT_LE(frames, 100);
    EXPECT_EQ(controller->OutstandingCount()->Value(), 0);
}

TEST_F(FlyingIconsPresenterTest, DisablingTheOnlyPresenterCompletesAllBurstsAndLaterBurstsCountAfresh) {
    Start();
    auto a = controller->BurstAsync({}, 40);
    auto b = controller->BurstAsync({}, 15);
    // Interrupts both bursts before a single frame has run, with 55 still outstanding.
    go->SetActive(false);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_EQ(controller->OutstandingCount()->Value(), 0);

    go->SetActive(true);
    // The new burst must find no shares left over from the 55; old ones would be taken for its
    // icons and the count would not end at 0.
    auto c = controller->BurstAsync({}, 4);
    FramesUntil(c);
    EXPECT_TRUE(c.IsCompleted());
    EXPECT_EQ(controller->OutstandingCount()->Value(), 0);
    EXPECT_EQ(presenter->TotalOutstandingCount()->Value(), 0.0f);
}

TEST_F(FlyingIconsPresenterTest, ACollisionWithNoWorthQueuedIsLoggedAndIgnored) {
    Start();
    ps->Emit(2); // icons that no burst sent
    // More than the five or so frames an icon needs to reach the target. Two icons were emitted,
    // yet one warning is expected, and the count must not drop below 0.
    Step(10);
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              std::vector<std::string>{"No particle worth to dequeue"});
    EXPECT_EQ(controller->OutstandingCount()->Value(), 0);
}

TEST_F(FlyingIconsPresenterTest, AHoldKeepsTheCounterBackUntilReleased) {
    Start();
    auto hold = controller->IncreaseOutstandingCount(3);
    EXPECT_EQ(controller->OutstandingCount()->Value(), 3);
    hold->Dispose();
    EXPECT_EQ(controller->OutstandingCount()->Value(), 0);
}

TEST_F(FlyingIconsPresenterTest, TheSpriteRegionBecomesTheParticlesTextureOffsetAndScale) {
    auto sprite = engine::Sprite::Create("coin", "atlas.png", engine::Rect{64.0f, 32.0f, 32.0f, 16.0f});
    // Offset and scale are fractions of the texture size: 64 / 256 = 0.25 and 32 / 128 = 0.25 for
    // the offset, 32 / 256 = 0.125 and 16 / 128 = 0.125 for the scale.
    sprite->SetTextureSize(256, 128);
    presenter->SetSprite(sprite);
    EXPECT_EQ(ps->Texture().mainTexture, sprite);
    EXPECT_FLOAT_EQ(ps->Texture().offset.x, 0.25f);
    EXPECT_FLOAT_EQ(ps->Texture().offset.y, 0.25f);
    EXPECT_FLOAT_EQ(ps->Texture().scale.x, 0.125f);
    EXPECT_FLOAT_EQ(ps->Texture().scale.y, 0.125f);
}

} // namespace

namespace {

using namespace Kavo::FlyingIcons;
using engine::Vector3;

class FlyingIconsEmissionTest : public enginetest::EngineTest {};

TEST_F(FlyingIconsEmissionTest, TheEmissionPointIsTheSourceOnTheCanvasPlaneOrRelativeToThePresenter) {
    auto camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto canvasObject = engine::GameObject::Create("Canvas");
    auto canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    auto controller = sys::MakeRef<FlyingIconsController>();
    auto asset = sys::MakeRef<FlyingIconsControllerReactiveAsset>();
    asset->ResetValue();
    asset->SetValue(controller);

    struct Case {
        engine::ParticleSystemScalingMode mode;
        Vector3 expected;
    };
    // A source far behind the canvas is seen at (3, 2): on the canvas plane (z 0) that is 2, 1
    // from the presenter at (1, 1, 0); in local scaling it is simply source minus presenter.
    const std::vector<Case> cases = {{engine::ParticleSystemScalingMode::Hierarchy, {2.0f, 1.0f, 0.0f}},
                                     {engine::ParticleSystemScalingMode::Local, {2.0f, 1.0f, 50.0f}}};
    for (const auto& c : cases) {
        auto go = engine::GameObject::Create("Icons", canvasObject->GetTransform());
        go->SetActive(false);
        go->GetTransform()->SetPosition({1.0f, 1.0f, 0.0f});
        auto ps = go->AddComponent<engine::ParticleSystem>();
        ps->SetPlayOnAwake(false);
        ps->SetScalingMode(c.mode);
        auto presenter = go->AddComponent<FlyingIconsPresenter>();
        presenter->controller = asset;
        presenter->particles = ps;
        go->SetActive(true);
        // The burst itself moves the emission point, so it can be read back without stepping a
        // frame.
        controller->Burst({3.0f, 2.0f, 50.0f}, 1);
        const Vector3 shape = ps->ShapePosition();
        EXPECT_NEAR(shape.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(shape.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(shape.z, c.expected.z, 1e-3f);
        // Takes this presenter out before the next case; the controller draws with its first
        // consumer, so the next presenter would otherwise get no burst.
        go->SetActive(false);
    }
}

} // namespace
