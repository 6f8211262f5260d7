// The list block a presenter embeds to show a sequence of models with copies of one template
// presenter: active views are reused in place, further ones come from the pool service, surplus
// ones go back to it inactive. Fill mode shows a whole ordered sequence; add mode adds and removes
// single models. The first use picks the mode for the block's whole life.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/IPooledReactiveAssetReferenceComponentsManager.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "system/Equals.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::ReactiveAssets {

template <class TValue> class PooledReactiveAssetReferenceComponents {
public:
    using ValueType = sys::Held<TValue>;
    using View = ReactiveAssetReferenceComponent<TValue>;
    using ManagerAsset = ReadOnlyReactiveAsset<IPooledReactiveAssetReferenceComponentsManager>;

    enum class FillFailureReason : std::int32_t { None = 0, MaxPoolSizeReached = 1 };

    PooledReactiveAssetReferenceComponents() = default;
    PooledReactiveAssetReferenceComponents(sys::Ref<ManagerAsset> manager, sys::Ref<View> templateObject,
                                           sys::Ref<engine::Transform> parent, bool limitPoolSize,
                                           std::int32_t maxPoolSize, std::string overrideKey)
        : manager(std::move(manager)), templateObject(std::move(templateObject)), parent(std::move(parent)),
          limitPoolSize(limitPoolSize), maxPoolSize(maxPoolSize), overrideKey(std::move(overrideKey)) {}
    // A copy (of an owning presenter) takes the settings; its views start afresh.
    PooledReactiveAssetReferenceComponents(const PooledReactiveAssetReferenceComponents& other)
        : manager(other.manager), templateObject(other.templateObject), parent(other.parent),
          limitPoolSize(other.limitPoolSize), maxPoolSize(other.maxPoolSize), overrideKey(other.overrideKey),
          useTemplatePositionAndRotation(other.useTemplatePositionAndRotation) {}
    PooledReactiveAssetReferenceComponents& operator=(const PooledReactiveAssetReferenceComponents&) = delete;

    // Points the template and parent at an owning presenter's copies.
    void RemapReferences(const engine::CloneMap& map) { map.Remap(templateObject, parent); }

    // The designer's fields, set by the code that builds a scene; refused while components are shown.
    void Configure(sys::Ref<ManagerAsset> managerAsset, sys::Ref<View> templateView,
                   sys::Ref<engine::Transform> parentTransform, bool limit, std::int32_t max,
                   std::string key = {}) {
        if ((filledActiveComponents && !filledActiveComponents->empty()) ||
            (addedActiveComponents && !addedActiveComponents->empty())) {
            throw sys::InvalidOperationException("Cannot configure a pool while it shows components.");
        }
        manager = std::move(managerAsset);
        templateObject = std::move(templateView);
        parent = std::move(parentTransform);
        limitPoolSize = limit;
        maxPoolSize = max;
        overrideKey = std::move(key);
    }

    const sys::Ref<engine::Transform>& Parent() const { return parent; }
    bool UseTemplatePositionAndRotation() const { return useTemplatePositionAndRotation; }
    void SetUseTemplatePositionAndRotation(bool value) { useTemplatePositionAndRotation = value; }

    // Fill mode's active views in fill order; empty before the first fill.
    std::vector<sys::Ref<View>> FilledActiveComponents() const {
        return filledActiveComponents ? *filledActiveComponents : std::vector<sys::Ref<View>>{};
    }

    // Shows `models` in order, reusing the views at their positions. At the size limit the views
    // that fitted keep their new models and MaxPoolSizeReached is returned.
    FillFailureReason TryFill(const std::vector<ValueType>& models) {
        if (addedActiveComponents) {
            throw sys::InvalidOperationException("Cannot fill while there are manually added components.");
        }
        if (!filledActiveComponents) {
            filledActiveComponents.emplace();
        }
        const std::string key = PoolKey();
        auto& views = *filledActiveComponents;
        for (std::size_t i = 0; i < models.size(); ++i) {
            if (i >= views.size()) {
                if (IsFull(views.size())) {
                    return FillFailureReason::MaxPoolSizeReached;
                }
                AddNewFillActiveComponent(key);
            }
            views[i]->Model()->Set(models[i]);
        }
        const std::size_t shown = models.size();
        for (std::size_t i = shown; i < views.size(); ++i) {
            views[i]->GetGameObject()->SetActive(false);
            Manager().ReturnToPool(key, views[i]);
        }
        if (views.size() > shown) {
            views.erase(views.begin() + static_cast<std::ptrdiff_t>(shown), views.end());
        }
        return FillFailureReason::None;
    }

    // TryFill; at the limit silent when upUntilMaxPoolSize is set, else InvalidOperationException
    // "Max pool size reached." (the models that fitted stay shown).
    void Fill(const std::vector<ValueType>& models, bool upUntilMaxPoolSize) {
        switch (TryFill(models)) {
        case FillFailureReason::None:
            return;
        case FillFailureReason::MaxPoolSizeReached:
            if (upUntilMaxPoolSize) {
                return;
            }
            throw sys::InvalidOperationException("Max pool size reached.");
        }
        throw sys::ArgumentOutOfRangeException();
    }

    // Shows the models of (sibling index, model) pairs and places each view at its index.
    void Fill(const std::vector<std::pair<std::int32_t, ValueType>>& modelsWithSiblingIndex) {
        std::vector<ValueType> models;
        models.reserve(modelsWithSiblingIndex.size());
        for (const auto& pair : modelsWithSiblingIndex) {
            models.push_back(pair.second);
        }
        Fill(models, false);
        auto& views = *filledActiveComponents;
        for (std::size_t i = 0; i < modelsWithSiblingIndex.size(); ++i) {
            views[i]->GetTransform()->SetSiblingIndex(
                static_cast<std::size_t>(modelsWithSiblingIndex[i].first));
        }
    }

    // Orders the views' sibling places by a key (stable); the fill order itself is kept.
    void OrderBy(const std::function<std::int32_t(const sys::Ref<View>&)>& orderBy) {
        if (!filledActiveComponents) {
            return;
        }
        std::vector<std::pair<std::int32_t, sys::Ref<View>>> keyed;
        for (const auto& view : *filledActiveComponents) {
            keyed.emplace_back(orderBy(view), view);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            keyed[i].second->GetTransform()->SetSiblingIndex(i);
        }
    }

    // Shows one more model. A model already shown keeps its view, which is returned again.
    sys::Ref<View> Add(const ValueType& model) {
        if (filledActiveComponents) {
            throw sys::InvalidOperationException("Cannot add while there are filled components.");
        }
        if (!addedActiveComponents) {
            addedActiveComponents.emplace();
        }
        const std::string key = PoolKey();
        if (auto* shown = FindAdded(model)) {
            return *shown;
        }
        if (IsFull(addedActiveComponents->size())) {
            throw sys::InvalidOperationException("Max pool size reached.");
        }
        return AddNewAddedActiveComponent(key, model);
    }

    // Stops showing a model; KeyNotFoundException when it is not shown.
    void Remove(const ValueType& model) {
        const std::string key = PoolKey();
        auto* shown = addedActiveComponents ? FindAdded(model) : nullptr;
        if (!shown) {
            throw sys::KeyNotFoundException("The given key was not present in the dictionary.");
        }
        sys::Ref<View> view = *shown;
        view->GetGameObject()->SetActive(false);
        Manager().ReturnToPool(key, view);
        auto& added = *addedActiveComponents;
        added.erase(
            std::find_if(added.begin(), added.end(), [&](const auto& e) { return e.second == view; }));
    }

    bool Contains(const ValueType& value) const {
        return addedActiveComponents && FindAdded(value) != nullptr;
    }

    // Writes the default model into every view, then deactivates and parks it, in either mode.
    void Clear() {
        const std::string key = PoolKey();
        if (filledActiveComponents) {
            auto views = *filledActiveComponents;
            for (const auto& view : views) {
                Park(key, view);
            }
            filledActiveComponents->clear();
        }
        if (addedActiveComponents) {
            auto added = *addedActiveComponents;
            for (const auto& entry : added) {
                Park(key, entry.second);
            }
            addedActiveComponents->clear();
        }
    }

    // The pool key: overrideKey when set, else the name of the parent's scene followed by the
    // template's name.
    std::string PoolKey() const {
        if (!overrideKey.empty()) {
            return overrideKey;
        }
        std::string sceneName;
        if (parent) {
            if (auto object = parent->GetGameObject()) {
                if (auto scene = object->GetScene()) {
                    sceneName = scene->Name();
                }
            }
        }
        return sceneName + (templateObject ? templateObject->Name() : std::string());
    }

private:
    // Counts this block's views in use; views parked by other blocks of the key do not count.
    bool IsFull(std::size_t active) const {
        return limitPoolSize && static_cast<std::int64_t>(active) >= static_cast<std::int64_t>(maxPoolSize);
    }

    IPooledReactiveAssetReferenceComponentsManager& Manager() const {
        auto value = manager ? manager->Value() : nullptr;
        if (!value) {
            throw sys::NullReferenceException();
        }
        return *value;
    }

    void AddNewFillActiveComponent(const std::string& key) {
        auto view = Manager().template GetFromPool<TValue>(key, templateObject, parent);
        auto transform = view->GetTransform();
        auto templ = templateObject->GetTransform();
        transform->SetLocalPosition(templ->LocalPosition());
        transform->SetLocalRotation(templ->LocalRotation());
        transform->SetLocalScale(templ->LocalScale());
        view->GetGameObject()->SetActive(true);
        filledActiveComponents->push_back(view);
    }

    sys::Ref<View> AddNewAddedActiveComponent(const std::string& key, const ValueType& model) {
        auto view = Manager().template GetFromPool<TValue>(key, templateObject, parent);
        view->Model()->Set(model);
        auto transform = view->GetTransform();
        auto templ = templateObject->GetTransform();
        if (useTemplatePositionAndRotation) {
            transform->SetLocalPosition(templ->LocalPosition());
            transform->SetLocalRotation(templ->LocalRotation());
        }
        transform->SetLocalScale(templ->LocalScale());
        view->GetGameObject()->SetActive(true);
        addedActiveComponents->emplace_back(model, view);
        return view;
    }

    void Park(const std::string& key, const sys::Ref<View>& view) {
        view->Model()->Set(ValueType{});
        view->GetGameObject()->SetActive(false);
        Manager().ReturnToPool(key, view);
    }

    const sys::Ref<View>* FindAdded(const ValueType& model) const {
        for (const auto& entry : *addedActiveComponents) {
            if (sys::Equals(entry.first, model)) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    sys::Ref<ManagerAsset> manager;
    sys::Ref<View> templateObject;
    sys::Ref<engine::Transform> parent;
    bool limitPoolSize = false;
    std::int32_t maxPoolSize = 0;
    std::string overrideKey;
    bool useTemplatePositionAndRotation = true;
    std::optional<std::vector<sys::Ref<View>>> filledActiveComponents;
    // In insertion order, as the views were added.
    std::optional<std::vector<std::pair<ValueType, sys::Ref<View>>>> addedActiveComponents;
};

} // namespace Kavo::ReactiveAssets
