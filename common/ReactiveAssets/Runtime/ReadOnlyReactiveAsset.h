// Reactive assets: engine-stored assets that hold one reactive value. ReadOnlyReactiveAsset<> is
// the untyped base that lists of assets of any value type hold; ReadOnlyReactiveAsset<T> is the
// typed read-only view, a read-only reactive property of sys::Held<T>.
#pragma once

#include "engine/Asset.h"
#include "rx/Core.h"
#include "system/Any.h"
#include "system/Exceptions.h"
#include "system/Type.h"

#include <string>
#include <utility>

namespace Kavo::ReactiveAssets {

template <class T = void> class ReadOnlyReactiveAsset;

namespace detail {
// Carries an asset's values, seen untyped, to an observer of a type the value type derives from.
template <class U> class ConvertingObserver final : public rx::IObserver<sys::Any> {
public:
    explicit ConvertingObserver(sys::Ref<rx::IObserver<sys::Held<U>>> inner) : inner(std::move(inner)) {}
    void OnNext(const sys::Any& value) override { inner->OnNext(value.template Get<U>()); }
    void OnError(std::exception_ptr error) override { inner->OnError(error); }
    void OnCompleted() override { inner->OnCompleted(); }

private:
    sys::Ref<rx::IObserver<sys::Held<U>>> inner;
};
} // namespace detail

template <> class ReadOnlyReactiveAsset<void> : public engine::Asset {
public:
    // The key beside the value type under which the container registers the asset; never null.
    const std::string& Id() const { return id; }
    // Editor bookkeeping only; nothing at run time reads it.
    bool IsAddedToBootstrapping() const { return isAddedToBootstrapping; }

    // The value read as a U by a checked cast: a value type must match exactly (an enum and its
    // underlying integer count as one), a reference passes when the value is a U or null.
    // Throws InvalidCastException, or NullReferenceException for null read as a value type.
    template <class U> sys::Held<U> GetValue() const { return GetValue().template Get<U>(); }
    // The value untyped (values boxed, null as null).
    virtual sys::Any GetValue() const = 0;
    virtual bool HasValue() const = 0;

    // Subscribes an observer of U: of exactly the value type, or, for a reference value type, of
    // a registered base of it. Anything else throws InvalidCastException and subscribes nothing.
    template <class U> sys::Ref<rx::IDisposable> Subscribe(sys::Ref<rx::IObserver<sys::Held<U>>> observer) {
        if (!observer) {
            return SubscribeUntyped(nullptr);
        }
        if (auto* exact = dynamic_cast<rx::IObservable<sys::Held<U>>*>(this)) {
            return exact->Subscribe(std::move(observer));
        }
        const sys::Type valueType = GetValueType();
        if constexpr (sys::IsReferenceType<U>) {
            if (!valueType.IsValueType() && sys::TypeOf<U>().IsAssignableFrom(valueType)) {
                return SubscribeUntyped(sys::MakeRef<detail::ConvertingObserver<U>>(std::move(observer)));
            }
        }
        throw sys::InvalidCastException("Unable to cast object of type 'IObserver<" +
                                        sys::TypeOf<U>().Name() + ">' to type 'IObserver<" +
                                        valueType.Name() + ">'.");
    }

    // The value type T as the concrete class names it, never the class of the current value.
    virtual sys::Type GetValueType() const = 0;
    // Drops the run-time value and starts again from the default of T or the stored default.
    virtual void ResetValue() = 0;
    virtual bool HasDefaultValue() const = 0;

protected:
    void SetId(std::string value) { id = std::move(value); }
    void SetIsAddedToBootstrapping(bool value) { isAddedToBootstrapping = value; }

    // Subscribes an observer of the value seen untyped; null passes to the typed subscribe.
    virtual sys::Ref<rx::IDisposable> SubscribeUntyped(sys::Ref<rx::IObserver<sys::Any>> observer) = 0;

private:
    std::string id;
    bool isAddedToBootstrapping = false;
};

template <class T>
class ReadOnlyReactiveAsset : public ReadOnlyReactiveAsset<>,
                              public virtual rx::IReadOnlyReactiveProperty<sys::Held<T>> {
public:
    using ValueType = sys::Held<T>;

    using ReadOnlyReactiveAsset<>::GetValue;
    using ReadOnlyReactiveAsset<>::Subscribe;
    using rx::IObservable<ValueType>::Subscribe;

    ValueType Value() const override = 0;
    bool HasValue() const override = 0;

    sys::Any GetValue() const override { return sys::Any(Value()); }
    sys::Type GetValueType() const override { return sys::TypeOf<T>(); }

protected:
    sys::Ref<rx::IDisposable> SubscribeUntyped(sys::Ref<rx::IObserver<sys::Any>> observer) override {
        if (!observer) {
            return this->SubscribeObserver(nullptr);
        }
        return this->Subscribe([observer](const ValueType& value) { observer->OnNext(sys::Any(value)); },
                               [observer](std::exception_ptr error) { observer->OnError(error); },
                               [observer] { observer->OnCompleted(); });
    }
};

} // namespace Kavo::ReactiveAssets
