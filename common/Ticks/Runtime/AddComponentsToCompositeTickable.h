// A scene component that adds chosen components of its object to a composite of tickables while
// it is enabled.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "engine/Behaviour.h"

#include <utility>
#include <vector>

namespace Kavo::Ticks {

class AddComponentsToCompositeTickable : public engine::Behaviour {
public:
    AddComponentsToCompositeTickable() = default;
    AddComponentsToCompositeTickable(const AddComponentsToCompositeTickable& other)
        : sys::Object(other), engine::Behaviour(other), components_(other.components_),
          tickables_(other.tickables_) {}
    ENGINE_CLONEABLE(AddComponentsToCompositeTickable)

    // --- stored fields ---
    const std::vector<sys::Ref<engine::Component>>& Components() const { return components_; }
    void SetComponents(std::vector<sys::Ref<engine::Component>> value) { components_ = std::move(value); }
    const sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>>& Tickables() const {
        return tickables_;
    }
    void SetTickables(sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>> value) {
        tickables_ = std::move(value);
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(components_); }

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

    std::vector<sys::Ref<engine::Component>> components_;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<CompositeTickable>> tickables_;
    sys::Ref<CompositeTickable> joined_;
};

} // namespace Kavo::Ticks
