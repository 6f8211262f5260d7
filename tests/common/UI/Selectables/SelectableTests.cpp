/*
 * Checks how buttons and toggles turn selection states into animations, and how those animations
 * run over time. A transition picks the config of its state, samples it once per frame until the
 * duration is used up and then reports its end. Most timing checks use a probe in place of a
 * visible effect, which logs the progress and target of each sample. Others apply real scale,
 * fade, anchor and offset animations and read the result from the object. Frames are stepped by
 * hand, so sample counts follow from the frame length and the duration.
 */
#include "UI/Selectables/AnchorSelectableAnimation.h"
#include "UI/Selectables/CompositeSelectableAnimation.h"
#include "UI/Selectables/CustomButton.h"
#include "UI/Selectables/CustomToggle.h"
#include "UI/Selectables/FadeSelectableAnimation.h"
#include "UI/Selectables/HoldableCustomButton.h"
#include "UI/Selectables/OffsetSelectableAnimation.h"
#include "UI/Selectables/ScaleSelectableAnimation.h"
#include "common/UI/UiTest.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace Kavo::Selectables::Presentation;
using engine::SelectionState;

namespace {

// Records what a transition did, to check the shared body's steps.
struct Probe final : SelectableAnimation<ScaleSelectableAnimationConfig> {
    using Config = ScaleSelectableAnimationConfig;
    // Progress and target are pushed together, so equal indices in the two lists belong to the
    // same sample.
    std::vector<float> samples;
    std::vector<float> targets;
    int starts = 0;
    int ends = 0;

protected:
    void OnStartAnimation() override { ++starts; }
    void OnEndAnimation() override { ++ends; }
    void Sample(float t, const Config& config) override {
        samples.push_back(t);
        targets.push_back(config.TargetScale);
    }
};

// Each state has its own scale, so a recorded target tells which config was used. Disabled is
// switched off, and its 0.5 should never turn up.
sys::Ref<Probe> MakeProbe() {
    auto p = sys::MakeRef<Probe>();
    p->normal = {{true}, 1.0f};
    p->highlighted = {{true}, 1.1f};
    p->pressed = {{true}, 0.9f};
    p->disabled = {{false}, 0.5f};
    p->selected = {{true}, 1.2f};
    return p;
}

struct SelectableTest : UiTest {
    sys::Ref<CustomButton> Button(const std::string& name,
                                  sys::Ref<ISelectableAnimation> animation = nullptr) {
        auto b = Object(name)->AddComponent<CustomButton>();
        b->animation = std::move(animation);
        // A fixed 0.2 s makes the number of frames a transition needs predictable.
        b->transitionDuration->Set(0.2f);
        return b;
    }
};

} // namespace

TEST_F(SelectableTest, TransitionSamplesEachFramesShareOfTheDuration) {
    auto probe = MakeProbe();
    // Sets the current frame delta to 0.05 before the transition starts. Each sample then adds
    // 0.05 / 0.2 = 0.25, and the fourth reaches 1.
    Frames(1, 0.05);
    auto task = probe->TransitionToHighlighted(0.2f, {});
    Frames(4, 0.05);
    EXPECT_TRUE(task.IsCompleted());
    ASSERT_EQ(probe->samples.size(), 4u);
    // The first sample uses the delta of the frame the transition started in.
    EXPECT_NEAR(probe->samples.back(), 1.0f, 1e-5f);
    EXPECT_EQ(probe->targets.back(), 1.1f);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->ends, 1);
}

TEST_F(SelectableTest, TransitionCases) {
    struct Case {
        const char* name;
        std::function<tasks::Task<>(Probe&)> run;
        std::size_t samples;
        float target;
    };
    const Case cases[] = {
        {"a state that is off uses the normal look",
         [](Probe& p) { return p.TransitionToDisabled(0.0f, {}); }, 1, 1.0f},
        {"duration zero samples the curve's end once",
         [](Probe& p) { return p.TransitionToPressed(0.0f, {}); }, 1, 0.9f},
        {"negative duration is instant too", [](Probe& p) { return p.TransitionToSelected(-1.0f, {}); }, 1,
         1.2f},
    };
    for (const auto& c : cases) {
        auto probe = MakeProbe();
        auto task = c.run(*probe);
        // No frame has run since the call, so an instant transition must finish inside it.
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        ASSERT_EQ(probe->samples.size(), c.samples) << c.name;
        EXPECT_EQ(probe->samples[0], 1.0f) << c.name;
        EXPECT_EQ(probe->targets[0], c.target) << c.name;
        EXPECT_EQ(probe->ends, 1) << c.name;
    }
}

TEST_F(SelectableTest, CancelledTransitionStopsQuietlyWithoutItsEnd) {
    auto probe = MakeProbe();
    tasks::CancellationTokenSource cts;
    auto task = probe->TransitionToSelected(1.0f, cts.Token());
    Frames(2);
    cts.Cancel();
    Frames(2);
    // Cancelling ends the task as a normal completion, so code awaiting it sees no exception.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(probe->ends, 0);
    // One sample at the call and one for each of the two frames before the cancel; the two frames
    // after it add none.
    EXPECT_EQ(probe->samples.size(), 3u);
}

TEST_F(SelectableTest, KindsSampleTowardsTheirConfig) {
    auto o = Object("Target");
    auto image = o->AddComponent<engine::Image>();
    auto scale = sys::MakeRef<ScaleSelectableAnimation>();
    scale->target = o->GetTransform();
    scale->pressed = {{true}, 0.5f};
    auto fade = sys::MakeRef<FadeSelectableAnimation>();
    fade->graphics = {image};
    fade->pressed = {{true}, 0.2f};
    auto composite = sys::MakeRef<CompositeSelectableAnimation>();
    composite->animations = {scale, fade};
    // Red at full alpha shows that the fade changes alpha alone and keeps the colour.
    image->SetColor(engine::Color{1, 0, 0, 1});
    auto task = composite->TransitionToPressed(0.2f, {});
    Frames(1, 0.1);
    // The composite is done only when its parts are, and 0.1 s is half of the 0.2 s they take.
    EXPECT_FALSE(task.IsCompleted());
    Frames(3, 0.1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(o->GetTransform()->LocalScale().z, 0.5f);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 0.2f}));
}

TEST_F(SelectableTest, StatesPassToListedButtonsAndTheirOwn) {
    auto a = Button("A");
    auto b = Button("B");
    auto c = Button("C");
    a->otherButtonsToTransition = {b};
    b->otherButtonsToTransition = {c};
    Frames(1);
    int downs = 0;
    c->OnPointerDownEvent().AddListener([&] { ++downs; });
    // Only A is told; C is listed by B and not by A, so the state has to travel two links to get
    // there.
    a->DoStateTransition(SelectionState::Pressed, false, false);
    EXPECT_EQ(b->CurrentState(), SelectionState::Pressed);
    EXPECT_EQ(c->CurrentState(), SelectionState::Pressed);
    // A state that is passed on also raises the receiver's pointer-down event, and does so once.
    EXPECT_EQ(downs, 1);
}

// A ring of buttons passes a state round once; followed blindly it would never end.
TEST_F(SelectableTest, ARingOfListedButtonsEndsWhereItBegan) {
    auto probeA = MakeProbe();
    auto probeB = MakeProbe();
    auto a = Button("A", probeA);
    auto b = Button("B", probeB);
    a->otherButtonsToTransition = {b};
    b->otherButtonsToTransition = {a};
    Frames(1);
    // Drops the samples of the starting look, so that the counts below belong to the highlight
    // alone.
    probeA->samples.clear();
    probeB->samples.clear();
    a->DoStateTransition(SelectionState::Highlighted, true, true);
    EXPECT_EQ(a->CurrentState(), SelectionState::Highlighted);
    EXPECT_EQ(b->CurrentState(), SelectionState::Highlighted);
    EXPECT_EQ(probeA->samples.size(), 1u);
    EXPECT_EQ(probeB->samples.size(), 1u);
}

TEST_F(SelectableTest, ButtonStartsInItsLookAndANewStateCancelsTheOld) {
    auto probe = MakeProbe();
    auto button = Button("Play", probe);
    Frames(1);
    // The starting look is a single sample at the normal scale, without an animation leading up to
    // it.
    EXPECT_EQ(probe->targets, (std::vector<float>{1.0f}));
    button->DoStateTransition(SelectionState::Highlighted, false, false);
    Frames(1);
    button->DoStateTransition(SelectionState::Pressed, false, false);
    Frames(10);
    // Two ends are expected: one from the starting look and one from the press.
    EXPECT_EQ(probe->targets.back(), 0.9f);
    // The highlight stopped when the press began: it never reached its end.
    EXPECT_EQ(probe->ends, 2);
    // Unchanged states are skipped unless asked.
    const auto before = probe->samples.size();
    button->DoStateTransition(SelectionState::Pressed, false, false);
    // A transition takes its first sample during the call, so an unchanged count right after it
    // proves that none began.
    EXPECT_EQ(probe->samples.size(), before);
    EXPECT_THROW(button->DoStateTransition(static_cast<SelectionState>(5), false, true),
                 sys::ArgumentOutOfRangeException);
}

TEST_F(SelectableTest, HeldButtonRepeatsByTheCurve) {
    auto o = Object("Hold");
    auto button = o->AddComponent<HoldableCustomButton>();
    // 0.5 s for the first ten repeats, 0.1 s after.
    button->holdTimeCurve = tween::AnimationCurve(
        {tween::Keyframe(0.0f, 0.5f, 0.0f, 0.0f), tween::Keyframe(1.0f, 0.1f, 0.0f, 0.0f)});
    std::vector<int> clickFrames;
    int frame = 0;
    // The listener reads `frame` by reference, and the loop below advances that same variable, so
    // each click is logged with the frame it fell in.
    button->OnClick().AddListener([&] { clickFrames.push_back(frame); });
    Frames(1, 0.05);
    engine::PointerEventData data;
    button->OnPointerDown(data);
    EXPECT_TRUE(button->IsHeld()->Value());
    // Frames of 1/16 s: 0.5 s is eight frames, 0.1 s takes two.
    for (frame = 1; frame <= 100; ++frame) {
        // 1/16 s is exact in binary, so eight frames add up to precisely 0.5 s with no rounding to
        // shift a click. 0.1 / 0.0625 = 1.6 frames, which becomes two.
        Frames(1, 0.0625);
    }
    // Ten slow clicks take 80 frames, and the remaining 20 leave ample room for the two fast ones
    // compared below.
    ASSERT_GE(clickFrames.size(), 12u);
    // The press itself does not click; otherwise the first entry would be frame 0.
    EXPECT_EQ(clickFrames[0], 8);
    for (std::size_t i = 1; i < 10; ++i) {
        EXPECT_EQ(clickFrames[i] - clickFrames[i - 1], 8) << i;
    }
    EXPECT_EQ(clickFrames[10] - clickFrames[9], 2);
    EXPECT_EQ(clickFrames[11] - clickFrames[10], 2);
    button->OnPointerUp(data);
    EXPECT_FALSE(button->IsHeld()->Value());
    const auto count = clickFrames.size();
    // A full second would hold several more repeats if the release had not stopped them.
    Frames(20, 0.05);
    EXPECT_EQ(clickFrames.size(), count);
}

TEST_F(SelectableTest, ToggleStartsInItsLookWithoutAnimatingAndAnimatesChanges) {
    auto probe = MakeProbe();
    auto o = Object("Toggle");
    // Kept inactive until the animation and the value are set, so the toggle's first look is
    // already the right one.
    o->SetActive(false);
    auto toggle = o->AddComponent<CustomToggle>();
    toggle->animation = probe;
    toggle->transitionDuration->Set(0.2f);
    toggle->SetIsOnWithoutNotify(true);
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(probe->samples, (std::vector<float>{1.0f}));
    // An on toggle wears the selected look, 1.2, and an off one goes back to normal, 1.0.
    EXPECT_EQ(probe->targets, (std::vector<float>{1.2f}));
    toggle->SetIsOn(false);
    // Five frames make 0.25 s, enough to finish the 0.2 s change.
    Frames(5, 0.05);
    // The starting look gave one sample and an instant change would add just one more, so a count
    // above two means the change was animated.
    EXPECT_GT(probe->samples.size(), 2u);
    EXPECT_EQ(probe->targets.back(), 1.0f);
}

TEST_F(SelectableTest, AnchorAndOffsetAnimationsMoveBothCorners) {
    auto o = engine::CreateUIObject("Panel");
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(o->GetTransform());
    auto anchors = sys::MakeRef<AnchorSelectableAnimation>();
    anchors->target = rect;
    anchors->pressed = {{true}, {0.1f, 0.2f}, {0.9f, 0.8f}};
    // With duration zero the end values are applied within the call, so the corners can be read
    // without running a frame.
    anchors->TransitionToPressed(0.0f, {});
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{0.9f, 0.8f}));
    auto offsets = sys::MakeRef<OffsetSelectableAnimation>();
    offsets->target = rect;
    offsets->selected = {{true}, {-5.0f, -5.0f}, {5.0f, 5.0f}};
    offsets->TransitionToSelected(0.0f, {});
    EXPECT_EQ(rect->OffsetMin(), (engine::Vector2{-5.0f, -5.0f}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vector2{5.0f, 5.0f}));
}
