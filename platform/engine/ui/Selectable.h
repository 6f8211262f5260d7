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
    bool operator==(const ColorBlock&) const = default;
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

    // The designer-set fields of a selectable, copied whole with its object; the pointer's state is not.
    struct SelectableSettings {
        bool interactable = true;
        Transition transition = Transition::ColorTint;
        ColorBlock colors;
        // Null: the graphic on its own object, found when it wakes.
        sys::Ref<Graphic> targetGraphic;
        NavigationMode navigation = NavigationMode::Automatic;
        bool operator==(const SelectableSettings&) const = default;
    };

    Selectable() = default;
    Selectable(const Selectable& other) : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    void RemapReferences(const CloneMap& map) override { map.Remap(settings_.targetGraphic); }

    const SelectableSettings& Settings() const { return settings_; }
    // As SetInteractable, a change of interactable shows at once.
    void SetSettings(const SelectableSettings& settings);

    bool Interactable() const { return settings_.interactable; }
    void SetInteractable(bool v);
    // Interactable, and allowed by the canvas groups above.
    bool IsInteractable() const;
    Transition GetTransition() const { return settings_.transition; }
    void SetTransition(Transition t) { settings_.transition = t; }
    const ColorBlock& Colors() const { return settings_.colors; }
    void SetColors(const ColorBlock& c) { settings_.colors = c; }
    const sys::Ref<Graphic>& TargetGraphic() const { return settings_.targetGraphic; }
    void SetTargetGraphic(sys::Ref<Graphic> g) { settings_.targetGraphic = std::move(g); }
    // With Automatic, a press selects the control (it then shows Selected until another object
    // is selected).
    NavigationMode Navigation() const { return settings_.navigation; }
    void SetNavigation(NavigationMode m) { settings_.navigation = m; }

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

    SelectableSettings settings_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool evaluated_ = false;
};

using SelectableSettings = Selectable::SelectableSettings;

} // namespace engine
