// A presenter that hands its model on to child presenters, in array order.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"

#include <vector>

namespace Kavo::ReactiveAssets {

template <class T>
class CompositeReactiveAssetReferenceComponent : public ReactiveAssetReferenceComponent<T> {
public:
    using ValueType = typename ReactiveAssetReferenceComponent<T>::ValueType;
    using Child = ReactiveAssetReferenceComponent<T>;

    ENGINE_CLONEABLE(CompositeReactiveAssetReferenceComponent)

    std::vector<sys::Ref<Child>>& Components() { return components; }
    void SetComponents(std::vector<sys::Ref<Child>> value) { components = std::move(value); }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(components); }

protected:
    // A child that is enabled hears the model through its own subscription; one whose reference
    // is bound to an asset logs the reference's error instead.
    void OnModelChanged(const ValueType& model) override {
        for (const auto& child : components) {
            child->Model()->Set(model);
        }
    }

private:
    std::vector<sys::Ref<Child>> components;
};

} // namespace Kavo::ReactiveAssets
