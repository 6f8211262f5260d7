// An on/off control: a click flips it; the value stream reports each change. The check graphic
// shows while it is on. Toggles of one group switch each other off.
#pragma once

#include "engine/ui/Selectable.h"
#include "rx/Subject.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other)
        : sys::Object(other), Behaviour(other), allowSwitchOff_(other.allowSwitchOff_) {}
    ENGINE_CLONEABLE(ToggleGroup)

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    void NotifyToggleOn(Toggle& toggle);
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    bool AnyTogglesOn() const;

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other)
        : sys::Object(other), Selectable(other), isOn_(other.isOn_), graphic_(other.graphic_),
          group_(other.group_) {}
    ENGINE_CLONEABLE(Toggle)
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(graphic_, group_);
    }
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    // Notifies the value stream when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    sys::Ref<rx::IObservable<bool>> OnValueChangedAsObservable() const { return onValueChanged_; }
    const sys::Ref<Graphic>& CheckGraphic() const { return graphic_; }
    void SetCheckGraphic(sys::Ref<Graphic> g) {
        graphic_ = std::move(g);
        UpdateGraphic();
    }
    const sys::Ref<ToggleGroup>& Group() const { return group_; }
    void SetGroup(sys::Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    sys::Ref<Graphic> graphic_;
    sys::Ref<ToggleGroup> group_;
    sys::Ref<rx::Subject<bool>> onValueChanged_ = sys::MakeRef<rx::Subject<bool>>();
};

} // namespace engine
