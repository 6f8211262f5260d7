// The writable reactive asset: a stored default value, a reset, and the live reactive property.
// Every ...ReactiveAsset class of the game is a ReactiveAsset<T> with a fixed T; the asset stands
// as its own container slot (a writable reactive property of sys::Held<T>).
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReflectionSet.h"
#include "rx/ReactiveProperty.h"

#include <string>
#include <utility>

namespace Kavo::ReactiveAssets {

template <class T>
class ReactiveAsset : public ReadOnlyReactiveAsset<T>, public virtual rx::IReactiveProperty<sys::Held<T>> {
public:
    using ElementType = T;
    using ValueType = sys::Held<T>;

    using ReadOnlyReactiveAsset<T>::GetValue;
    using ReadOnlyReactiveAsset<T>::Subscribe;

    // What the asset file (or a scene or test builder) stores with the asset.
    void SetStoredFields(std::string id, bool useDefaultValue, ValueType defaultValue = ValueType{}) {
        this->SetId(std::move(id));
        this->useDefault = useDefaultValue;
        this->defaultValue = std::move(defaultValue);
    }

    bool UseDefaultValue() const { return useDefault; }
    // True whenever UseDefaultValue is set, whatever the default holds (null and zero included).
    bool HasDefaultValue() const override { return useDefault; }

    // True from the first reset on, whatever the value.
    bool HasValue() const override { return property != nullptr; }
    ValueType Value() const override { return Property().Value(); }
    void SetValue(ValueType value) override { Property().SetValue(std::move(value)); }

    // The asset itself, seen as a writable reactive property.
    rx::IReactiveProperty<ValueType>& AsProperty() { return *this; }

    // A new property holding the default of T, then the stored default when UseDefaultValue is set.
    // The previous property is dropped as it is: its observers hear nothing further.
    void ResetValue() override {
        property = sys::MakeRef<rx::ReactiveProperty<ValueType>>(ValueType{});
        if (useDefault) {
            property->SetValue(defaultValue);
        }
    }

    // The engine enables an asset when it loads it.
    void OnLoaded() override { ResetValue(); }

    // Import hooks: write a named member of the default value, or of an object nested in it.
    // Without an import tool's handler each throws InvalidOperationException
    // "ReflectionSet is only available in editor mode" and leaves the default unchanged.
    template <class V> void SetDefaultPropertyValue(const std::string& propertyName, const V& value) {
        SetDefaultPropertyValue(sys::TypeOf<T>(), propertyName, value);
    }
    template <class V>
    void SetDefaultPropertyValue(sys::Type type, const std::string& propertyName, const V& value) {
        SetDefaultPropertyValue(type, sys::Any(defaultValue), propertyName, value);
    }
    template <class V>
    void SetDefaultPropertyValue(sys::Type type, const sys::Any& obj, const std::string& propertyName,
                                 const V& value) {
        ReflectionSet::Set(type, obj, propertyName, sys::Any(value));
    }

protected:
    const ValueType& DefaultValue() const { return defaultValue; }
    void SetDefaultValue(ValueType value) { defaultValue = std::move(value); }

    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<ValueType>> observer) override {
        return Property().Subscribe(std::move(observer));
    }

private:
    rx::ReactiveProperty<ValueType>& Property() const {
        if (!property) {
            throw sys::InvalidOperationException("Reactive asset '" + this->Id() +
                                                 "' has no value before it is loaded.");
        }
        return *property;
    }

    ValueType defaultValue{};
    bool useDefault = false;
    sys::Ref<rx::ReactiveProperty<ValueType>> property;
};

} // namespace Kavo::ReactiveAssets
