// An on/off control: a click flips it; the value stream reports each change. The check graphic
// shows while it is on. Toggles of one group switch each other off.
#pragma once

#include "engine/ui/Selectable.h"
#include "rx/Subject.h"

#include <vector>

namespace engine {

class Toggle;

// The designer-set fields of a toggle group, copied whole with its object; its members are not.
struct ToggleGroupSettings {
    bool allowSwitchOff = false;
    bool operator==(const ToggleGroupSettings&) const = default;
};

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other)
        : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(ToggleGroup)

    const ToggleGroupSettings& Settings() const { return settings_; }
    void SetSettings(const ToggleGroupSettings& settings) { settings_ = settings; }

    bool AllowSwitchOff() const { return settings_.allowSwitchOff; }
    void SetAllowSwitchOff(bool v) { settings_.allowSwitchOff = v; }
    void NotifyToggleOn(Toggle& toggle);
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    bool AnyTogglesOn() const;

private:
    ToggleGroupSettings settings_;
    std::vector<Toggle*> toggles_;
};

// The toggle's own designer-set fields, beside the selectable's; copied whole with its object.
struct ToggleSettings {
    bool isOn = false;
    // Shown while the toggle is on.
    sys::Ref<Graphic> checkGraphic;
    sys::Ref<ToggleGroup> group;
    bool operator==(const ToggleSettings&) const = default;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : sys::Object(other), Selectable(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Toggle)
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(settings_.checkGraphic, settings_.group);
    }

    // The toggle's own settings; Selectable::Settings() holds the selectable's.
    const ToggleSettings& Settings() const { return settings_; }
    using Selectable::SetSettings;
    // As the field setters: it joins the group, shows its check graphic and reports a change of value.
    void SetSettings(const ToggleSettings& settings) {
        SetGroup(settings.group);
        SetCheckGraphic(settings.checkGraphic);
        SetIsOn(settings.isOn);
    }
    ~Toggle() override;

    bool IsOn() const { return settings_.isOn; }
    // Notifies the value stream when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    sys::Ref<rx::IObservable<bool>> OnValueChangedAsObservable() const { return onValueChanged_; }
    const sys::Ref<Graphic>& CheckGraphic() const { return settings_.checkGraphic; }
    void SetCheckGraphic(sys::Ref<Graphic> g) {
        settings_.checkGraphic = std::move(g);
        UpdateGraphic();
    }
    const sys::Ref<ToggleGroup>& Group() const { return settings_.group; }
    void SetGroup(sys::Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    ToggleSettings settings_;
    sys::Ref<rx::Subject<bool>> onValueChanged_ = sys::MakeRef<rx::Subject<bool>>();
};

} // namespace engine
