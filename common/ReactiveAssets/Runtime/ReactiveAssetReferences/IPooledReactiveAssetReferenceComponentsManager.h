// The pool service of pooled presenters: parked (inactive) views by a string key.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/Transform.h"

#include <cstdint>
#include <string>

namespace Kavo::ReactiveAssets {

class IPooledReactiveAssetReferenceComponentsManager : public virtual sys::Object {
public:
    // Parks a view (the caller deactivated it) under the key.
    template <class T>
    void ReturnToPool(const std::string& key, const sys::Ref<ReactiveAssetReferenceComponent<T>>& target) {
        ReturnComponentToPool(key, target);
    }
    // The most recently parked view of the key, moved under `parent` and still inactive, or a
    // new copy of the template under `parent`.
    template <class T>
    sys::Ref<ReactiveAssetReferenceComponent<T>>
    GetFromPool(const std::string& key, const sys::Ref<ReactiveAssetReferenceComponent<T>>& templ,
                const sys::Ref<engine::Transform>& parent) {
        return std::dynamic_pointer_cast<ReactiveAssetReferenceComponent<T>>(
            GetComponentFromPool(key, templ, parent));
    }
    // The number of views parked under the key; 0 for a key never seen.
    virtual std::int32_t GetPoolSize(const std::string& key) const = 0;

    // The untyped forms behind the two fronts above.
    virtual void ReturnComponentToPool(const std::string& key, const sys::Ref<engine::Component>& target) = 0;
    virtual sys::Ref<engine::Component> GetComponentFromPool(const std::string& key,
                                                             const sys::Ref<engine::Component>& templ,
                                                             const sys::Ref<engine::Transform>& parent) = 0;
};

} // namespace Kavo::ReactiveAssets
