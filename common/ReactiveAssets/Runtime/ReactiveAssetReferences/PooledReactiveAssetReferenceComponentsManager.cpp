/*
 * Keeps returned views in one stack per key and hands them out again before copying the template.
 * Parked views hang under a holder object per key, and the holders under one root that outlives
 * scene changes. Both are created on the first return that needs them.
 */
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManager.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <typeinfo>

namespace Kavo::ReactiveAssets {

std::int32_t PooledReactiveAssetReferenceComponentsManager::GetPoolSize(const std::string& key) const {
    // Views destroyed while parked still count until GetComponentFromPool pops them.
    const auto* stack = pooledObjects.find(key);
    return stack ? static_cast<std::int32_t>(stack->size()) : 0;
}

void PooledReactiveAssetReferenceComponentsManager::ReturnComponentToPool(
    const std::string& key, const sys::Ref<engine::Component>& target) {
    auto object = target->GetGameObject();
    auto& stack = pooledObjects[key];
    // A view returned twice is stored once; otherwise two later callers could receive the same
    // view.
    if (std::find(stack.begin(), stack.end(), object) == stack.end()) {
        stack.push_back(object);
    }
    auto* keyParent = parents.find(key);
    if (!keyParent || !engine::Alive(*keyParent)) {
        if (!engine::Alive(allParent)) {
            auto root = engine::GameObject::Create("PooledAssetReferenceComponents");
            engine::DontDestroyOnLoad(root);
            allParent = root->GetTransform();
        }
        auto holder = engine::GameObject::Create(key, allParent);
        parents[key] = holder->GetTransform();
        // Looked up again because the earlier pointer was null or led to a destroyed holder.
        keyParent = parents.find(key);
    }
    target->GetTransform()->SetParent(*keyParent, true);
}

sys::Ref<engine::Component> PooledReactiveAssetReferenceComponentsManager::GetComponentFromPool(
    const std::string& key, const sys::Ref<engine::Component>& templ,
    const sys::Ref<engine::Transform>& parent) {
    auto& stack = pooledObjects[key];
    while (!stack.empty()) {
        // Last in, first out: after parking A then B, B leaves first.
        auto object = std::move(stack.back());
        stack.pop_back();
        if (!engine::Alive(object)) {
            continue; // destroyed while parked: never hand out a dead view
        }
        for (const auto& component : object->Components()) {
            // Compares exact run-time types, so a component of a class derived from the template's
            // does not match.
            if (typeid(*component) == typeid(*templ)) {
                object->GetTransform()->SetParent(parent, false);
                return component;
            }
        }
    }
    return engine::Instantiate(templ, parent);
}

void PooledReactiveAssetReferenceComponentsManager::Dispose() {
    // Without an earlier return there is no root to destroy.
    if (engine::Alive(allParent)) {
        engine::Destroy(allParent->GetGameObject());
    }
}

} // namespace Kavo::ReactiveAssets
