// A scene component that adds chosen components of its object to a composite of tickables while
// it is enabled.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "engine/Behaviour.h"

#include <utility>
#include <vector>

namespace Kavo::Ticks {

// The designer-set fields of the component, copied whole with its object.
struct AddComponentsToCompositeTickableSettings {
    std::vector<sys::Ref<engine::Component>> components;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>> tickables;
    bool operator==(const AddComponentsToCompositeTickableSettings&) const = default;
};

class AddComponentsToCompositeTickable : public engine::Behaviour {
public:
    AddComponentsToCompositeTickable() = default;
    AddComponentsToCompositeTickable(const AddComponentsToCompositeTickable& other)
        : sys::Object(other), engine::Behaviour(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(AddComponentsToCompositeTickable)

    // --- stored fields ---
    const AddComponentsToCompositeTickableSettings& Settings() const { return settings_; }
    void SetSettings(const AddComponentsToCompositeTickableSettings& settings) { settings_ = settings; }
    const std::vector<sys::Ref<engine::Component>>& Components() const { return settings_.components; }
    void SetComponents(std::vector<sys::Ref<engine::Component>> value) {
        settings_.components = std::move(value);
    }
    const sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>>& Tickables() const {
        return settings_.tickables;
    }
    void SetTickables(sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>> value) {
        settings_.tickables = std::move(value);
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(settings_.components); }

    // The editor's reset hook: every component of this object that is a tickable, in object order.
    void Reset();
    // The editor's validation: logs "<type> does not implement ITickable" for each entry that is not.
    void OnValidate();

protected:
    // Each entry in order joins the composite the asset holds now (NullReferenceException when it
    // holds none); an entry that is not a tickable fails with InvalidCastException there, after
    // the ones before it were added.
    void OnEnable() override;
    // Each entry in order leaves the composite it joined.
    void OnDisable() override;

private:
    // Null for an empty (null or destroyed) entry, which is skipped.
    static sys::Ref<ITickable> AsTickable(const sys::Ref<engine::Component>& component);

    AddComponentsToCompositeTickableSettings settings_;
    sys::Ref<CompositeTickable> joined_;
};

} // namespace Kavo::Ticks
