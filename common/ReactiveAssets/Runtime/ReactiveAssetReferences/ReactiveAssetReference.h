// A component's named model: bound to a reactive asset whose value type fits T, or, unbound, a
// local reactive value that starts from a stored default. It reads like a read-only reactive
// property of sys::Held<T>.
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "engine/Object.h"
#include "rx/ReactiveProperty.h"
#include "system/Log.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace Kavo::ReactiveAssets {

template <class T>
class ReactiveAssetReference : public virtual rx::IReadOnlyReactiveProperty<sys::Held<T>>,
                               public std::enable_shared_from_this<ReactiveAssetReference<T>> {
public:
    using ValueType = sys::Held<T>;

    ReactiveAssetReference() = default;
    // A copy (of an owning object) takes the stored fields only; its local value starts again.
    ReactiveAssetReference(const ReactiveAssetReference& other)
        : sys::Object(other), std::enable_shared_from_this<ReactiveAssetReference<T>>(), asset(other.asset),
          defaultValue(other.defaultValue) {}
    ReactiveAssetReference& operator=(const ReactiveAssetReference&) = delete;

    // --- stored fields ---
    const sys::Ref<ReadOnlyReactiveAsset<>>& Asset() const { return asset; }
    void SetAsset(sys::Ref<ReadOnlyReactiveAsset<>> value) { asset = std::move(value); }
    const ValueType& DefaultValue() const { return defaultValue; }
    // Reaches the local value only if it has not been made yet.
    void SetDefaultValue(ValueType value) { defaultValue = std::move(value); }

    // Bound when the asset is a live engine object; a destroyed asset counts as unbound.
    bool IsBound() const { return engine::Alive(asset); }

    ValueType Value() const override {
        if (IsBound()) {
            return asset->template GetValue<T>();
        }
        return NonAssetValue().Value();
    }
    bool HasValue() const override {
        if (IsBound()) {
            return asset->HasValue();
        }
        return NonAssetValue().HasValue();
    }

    // Writes the local value; a bound reference logs an error and changes nothing.
    void Set(ValueType value) {
        if (IsBound()) {
            sys::Log::Error("Cannot set value of ReactiveAssetReference that is bound to asset " +
                            this->ToString() + " " + asset->ToString());
            return;
        }
        NonAssetValue().SetValue(std::move(value));
    }

    void Set(std::nullptr_t) requires sys::IsReferenceType<T> { Set(ValueType()); }

    // Forwards every value of `observable` to Set(T) until the returned handle is disposed. An
    // error of the observable is raised to it; its completion is ignored.
    sys::Ref<rx::IDisposable> Set(const sys::Ref<rx::IObservable<ValueType>>& observable) {
        std::weak_ptr<ReactiveAssetReference> weak = this->weak_from_this();
        ReactiveAssetReference* raw = weak.expired() ? this : nullptr;
        return observable->Subscribe([weak, raw](const ValueType& value) {
            if (raw) {
                raw->Set(value);
            } else if (auto self = weak.lock()) {
                self->Set(value);
            }
        });
    }

    // The type check: a bound asset whose value type is not assignable to T is logged and unbound.
    void OnValidate() {
        if (!IsBound()) {
            return;
        }
        const sys::Type valueType = asset->GetValueType();
        if (sys::TypeOf<T>().IsAssignableFrom(valueType)) {
            return;
        }
        sys::Log::Error("ReactiveAssetReference " + this->ToString() + " is bound to asset " +
                        asset->ToString() + " of type " + valueType.Name() +
                        " but is expected to be of type " + sys::TypeOf<T>().Name());
        asset = nullptr;
    }

    // Binding is editor work; nothing is bound at run time.
    bool TryAutoAssign() { return false; }

protected:
    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<ValueType>> observer) override {
        if (IsBound()) {
            return asset->template Subscribe<T>(std::move(observer));
        }
        return NonAssetValue().Subscribe(std::move(observer));
    }

private:
    rx::ReactiveProperty<ValueType>& NonAssetValue() const {
        if (!nonAssetValue) {
            nonAssetValue = sys::MakeRef<rx::ReactiveProperty<ValueType>>(defaultValue);
        }
        return *nonAssetValue;
    }

    sys::Ref<ReadOnlyReactiveAsset<>> asset;
    ValueType defaultValue{};
    mutable sys::Ref<rx::ReactiveProperty<ValueType>> nonAssetValue;
};

} // namespace Kavo::ReactiveAssets
