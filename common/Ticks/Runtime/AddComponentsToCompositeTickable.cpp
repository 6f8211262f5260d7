#include "Ticks/Runtime/AddComponentsToCompositeTickable.h"

#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Ticks {

void AddComponentsToCompositeTickable::Reset() {
    components_.clear();
    for (auto& component : GetComponents<engine::Component>()) {
        if (sys::Is<ITickable>(component)) {
            components_.push_back(component);
        }
    }
}

void AddComponentsToCompositeTickable::OnValidate() {
    for (auto& component : components_) {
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
    if (!tickables_ || !tickables_->Value()) {
        throw sys::NullReferenceException();
    }
    // Kept so that disabling leaves the composite it joined, even when the asset was reset and
    // holds another one by then.
    joined_ = tickables_->Value();
    for (auto& component : components_) {
        if (auto tickable = AsTickable(component)) {
            joined_->Add(tickable);
        }
    }
}

void AddComponentsToCompositeTickable::OnDisable() {
    auto composite = std::move(joined_);
    joined_ = nullptr;
    if (!composite) {
        return;
    }
    for (auto& component : components_) {
        if (auto tickable = AsTickable(component)) {
            composite->Remove(tickable);
        }
    }
}

} // namespace Kavo::Ticks
