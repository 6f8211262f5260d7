/*
 * Turns pointer, selection and interactable inputs into one selection state and tints a graphic to
 * match. The handlers update the pointer flags or the event system's selection, then call
 * EvaluateAndTransition, which derives the state afresh and calls DoStateTransition when it
 * differs from the last. Update repeats this check, since a canvas group or the selection can
 * change without a call here. OnDisable forgets the pointer and the last state, and OnEnable
 * forces a first transition.
 */
#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    if (!settings_.targetGraphic) {
        settings_.targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::SetSettings(const SelectableSettings& settings) {
    bool interactable = settings.interactable;
    bool was = settings_.interactable;
    settings_ = settings;
    // The old flag is put back before SetInteractable runs; otherwise that call would find no
    // difference and return before clearing the press or showing the change.
    settings_.interactable = was;
    SetInteractable(interactable);
}

void Selectable::SetInteractable(bool v) {
    if (settings_.interactable == v) {
        return;
    }
    settings_.interactable = v;
    // A press does not outlive the loss of interactability, so turning the control on again while
    // the button is held does not show Pressed.
    if (!v) {
        pointerDown_ = false;
    }
    if (IsActiveAndEnabled()) {
        EvaluateAndTransition(false);
    }
}

bool Selectable::IsInteractable() const {
    return settings_.interactable && (!Owner() || CanvasGroup::EffectAt(*Owner()).interactable);
}

bool Selectable::HasSelection() const {
    auto* e = Engine::CurrentOrNull();
    return e && Owner() && e->Events().CurrentSelectedGameObject().get() == Owner();
}

void Selectable::Select() {
    auto* e = Engine::CurrentOrNull();
    if (e && Owner() && !e->Events().AlreadySelecting()) {
        e->Events().SetSelectedGameObject(GetGameObject());
        EvaluateAndTransition(false);
    }
}

// The order of the tests is the priority: a held button shows Pressed even after the pointer
// leaves, and a selected control under the pointer shows Selected, not Highlighted.
SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    if (HasSelection()) {
        return SelectionState::Selected;
    }
    if (pointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant, bool force) {
    SelectionState s = Evaluate();
    if (!force && evaluated_ && s == state_) {
        return;
    }
    // Stored before the call so that an override reading CurrentSelectionState sees the new state.
    state_ = s;
    evaluated_ = true;
    DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool) {
    if (settings_.transition != Transition::ColorTint || !settings_.targetGraphic) {
        return;
    }
    Color c;
    switch (state) {
    case SelectionState::Normal:
        c = settings_.colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = settings_.colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = settings_.colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = settings_.colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = settings_.colors.disabledColor;
        break;
    }
    settings_.targetGraphic->SetTintColor(c * settings_.colors.colorMultiplier);
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true, true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    evaluated_ = false;
    state_ = SelectionState::Normal;
    // Tints directly rather than through Evaluate, which could still answer Selected or Disabled.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != 0) {
        return;
    }
    if (IsInteractable() && settings_.navigation != NavigationMode::None) {
        if (auto* e = Engine::CurrentOrNull()) {
            e->Events().SetSelectedGameObject(GetGameObject());
        }
    }
    // Set even when the control is not interactable; Evaluate tests that first and still answers
    // Disabled.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != 0) {
        return;
    }
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(PointerEventData&) {
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(PointerEventData&) {
    EvaluateAndTransition(false);
}

} // namespace engine
