// Reactive properties: a value with a change stream. A new subscriber gets the current value during
// Subscribe, then every change; a write notifies only when the value differs by sys::Equals.
#pragma once

#include "rx/Disposable.h"
#include "rx/ObserverList.h"
#include "system/Equals.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

namespace rx {

namespace detail {

// The value lives beside the observers, so that a property dropped during its own notification
// still has a value to deliver to the rest of the walk.
template <class T> class PropertyCore final : public ObserverCore<T> {
public:
    explicit PropertyCore(std::optional<T> initial) : value(std::move(initial)) {}
    std::optional<T> value;
    std::uint64_t version = 0;
};

// The shared behaviour of both property kinds.
template <class T> class PropertyBase : public virtual IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    ~PropertyBase() override {
        sys::Ref<ObserverCore<T>> core = std::move(core_);
        ObserverCore<T>::Release(core);
    }
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;

    // The current value; a property without one (HasValue false) gives T's default.
    T Value() const override { return core_->value ? *core_->value : T{}; }
    bool HasValue() const override { return core_->value.has_value(); }
    bool HasObservers() const { return core_->HasObservers(); }
    bool IsDisposed() const { return disposed_; }

    sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<T>> observer) override {
        if (core_->EndedFor(observer)) {
            return Disposable::Empty();
        }
        auto id = core_->Add(std::move(observer));
        auto handle = sys::MakeRef<Subscription<T>>(core_, id);
        if (core_->value) {
            try {
                // The walk keeps the core alive should the observer drop this property.
                auto core = core_.get();
                core->NextTo(id, *core->value);
            } catch (...) {
                // The caller never gets the handle, so leave nothing subscribed behind.
                handle->Dispose();
                throw;
            }
        }
        return handle;
    }

    // Completes the observers; later writes are stored but notify nobody.
    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        core_->Completed();
    }

protected:
    explicit PropertyBase(std::optional<T> initial)
        : core_(sys::MakeRef<PropertyCore<T>>(std::move(initial))) {}

    void Write(T value, bool force) {
        auto* core = core_.get();
        if (!force && core->value && sys::Equals(*core->value, value)) {
            return;
        }
        core->value = std::move(value);
        ++core->version;
        if (!disposed_) {
            // A write made by an observer during this walk stops it: the newer walk has already
            // reached every later observer, so none is left holding a stale value.
            core->Next(*core->value, &core->version);
        }
    }

    void Fail(std::exception_ptr error) { core_->Failed(error); }
    void Complete() { core_->Completed(); }

private:
    sys::Ref<PropertyCore<T>> core_;
    bool disposed_ = false;
};

} // namespace detail

template <class T>
class ReactiveProperty final : public detail::PropertyBase<T>, public IReactiveProperty<T> {
public:
    ReactiveProperty() : detail::PropertyBase<T>(T{}) {}
    explicit ReactiveProperty(T initial) : detail::PropertyBase<T>(std::move(initial)) {}

    T Value() const override { return detail::PropertyBase<T>::Value(); }
    bool HasValue() const override { return true; }
    sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<T>> observer) override {
        return detail::PropertyBase<T>::SubscribeObserver(std::move(observer));
    }

    void SetValue(T value) override { this->Write(std::move(value), false); }
    // Notifies even when the value equals the current one.
    void SetValueAndForceNotify(T value) { this->Write(std::move(value), true); }
};

// A property that follows a source stream: it takes each value that differs, and completes or
// fails with the source. It holds its source subscription and ends it on Dispose or destruction;
// the source holds it only weakly.
template <class T> class ReadOnlyReactiveProperty;
template <class T>
sys::Ref<ReadOnlyReactiveProperty<T>> ToReadOnlyReactivePropertyImpl(sys::Ref<IObservable<T>> source,
                                                                     std::optional<T> initial);

template <class T> class ReadOnlyReactiveProperty final : public detail::PropertyBase<T> {
public:
    // Use ToReadOnlyReactiveProperty, which subscribes once the property is held by a Ref.
    explicit ReadOnlyReactiveProperty(std::optional<T> initial)
        : detail::PropertyBase<T>(std::move(initial)) {}
    ~ReadOnlyReactiveProperty() override { source_.Dispose(); }

    void Dispose() override {
        source_.Dispose();
        detail::PropertyBase<T>::Dispose();
    }

    template <class T2>
    friend sys::Ref<ReadOnlyReactiveProperty<T2>> ToReadOnlyReactivePropertyImpl(sys::Ref<IObservable<T2>>,
                                                                                 std::optional<T2>);

private:
    SingleAssignmentDisposable source_;
};

template <class T>
sys::Ref<ReadOnlyReactiveProperty<T>> ToReadOnlyReactivePropertyImpl(sys::Ref<IObservable<T>> source,
                                                                     std::optional<T> initial) {
    auto property = sys::MakeRef<ReadOnlyReactiveProperty<T>>(std::move(initial));
    sys::WeakRef<ReadOnlyReactiveProperty<T>> weak = property;
    property->source_.SetDisposable(source->Subscribe(
        [weak](const T& value) {
            if (auto p = weak.lock()) {
                p->Write(value, false);
            }
        },
        [weak](std::exception_ptr error) {
            if (auto p = weak.lock()) {
                p->Fail(error);
            }
        },
        [weak] {
            if (auto p = weak.lock()) {
                p->Complete();
            }
        }));
    return property;
}

// A property over `source` starting at `initial`.
template <ObservableRef S, class V>
sys::Ref<ReadOnlyReactiveProperty<ElementOf<S>>> ToReadOnlyReactiveProperty(const S& source, V&& initial) {
    using T = ElementOf<S>;
    return ToReadOnlyReactivePropertyImpl<T>(sys::Ref<IObservable<T>>(source),
                                             std::optional<T>(T(std::forward<V>(initial))));
}

// A property over `source` without a value (HasValue false) until the source gives one.
template <ObservableRef S>
sys::Ref<ReadOnlyReactiveProperty<ElementOf<S>>> ToReadOnlyReactiveProperty(const S& source) {
    using T = ElementOf<S>;
    return ToReadOnlyReactivePropertyImpl<T>(sys::Ref<IObservable<T>>(source), std::nullopt);
}

// A property that always holds `value`.
template <class T> sys::Ref<IReadOnlyReactiveProperty<T>> Constant(T value) {
    return sys::MakeRef<ReactiveProperty<T>>(std::move(value));
}

} // namespace rx
