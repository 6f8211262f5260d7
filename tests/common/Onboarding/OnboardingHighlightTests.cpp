/*
 * Drives highlights through the controller and checks what the collection presenter does to a real
 * overlay hierarchy. A highlight goes in as a config that names an anchor asset and an animation
 * asset. The controller holds it under the anchor asset, and the presenter shows it on one of
 * three entries, taking the last entry first. Removal uses the same anchor asset, even after the
 * asset has been given another transform. The tests cover the blocker and background, a highlight
 * too many, the sorting order of the anchor's canvas, and the timing of the default pulse.
 */
#include "Onboarding/OnboardingHighlightUIButtonCollectionPresenter.h"
#include "ReactiveAssets/Runtime/BasicTypes/TransformReactiveAsset.h"
#include "engine/ui/Image.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace onboardingtest {
namespace {

using namespace Kavo::Onboarding;
using AnimationConfig = OnboardingHighlightUIButtonAnimationConfig;
using EntryPresenter = OnboardingHighlightUIButtonEntryPresenter;

// The cast gives null for an object whose transform is not a RectTransform, and callers use the
// result unchecked, so pass only objects made by CreateUIObject.
sys::Ref<engine::RectTransform> Rect(const sys::Ref<engine::GameObject>& go) {
    return std::dynamic_pointer_cast<engine::RectTransform>(go->GetTransform());
}

// An overlay with a collection presenter of three entries, its input blocker and background.
class OnboardingHighlightTest : public enginetest::EngineTest {
protected:
    sys::Ref<OnboardingHighlightUIButtonController> controller =
        sys::MakeRef<OnboardingHighlightUIButtonController>();
    sys::Ref<OnboardingHighlightUIButtonControllerReactiveAsset> asset =
        sys::MakeRef<OnboardingHighlightUIButtonControllerReactiveAsset>();
    // Set by SetUp. The tests read the blocker and the background through it.
    sys::Ref<OnboardingHighlightUIButtonCollectionPresenter> collection;
    // The same entries in the same order as the presenter's buttonHighlights, so an index here is
    // also the index in the presenter.
    std::vector<sys::Ref<EntryPresenter>> entries;

    // Builds the overlay while it is inactive and activates it last, so the presenters first
    // become active with their asset, blocker, background and entries already in place.
    void SetUp() override {
        // The asset carries the controller to the presenter, so it is filled before the overlay
        // becomes active.
        asset->ResetValue();
        asset->SetValue(controller);
        auto overlay = engine::CreateUIObject("Overlay");
        overlay->SetActive(false);
        overlay->AddComponent<engine::Canvas>();
        collection = overlay->AddComponent<OnboardingHighlightUIButtonCollectionPresenter>();
        collection->Model()->SetAsset(asset);
        collection->inputBlocker = engine::CreateUIObject("Blocker", overlay->GetTransform())
                                       ->AddComponent<Kavo::Animations::ActiveHandler>();
        collection->background = engine::CreateUIObject("Background", overlay->GetTransform())
                                     ->AddComponent<Kavo::Animations::ActiveHandler>();
        for (int i = 0; i < 3; ++i) {
            auto go = engine::CreateUIObject("Highlight" + std::to_string(i), overlay->GetTransform());
            auto entry = go->AddComponent<EntryPresenter>();
            auto frame = engine::CreateUIObject("Frame", go->GetTransform());
            // The canvas group sits on the Frame child, not on the entry's own object. The entry's
            // object is what gets switched on and off, while the frame is what the pulse scales
            // and fades.
            entry->canvasGroup = frame->AddComponent<engine::CanvasGroup>();
            entry->fillGraphic = frame->AddComponent<engine::Image>();
            entry->outlineGraphic =
                engine::CreateUIObject("Outline", frame->GetTransform())->AddComponent<engine::Image>();
            entry->shineGraphic =
                engine::CreateUIObject("Shine", frame->GetTransform())->AddComponent<engine::Image>();
            entry->uniformModifiers = {frame->AddComponent<engine::UniformRoundedCorners>()};
            collection->buttonHighlights.push_back(entry);
            entries.push_back(entry);
        }
        // This has to stay the last step: anything wired after it would be set on presenters that
        // are already active.
        overlay->SetActive(true);
    }

    // The object to highlight together with the asset that points at it. The asset is the key for
    // removal, so a test keeps both.
    struct Anchor {
        sys::Ref<engine::GameObject> object;
        sys::Ref<Kavo::ReactiveAssets::TransformReactiveAsset> asset;
    };
    // Makes a 120 x 60 object and an asset holding its transform. Without an order the object gets
    // no canvas, which is the bare case the sorting tests need.
    static Anchor MakeAnchor(const std::string& name, std::optional<int> ownCanvasOrder = std::nullopt) {
        Anchor anchor{engine::CreateUIObject(name),
                      sys::MakeRef<Kavo::ReactiveAssets::TransformReactiveAsset>()};
        Rect(anchor.object)->SetSizeDelta({120.0f, 60.0f});
        // Tests whether an order was given, not its value, so an order of 0 would still add a
        // canvas.
        if (ownCanvasOrder) {
            auto canvas = anchor.object->AddComponent<engine::Canvas>();
            canvas->SetSortingOrder(*ownCanvasOrder);
        }
        anchor.asset->ResetValue();
        anchor.asset->SetValue(anchor.object->GetTransform());
        return anchor;
    }
    // Sets only the two flags and leaves the rest of the animation config at its defaults. The
    // pulse test relies on that, since the radius, colour and timing it expects are those
    // defaults.
    static sys::Ref<OnboardingHighlightUIButtonConfig> Config(const Anchor& anchor, bool block, bool dark) {
        auto animation = sys::MakeRef<AnimationConfig>();
        animation->BlockOtherInput = block;
        animation->HasDarkBackgroundOverlay = dark;
        auto animationAsset = sys::MakeRef<OnboardingHighlightUIButtonAnimationConfigReactiveAsset>();
        animationAsset->ResetValue();
        animationAsset->SetValue(animation);
        auto config = sys::MakeRef<OnboardingHighlightUIButtonConfig>();
        config->SceneAnchor = anchor.asset;
        config->AnimationConfig = animationAsset;
        return config;
    }
    // Reads the entry's own active flag, which does not depend on whether the overlay above it is
    // active.
    bool Shown(int i) const { return entries[static_cast<std::size_t>(i)]->GetGameObject()->ActiveSelf(); }
};

// Runs the four flag combinations on one fixture. Each round must end with everything off, or its
// state would leak into the next, and because the entry is released it is entry 2 again in each
// round.
TEST_F(OnboardingHighlightTest, TheFlagsSwitchTheBlockerAndTheBackground) {
    struct Case {
        const char* name;
        bool block;
        bool dark;
    };
    for (const Case& c : {Case{"Neither", false, false}, Case{"Block", true, false},
                          Case{"Dark", false, true}, Case{"Both", true, true}}) {
        SCOPED_TRACE(c.name);
        auto anchor = MakeAnchor(c.name);
        controller->AddHighlight(Config(anchor, c.block, c.dark));
        EXPECT_TRUE(Shown(2));
        EXPECT_EQ(collection->inputBlocker->IsActive(), c.block);
        EXPECT_EQ(collection->background->IsActive(), c.dark);
        controller->RemoveHighlight(anchor.asset);
        EXPECT_FALSE(Shown(2));
        EXPECT_FALSE(collection->inputBlocker->IsActive());
        EXPECT_FALSE(collection->background->IsActive());
    }
}

// The removal of a highlight the presenter never showed must not fail the controller's caller,
// which has removed it already.
TEST_F(OnboardingHighlightTest, AFourthHighlightWarnsAndItsRemovalSucceeds) {
    // The anchors are kept for the whole test because the fourth is needed again for its removal.
    std::vector<Anchor> anchors;
    for (int i = 0; i < 4; ++i) {
        anchors.push_back(MakeAnchor("Button" + std::to_string(i)));
        controller->AddHighlight(Config(anchors.back(), false, false));
    }
    // Comparing the whole list shows that the first three highlights gave no warning and the
    // fourth gave exactly one.
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              std::vector<std::string>{OnboardingHighlightUIButtonCollectionPresenter::NoFreeEntryWarning});
    EXPECT_NO_THROW(controller->RemoveHighlight(anchors[3].asset));
    // The three entries still belong to the first three anchors, so removing the fourth must not
    // hide any of them.
    EXPECT_TRUE(Shown(0) && Shown(1) && Shown(2));
    EXPECT_FALSE(controller->ActiveHighlights()->ContainsKey(anchors[3].asset));
    // A try block instead of EXPECT_THROW, so that the message can be compared too. FAIL covers
    // the case where nothing is thrown, and Button3 in the text is the name given to the fourth
    // object above.
    try {
        controller->RemoveHighlight(anchors[3].asset);
        FAIL() << "a second removal is the controller's own error";
    } catch (const sys::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The scene anchor is not currently highlighted. Button3 (Parameter 'sceneAnchor')");
    }
}

// Covers both ways of raising an anchor. One with its own canvas at 7 has that order changed and
// later restored, while a bare one is given a canvas that must be gone afterwards.
TEST_F(OnboardingHighlightTest, ADarkenedAnchorIsRaisedAboveTheBackgroundAndPutBackAfter) {
    auto own = MakeAnchor("Own", 7);
    auto bare = MakeAnchor("Bare");
    controller->AddHighlight(Config(own, false, true));
    controller->AddHighlight(Config(bare, false, true));
    EXPECT_EQ(own.object->GetComponent<engine::Canvas>()->SortingOrder(),
              EntryPresenter::SortingOrderWithBackground);
    auto added = bare.object->GetComponent<engine::Canvas>();
    // An assertion that ends the test, because the lines below use the pointer.
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->SortingOrder(), EntryPresenter::SortingOrderWithBackground);
    EXPECT_TRUE(added->OverrideSorting());
    EXPECT_EQ(added->AdditionalShaderChannels(), engine::AdditionalCanvasShaderChannels::All);
    controller->RemoveHighlight(own.asset);
    controller->RemoveHighlight(bare.asset);
    // The canvases are checked only after a step, so the test does not demand that the added one
    // disappears within RemoveHighlight itself.
    Step();
    EXPECT_EQ(own.object->GetComponent<engine::Canvas>()->SortingOrder(), 7);
    EXPECT_EQ(bare.object->GetComponent<engine::Canvas>(), nullptr);
}

// The raise of a new anchor must put the earlier one back first: without that, the second
// anchor's own canvas was taken as added and destroyed, and the added one stayed at 30001.
TEST_F(OnboardingHighlightTest, AnAnchorKeepsItsOwnCanvasAfterTheHighlightMovesToItFromABareOne) {
    auto bare = MakeAnchor("Bare");
    auto own = MakeAnchor("Own", 7);
    controller->AddHighlight(Config(bare, false, true));
    auto added = bare.object->GetComponent<engine::Canvas>();
    ASSERT_NE(added, nullptr);
    // The highlight stays registered under bare.asset but now points at the other object, so only
    // the presenter's target changes.
    bare.asset->SetValue(own.object->GetTransform());
    Step();
    EXPECT_EQ(bare.object->GetComponent<engine::Canvas>(), nullptr) << "the added canvas went with the move";
    EXPECT_EQ(own.object->GetComponent<engine::Canvas>()->SortingOrder(),
              EntryPresenter::SortingOrderWithBackground);
    // Removed by the asset it was added with, although the object now highlighted is the one
    // called Own.
    controller->RemoveHighlight(bare.asset);
    Step();
    // Looked up afresh, since a canvas wrongly destroyed would show up here as null.
    auto kept = own.object->GetComponent<engine::Canvas>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->SortingOrder(), 7);
}

TEST_F(OnboardingHighlightTest, TheDefaultFramePulsesFromSixTenthsOverASecondThenPauses) {
    auto anchor = MakeAnchor("Button");
    controller->AddHighlight(Config(anchor, false, false));
    const auto& entry = entries[2];
    auto frame = entry->canvasGroup->GetTransform();
    EXPECT_EQ(entry->uniformModifiers[0]->Radius(), 20.0f);
    EXPECT_EQ(entry->fillGraphic->GetColor(), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    ASSERT_TRUE(entry->HighlightSequence());
    // One pass lasts 1.3 seconds: one second of movement and 0.3 of pause.
    EXPECT_NEAR(entry->HighlightSequence()->Duration(false), 1.3f, 1e-4f);
    EXPECT_NEAR(frame->LocalScale().x, 0.6f, 1e-4f);
    EXPECT_NEAR(entry->canvasGroup->Alpha(), 1.0f, 1e-4f);
    struct Sample {
        double step;
        float scale;
        float alpha;
    };
    // Ease-out for the scale, ease-in for the fade; the pause holds the end values.
    for (const Sample& s :
         {Sample{0.25, 0.775f, 0.9375f}, Sample{0.25, 0.9f, 0.75f}, Sample{0.25, 0.975f, 0.4375f},
          Sample{0.25, 1.0f, 0.0f}, Sample{0.25, 1.0f, 0.0f}, Sample{0.25, 0.744f, 0.96f}}) {
        // The steps add up, so the samples fall at 0.25, 0.5, 0.75, 1.0, 1.25 and 1.5 seconds. The
        // fifth lies in the pause. The last is 0.2 seconds into the second pass, where the scale
        // is 0.6 + 0.4 * 0.36 = 0.744 and the alpha 0.96, which shows that the sequence repeats.
        engine.Step(s.step);
        EXPECT_NEAR(frame->LocalScale().x, s.scale, 2e-3f);
        EXPECT_NEAR(entry->canvasGroup->Alpha(), s.alpha, 2e-3f);
    }
}

} // namespace
} // namespace onboardingtest
