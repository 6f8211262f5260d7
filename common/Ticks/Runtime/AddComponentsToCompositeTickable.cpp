/*
 * Ties the membership of chosen components in a composite to this component's enabled state.
 * OnEnable remembers the composite it joins and OnDisable leaves that same one, both turning
 * entries into tickables through AsTickable. Reset and OnValidate only fill and check the list.
 */
#include "Ticks/Runtime/AddComponentsToCompositeTickable.h"

#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Ticks {

void AddComponentsToCompositeTickable::Reset() {
    settings_.components.clear();
    for (auto& component : GetComponents<engine::Component>()) {
        if (sys::Is<ITickable>(component)) {
            settings_.components.push_back(component);
        }
    }
}

void AddComponentsToCompositeTickable::OnValidate() {
    for (auto& component : settings_.components) {
        // Empty entries are passed over without an error, matching AsTickable.
        if (engine::Alive(component) && !sys::Is<ITickable>(component)) {
            sys::Log::Error(sys::TypeOfInstance(*component).Name() + " does not implement ITickable", this);
        }
    }
}

sys::Ref<ITickable>
AddComponentsToCompositeTickable::AsTickable(const sys::Ref<engine::Component>& component) {
    return engine::Alive(component) ? sys::Cast<ITickable>(component) : nullptr;
}

void AddComponentsToCompositeTickable::OnEnable() {
    // Covers both an unset asset and an asset with no value, and throws before joined_ changes.
    if (!settings_.tickables || !settings_.tickables->Value()) {
        throw sys::NullReferenceException();
    }
    // Kept so that disabling leaves the composite it joined, even when the asset was reset and
    // holds another one by then.
    joined_ = settings_.tickables->Value();
    for (auto& component : settings_.components) {
        if (auto tickable = AsTickable(component)) {
            joined_->Add(tickable);
        }
    }
}

void AddComponentsToCompositeTickable::OnDisable() {
    // joined_ is emptied before the loop, so a repeated call finds nothing to leave and returns.
    auto composite = std::move(joined_);
    joined_ = nullptr;
    if (!composite) {
        return;
    }
    for (auto& component : settings_.components) {
        if (auto tickable = AsTickable(component)) {
            composite->Remove(tickable);
        }
    }
}

} // namespace Kavo::Ticks
