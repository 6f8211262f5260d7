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
    if (group_) {
        group_->Unregister(*this);
    }
}

void Toggle::SetGroup(sys::Ref<ToggleGroup> group) {
    if (group_) {
        group_->Unregister(*this);
    }
    group_ = std::move(group);
    if (group_ && IsActiveAndEnabled()) {
        group_->Register(*this);
        if (isOn_) {
            group_->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) {
        group_->Register(*this);
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (group_) {
        group_->Unregister(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    isOn_ = on;
    if (on && group_ && IsActiveAndEnabled()) {
        group_->NotifyToggleOn(*this);
    }
    UpdateGraphic();
    if (notify) {
        onValueChanged_->OnNext(isOn_);
    }
}

void Toggle::UpdateGraphic() {
    if (graphic_) {
        graphic_->SetEnabled(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    if (isOn_ && group_ && !group_->AllowSwitchOff()) {
        return;
    }
    SetIsOn(!isOn_);
}

} // namespace engine
