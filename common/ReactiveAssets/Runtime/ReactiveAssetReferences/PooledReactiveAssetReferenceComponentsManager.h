// Keeps parked presenter views under a root object that survives scene loads, one child object
// per key, and hands them out newest first.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/IPooledReactiveAssetReferenceComponentsManager.h"
#include "rx/Core.h"
#include "system/OrderedMap.h"

#include <vector>

namespace Kavo::ReactiveAssets {

class PooledReactiveAssetReferenceComponentsManager : public IPooledReactiveAssetReferenceComponentsManager,
                                                      public rx::IDisposable {
public:
    PooledReactiveAssetReferenceComponentsManager() = default;

    std::int32_t GetPoolSize(const std::string& key) const override;
    // A view already parked under the key is not parked twice.
    void ReturnComponentToPool(const std::string& key, const sys::Ref<engine::Component>& target) override;
    sys::Ref<engine::Component> GetComponentFromPool(const std::string& key,
                                                     const sys::Ref<engine::Component>& templ,
                                                     const sys::Ref<engine::Transform>& parent) override;

    // Destroys the parking root, and every parked view with it.
    void Dispose() override;

    // The parking root; null before the first return.
    const sys::Ref<engine::Transform>& AllParent() const { return allParent; }

private:
    sys::OrderedMap<std::string, std::vector<sys::Ref<engine::GameObject>>> pooledObjects;
    sys::OrderedMap<std::string, sys::Ref<engine::Transform>> parents;
    sys::Ref<engine::Transform> allParent;
};

} // namespace Kavo::ReactiveAssets

SYS_TYPE_BASES(Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponentsManager,
               Kavo::ReactiveAssets::IPooledReactiveAssetReferenceComponentsManager, rx::IDisposable)
