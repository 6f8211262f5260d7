// The binding container: the one registry through which start-up steps bind the services they
// build and find what earlier steps bound. Values are keyed by type and key (default ""),
// reactive assets by value type and id, and reactive slots can be taken before the value that
// fills them is bound. Everything enumerates in binding order. The container owns what is bound.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "system/Any.h"
#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Format.h"
#include "system/OrderedMap.h"
#include "system/Type.h"

#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <vector>

namespace Kavo::Bootstrap {

class BootstrappingContainer : public virtual sys::Object,
                               public std::enable_shared_from_this<BootstrappingContainer> {
public:
    using ReadOnlyReactiveAsset = ReactiveAssets::ReadOnlyReactiveAsset<>;

    // Resets and registers the assets (binding those with a default value under their value type
    // and id), then binds a new CompositeTickable. Two assets with the same value type and id
    // throw ArgumentException. Hold containers by Ref: container factories keep a weak link.
    explicit BootstrappingContainer(const std::vector<sys::Ref<ReadOnlyReactiveAsset>>& reactiveAssets = {});
    BootstrappingContainer(const BootstrappingContainer&) = delete;
    BootstrappingContainer& operator=(const BootstrappingContainer&) = delete;

    // Binds under T and the key and returns the value. A taken key throws ArgumentException
    // "Key {0} already bound to type {1}" and changes nothing.
    template <class T> sys::Held<T> Bind(sys::Held<T> value, const sys::Any& key = sys::Any("")) {
        const sys::Type type = sys::TypeOf<T>();
        if (auto* keys = bindings.find(type); keys && keys->contains(key)) {
            throw sys::ArgumentException(sys::Format("Key {0} already bound to type {1}", key, type.Name()));
        }
        rx::IReactiveProperty<sys::Held<T>>* writableAsset = nullptr;
        if (auto asset = FindAsset(type, key)) {
            writableAsset = dynamic_cast<rx::IReactiveProperty<sys::Held<T>>*>(asset.get());
            if (!writableAsset) {
                throw sys::InvalidOperationException(sys::Format(
                    "Reactive asset {0} registered for type {1} cannot be written", key, type.Name()));
            }
        }
        const sys::Any boxed(value);
        bindings[type].insert(key, boxed);
        // A subscriber that builds through a factory as soon as it hears of it finds the factory
        // already connected.
        InjectContainer(boxed);
        if (writableAsset) {
            writableAsset->SetValue(value);
        }
        if (auto* slot = FindSlot(type, key)) {
            if (auto writable = std::dynamic_pointer_cast<rx::IReactiveProperty<sys::Held<T>>>(*slot)) {
                writable->SetValue(value);
            }
        }
        return value;
    }

    // Throws KeyNotFoundException "No value found for type {0} and key {1}".
    template <class T> sys::Held<T> Get(const sys::Any& key = sys::Any("")) const {
        return Lookup(sys::TypeOf<T>(), key).template Get<T>();
    }
    template <class T> bool HasValue(const sys::Any& key = sys::Any("")) const {
        const auto* keys = bindings.find(sys::TypeOf<T>());
        return keys && keys->contains(key);
    }

    // The values bound under T, in binding order.
    template <class T> std::vector<sys::Held<T>> GetAll() const {
        std::vector<sys::Held<T>> out;
        if (const auto* keys = bindings.find(sys::TypeOf<T>())) {
            for (const auto& [key, value] : *keys) {
                out.push_back(value.template Get<T>());
            }
        }
        return out;
    }

    // Every bound value, over all types and keys in binding order, whose run-time type is a T;
    // an object bound twice is yielded twice.
    template <class T> std::vector<sys::Held<T>> GetAllOfType() const {
        std::vector<sys::Held<T>> out;
        for (const auto& [type, keys] : bindings) {
            for (const auto& [key, value] : keys) {
                sys::Held<T> typed{};
                if (!value.IsNull() && value.template TryGet<T>(typed)) {
                    out.push_back(std::move(typed));
                }
            }
        }
        return out;
    }

    // A new map from key to value of every binding under TValue, each key read as a TId
    // (InvalidCastException when one is not).
    template <class TId, class TValue>
    sys::OrderedMap<sys::Held<TId>, sys::Held<TValue>> GetAllWithId() const {
        sys::OrderedMap<sys::Held<TId>, sys::Held<TValue>> out;
        if (const auto* keys = bindings.find(sys::TypeOf<TValue>())) {
            for (const auto& [key, value] : *keys) {
                out.insert(key.template Get<TId>(), value.template Get<TValue>());
            }
        }
        return out;
    }

    // The asset registered under TValue and the id, as a TAsset (InvalidCastException when it is
    // not one; KeyNotFoundException "No value found for type {0} and key {1}" when none).
    template <class TAsset, class TValue>
    sys::Ref<TAsset> GetReactiveAsset(const sys::Any& key = sys::Any("")) const {
        auto asset = FindAsset(sys::TypeOf<TValue>(), key);
        if (!asset) {
            throw NotFound(sys::TypeOf<TValue>(), key);
        }
        return sys::Cast<TAsset>(asset);
    }
    template <class TAsset, class TValue> std::vector<sys::Ref<TAsset>> GetAllReactiveAssets() const {
        std::vector<sys::Ref<TAsset>> out;
        if (const auto* ids = reactiveAssets.find(sys::TypeOf<TValue>())) {
            for (const auto& [id, asset] : *ids) {
                if (auto typed = std::dynamic_pointer_cast<TAsset>(asset)) {
                    out.push_back(std::move(typed));
                }
            }
        }
        return out;
    }

    // The reactive slot of T and the key, made on first request from the bound value (or T's
    // default); a later Bind under the key fills it. A registered asset is its own slot.
    template <class T>
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Held<T>>>
    GetAsReadOnlyReactiveProperty(const sys::Any& key = sys::Any("")) {
        const sys::Type type = sys::TypeOf<T>();
        if (auto* slot = FindSlot(type, key)) {
            return sys::Cast<rx::IReadOnlyReactiveProperty<sys::Held<T>>>(*slot);
        }
        auto made =
            sys::MakeRef<rx::ReactiveProperty<sys::Held<T>>>(HasValue<T>(key) ? Get<T>(key) : sys::Held<T>{});
        reactiveProperties[type].insert(key, made);
        return made;
    }

    // Gathers every bound tickable into the composite and binds a TickProvider over it, driven
    // by the writable reactive float bound under "GameTimeMultiplier", as ITickProvider.
    void InstallTickProvider();
    // Early, normal, then late initialisation of every binding (an object bound twice is
    // initialised twice). An error ends the pass and reaches the caller.
    void InitializeBoundObjects();
    // Disposes every bound disposable that completed the initialisation phases it takes part in,
    // except reactive bool, int, float and text properties. Errors are logged ("Error disposing
    // {0}") and the pass goes on. The bindings stay.
    void DisposeBoundObjects();
    // Empties the bindings, the slots and the record of normal initialisation.
    void Clear();

    sys::Ref<rx::IObservable<rx::Unit>> OnInitialize() const { return onInitialize; }
    sys::Ref<rx::IObservable<rx::Unit>> OnDispose() const { return onDispose; }

    // The number of bindings over every type (for diagnostics and tests).
    std::size_t BindingCount() const;

    static constexpr const char* GameTimeMultiplierKey = "GameTimeMultiplier";

private:
    using KeyMap = sys::OrderedMap<sys::Any, sys::Any>;
    using SlotMap = sys::OrderedMap<sys::Any, sys::Ref<sys::Object>>;
    using AssetMap = sys::OrderedMap<std::string, sys::Ref<ReadOnlyReactiveAsset>>;

    const sys::Any& Lookup(sys::Type type, const sys::Any& key) const;
    static sys::KeyNotFoundException NotFound(sys::Type type, const sys::Any& key);
    sys::Ref<ReadOnlyReactiveAsset> FindAsset(sys::Type type, const sys::Any& key) const;
    sys::Ref<sys::Object>* FindSlot(sys::Type type, const sys::Any& key);
    void InjectContainer(const sys::Any& value);
    std::vector<sys::Ref<sys::Object>> AllBoundObjects() const;

    sys::OrderedMap<sys::Type, KeyMap> bindings;
    sys::OrderedMap<sys::Type, AssetMap> reactiveAssets;
    sys::OrderedMap<sys::Type, SlotMap> reactiveProperties;
    std::set<sys::Ref<sys::Object>> initialized;
    std::set<sys::Ref<sys::Object>> earlyInitialized;
    std::set<sys::Ref<sys::Object>> lateInitialized;
    sys::Ref<rx::Subject<rx::Unit>> onInitialize = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<rx::Unit>> onDispose = sys::MakeRef<rx::Subject<rx::Unit>>();
};

} // namespace Kavo::Bootstrap
