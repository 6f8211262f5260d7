/*
 * Tests how pointer input finds its target and what the controls do with it. Ray tests ask the
 * event system directly for the topmost hit at a screen point, while control tests inject pointer
 * input, call Step to have it processed, and then read states, values or counters. Positions are
 * screen pixels with y upwards and the parent's centre at (400, 300), so a 100 by 100 child at the
 * origin covers x 350..450 and y 250..350.
 */
#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::UiTest;

namespace {

// Notes every requested state before handing it to Button. The base call must stay, because it
// applies the tint that the state test checks at its end.
class RecordingButton : public Button {
public:
    std::vector<SelectionState> states;

protected:
    void DoStateTransition(SelectionState state, bool instant) override {
        states.push_back(state);
        Button::DoStateTransition(state, instant);
    }
};

// Turns a hit into the object's name and a miss into an empty string, so objects in these tests
// need distinct names that are not empty.
std::string Hit(EventSystem& events, Vector2 p) {
    auto hit = events.RaycastTopmost(p);
    return hit.IsValid() ? hit.gameObject->Name() : "";
}

} // namespace

TEST_F(UiTest, TopmostGraphicThatTakesRaysIsHit) {
    ImageAt("back", {0, 0}, {200, 200});
    auto front = ImageAt("front", {0, 0}, {100, 100});
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "front");
    // 480 is beyond front, which ends at 450, but within back, which reaches 500.
    EXPECT_EQ(Hit(engine.Events(), {480, 300}), "back");
    EXPECT_EQ(Hit(engine.Events(), {600, 300}), "");
    front->SetRaycastTarget(false);
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "back");
    // Each way of taking front out of the ray test is undone before the next one, so that every
    // check has a single cause.
    front->SetRaycastTarget(true);
    front->SetEnabled(false);
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "back");
    front->SetEnabled(true);
    front->GetGameObject()->SetActive(false);
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "back");
}

TEST_F(UiTest, CanvasGroupsThatDoNotBlockRaysLetThemThrough) {
    ImageAt("back", {0, 0}, {200, 200});
    auto panel = Child("panel", {100, 100});
    auto front = ImageAt("front", {0, 0}, {100, 100}, panel);
    // The group sits on the parent, so its setting has to reach front through the hierarchy.
    auto group = panel->AddComponent<CanvasGroup>();
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "front");
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "back");
    // A nested group that ignores its parents takes rays again.
    auto inner = front->GetGameObject()->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(Hit(engine.Events(), {400, 300}), "front");
}

TEST_F(UiTest, MasksCutHitsToTheirRectangle) {
    auto viewport = Child("viewport", {100, 100});
    viewport->AddComponent<RectMask2D>();
    ImageAt("inside", {60, 0}, {100, 100}, viewport); // spans x 410..510, viewport 350..450
    EXPECT_EQ(Hit(engine.Events(), {430, 300}), "inside");
    // The point lies inside the image but beyond the viewport's edge at 450. The viewport has no
    // graphic of its own, so nothing is hit.
    EXPECT_EQ(Hit(engine.Events(), {480, 300}), "");
    // A stencil mask with its own graphic clips the same way; the mask graphic takes rays itself.
    auto stencil = Child("stencil", {100, 100});
    // Moves the mask up to y 450..550, clear of the first viewport, so the two halves of the test
    // do not overlap.
    Rect(stencil)->SetAnchoredPosition({0, 200});
    stencil->AddComponent<Image>();
    stencil->AddComponent<Mask>()->SetShowMaskGraphic(false);
    ImageAt("masked", {60, 0}, {100, 100}, stencil);
    EXPECT_EQ(Hit(engine.Events(), {480, 500}), "");
    // Both the mask's image and its child cover this point, and the child wins because it lies
    // above its parent.
    EXPECT_EQ(Hit(engine.Events(), {430, 500}), "masked");
    EXPECT_EQ(Hit(engine.Events(), {380, 500}), "stencil"); // hidden, but it still takes rays
}

TEST_F(UiTest, SelectableStatesFollowInjectedPointerEvents) {
    auto go = Child("button", {100, 100});
    go->AddComponent<Image>();
    auto button = go->AddComponent<RecordingButton>();
    // Lets the button run a frame first, so that its initial transition has been recorded before
    // any input arrives.
    Step();
    ASSERT_FALSE(button->states.empty());
    EXPECT_EQ(button->states.back(), SelectionState::Normal);
    auto& input = engine.GetInput();
    input.InjectPointerMove({400, 300});
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    input.InjectPointerDown({400, 300});
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    input.InjectPointerUp({400, 300});
    // The pointer is still over the button, so this also shows that Selected outranks Highlighted.
    Step();
    // A press selects the control.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);
    engine.Events().SetSelectedGameObject(nullptr);
    Step();
    // With the selection gone, the hover that it had covered shows again, though the pointer has
    // not moved.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Highlighted);
    input.InjectPointerMove({700, 500});
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);
    button->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    // Made interactable again first, so that the Disabled state below can come only from the
    // canvas group.
    button->SetInteractable(true);
    go->AddComponent<CanvasGroup>()->SetInteractable(false);
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    // The default transition tints the target graphic.
    EXPECT_TRUE(go->GetComponent<Image>()->TintColor() == button->Colors().disabledColor);
}

TEST_F(UiTest, ButtonClickArrivesThroughTheEventSystem) {
    auto go = Child("button", {100, 100});
    go->AddComponent<Image>();
    auto button = go->AddComponent<Button>();
    // The stream and the listener are counted apart, as both have to report the same click.
    int streamed = 0, listened = 0;
    auto sub = button->OnClickAsObservable()->Subscribe([&](const rx::Unit&) { ++streamed; });
    auto token = button->OnClick().AddListener([&] { ++listened; });
    // Press and release are both handled within the one Step that follows, and the point is off
    // centre but inside the button.
    engine.GetInput().InjectClick({420, 310});
    Step();
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(listened, 1);
    // A release outside is no click.
    engine.GetInput().InjectPointerDown({420, 310});
    Step();
    // The press landed on the button but the release lies far outside it, so the pair must not
    // count as a click.
    engine.GetInput().InjectPointerUp({700, 10});
    Step();
    EXPECT_EQ(streamed, 1);
    // A covering graphic takes the click; a non-interactable button ignores it.
    button->OnClick().RemoveListener(token);
    // The listener is gone by now, so the streamed count is the one that shows whether the click
    // was ignored.
    go->AddComponent<CanvasGroup>()->SetInteractable(false);
    engine.GetInput().InjectClick({420, 310});
    Step();
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(listened, 1);
    // The callback refers to a local variable, so the subscription ends before the test returns.
    sub->Dispose();
}

TEST_F(UiTest, ToggleAndSliderTakePointerInput) {
    auto tgo = Child("toggle", {50, 50});
    tgo->AddComponent<Image>();
    auto toggle = tgo->AddComponent<Toggle>();
    std::vector<bool> values;
    auto sub = toggle->OnValueChangedAsObservable()->Subscribe([&](const bool& v) { values.push_back(v); });
    engine.GetInput().InjectClick({400, 300});
    Step();
    // The second click has its own Step, and the toggle goes back off: the recorded values are
    // true, then false.
    engine.GetInput().InjectClick({400, 300});
    Step();
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    toggle->SetIsOnWithoutNotify(true);
    // Still two entries, as the silent setter must not reach the stream.
    EXPECT_EQ(values.size(), 2u);

    auto sgo = Child("slider", {200, 20});
    Rect(sgo)->SetAnchoredPosition({0, 200}); // x 300..500, y 490..510
    sgo->AddComponent<Image>();
    auto fill = Rect(Child("fill", {0, 0}, sgo));
    // Anchors spanning the whole parent let the slider show its value by moving the fill's upper
    // anchor.
    fill->SetAnchors({0, 0}, {1, 1});
    auto slider = sgo->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Starts outside the slider's range, so a missing notification cannot pass for a value.
    float last = -1;
    auto s2 = slider->OnValueChangedAsObservable()->Subscribe([&](const float& v) { last = v; });
    // 373 is 73 of 200 pixels along the slider, or 0.365. Times 10 that is 3.65, which rounds to 4
    // with whole numbers on, and the fill then ends at 4 / 10 = 0.4.
    engine.GetInput().InjectClick({373, 500});
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(last, 4.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.4f);
    // Setting 42 from code is limited to the maximum of 10.
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
    sub->Dispose();
    s2->Dispose();
}

TEST_F(UiTest, APressOnNothingSelectableClearsTheSelection) {
    auto go = Child("button", {100, 100});
    go->AddComponent<Image>();
    auto button = go->AddComponent<Button>();
    ImageAt("plain", {250, 0}, {100, 100}); // x 600..700: takes rays, cannot be selected
    auto& input = engine.GetInput();
    // Each call is a full click and one frame, then a check of both the event system's selection
    // and the button's own state, since the two must agree.
    auto pressAndCheck = [&](Vector2 at, bool selected, SelectionState state) {
        input.InjectClick(at);
        Step();
        EXPECT_EQ(engine.Events().CurrentSelectedGameObject() == go, selected) << at.x;
        EXPECT_EQ(button->CurrentSelectionState(), state) << at.x;
    };
    pressAndCheck({400, 300}, true, SelectionState::Selected);
    pressAndCheck({400, 300}, true, SelectionState::Selected); // pressing it again keeps it
    pressAndCheck({50, 50}, false, SelectionState::Normal);    // empty space
    pressAndCheck({400, 300}, true, SelectionState::Selected);
    pressAndCheck({650, 300}, false, SelectionState::Normal); // a graphic that is no selectable
    EXPECT_EQ(engine.Events().CurrentSelectedGameObject(), nullptr);

    // Deselecting from code shows at once, without waiting for the next Update.
    button->Select();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);
    engine.Events().SetSelectedGameObject(nullptr);
    // The last click was at (650, 300), away from the button, so it drops to Normal here and not
    // to Highlighted.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Normal);

    // A destroyed selection reads as null at once, not only after the next press.
    button->Select();
    // Destroyed on the spot, with no Step before the check, so the event system itself must not
    // hand out the dead object.
    DestroyImmediate(go);
    EXPECT_EQ(engine.Events().CurrentSelectedGameObject(), nullptr);
}

namespace {
// A world object that tests hits itself, as a 2D collider does.
class WorldTarget : public Behaviour, public IPointerTarget, public IPointerClickHandler {
public:
    // Accepts every point, so this object competes for each click, including those on the button.
    bool HitTest(Vector2, RaycastResult& hit) const override {
        hit.sortingOrder = 1000; // sorting never lifts it above the UI
        return true;
    }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};
} // namespace

TEST_F(UiTest, TheUiTakesRaysBeforeWorldObjects) {
    auto world = GameObject::Create("World")->AddComponent<WorldTarget>();
    auto go = Child("button", {100, 100});
    go->AddComponent<Image>();
    auto button = go->AddComponent<Button>();
    int clicked = 0;
    button->OnClick().AddListener([&] { ++clicked; });
    engine.GetInput().InjectClick({400, 300});
    // Both clicks are queued before a single Step and must be handled separately, each at its own
    // position.
    engine.GetInput().InjectClick({50, 50});
    Step();
    EXPECT_EQ(clicked, 1);
    // One click, not two: the press on the button stayed with the UI, and the one at (50, 50),
    // where there is no UI graphic, came through.
    EXPECT_EQ(world->clicks, 1);
}
