// A control the player can point at and press: it tracks the pointer and derives its selection
// state (Normal, Highlighted, Pressed, Selected, Disabled), calling DoStateTransition whenever the
// state is evaluated. The default transition tints the target graphic.
#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class NavigationMode { None, Automatic };

    Selectable() = default;
    Selectable(const Selectable& other)
        : sys::Object(other), Behaviour(other), interactable_(other.interactable_),
          transition_(other.transition_), colors_(other.colors_), targetGraphic_(other.targetGraphic_),
          navigation_(other.navigation_) {}
    void RemapReferences(const CloneMap& map) override { map.Remap(targetGraphic_); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    const sys::Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(sys::Ref<Graphic> g) { targetGraphic_ = std::move(g); }
    // With Automatic, a press selects the control (it then shows Selected until another object
    // is selected).
    NavigationMode Navigation() const { return navigation_; }
    void SetNavigation(NavigationMode m) { navigation_ = m; }

    SelectionState CurrentSelectionState() const { return state_; }
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const;
    void Select();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Re-evaluates every frame, so that canvas-group and selection changes show.
    void Update() override;
    // Called with every evaluated state (also unchanged ones when `force` made it run).
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Derives the state and calls DoStateTransition when it changed (or always with `force`).
    void EvaluateAndTransition(bool instant, bool force = false);

private:
    SelectionState Evaluate() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    sys::Ref<Graphic> targetGraphic_;
    NavigationMode navigation_ = NavigationMode::Automatic;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool evaluated_ = false;
};

} // namespace engine
