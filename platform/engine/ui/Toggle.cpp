/*
 * Keeps toggles and their group in step: Set stores the new value, has the group switch the others
 * off, updates the check graphic and then emits the value. The group holds plain pointers to its
 * toggles, so a toggle leaves it when disabled, moved to another group or destroyed. A click
 * passes extra checks before it reaches the same Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) {
        toggles_.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Loops over a copy, since SetIsOn(false) emits to subscribers, who may enable or disable
    // toggles and so change toggles_ meanwhile.
    auto others = toggles_;
    for (Toggle* t : others) {
        if (t != &toggle && t->IsOn()) {
            t->SetIsOn(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

Toggle::~Toggle() {
    if (settings_.group) {
        settings_.group->Unregister(*this);
    }
}

void Toggle::SetGroup(sys::Ref<ToggleGroup> group) {
    if (settings_.group) {
        settings_.group->Unregister(*this);
    }
    settings_.group = std::move(group);
    if (settings_.group && IsActiveAndEnabled()) {
        settings_.group->Register(*this);
        if (settings_.isOn) {
            settings_.group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (settings_.group) {
        settings_.group->Register(*this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (settings_.group) {
        settings_.group->Unregister(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (settings_.isOn == on) {
        return;
    }
    settings_.isOn = on;
    // With A on and B being switched on, A goes off and emits false here, before B emits true
    // below.
    if (on && settings_.group && IsActiveAndEnabled()) {
        settings_.group->NotifyToggleOn(*this);
    }
    UpdateGraphic();
    if (notify) {
        onValueChanged_->OnNext(settings_.isOn);
    }
}

void Toggle::UpdateGraphic() {
    if (settings_.checkGraphic) {
        settings_.checkGraphic->SetEnabled(settings_.isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    // Only a click is refused here; SetIsOn(false) still switches the toggle off, which
    // NotifyToggleOn relies on.
    if (settings_.isOn && settings_.group && !settings_.group->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!settings_.isOn);
}

} // namespace engine
