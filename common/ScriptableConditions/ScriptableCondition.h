// A designer-composed boolean rule held inside an asset. While enabled it keeps its published
// value up to date by re-evaluating whenever one of its inputs changes.
#pragma once

#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Kavo::ScriptableConditions {

class ScriptableCondition : public virtual rx::IReadOnlyReactiveProperty<bool> {
public:
    ScriptableCondition() = default;
    // Subscriptions made for the inputs call back into this object: end them with it, since an
    // owner may drop a condition without disabling it.
    ~ScriptableCondition() override;
    ScriptableCondition(const ScriptableCondition&) = delete;
    ScriptableCondition& operator=(const ScriptableCondition&) = delete;

    // The published value; a new observer gets it at once, then every change.
    bool Value() const override { return innerProperty_->Value(); }
    bool HasValue() const override { return true; }
    sys::Ref<rx::IDisposable> SubscribeObserver(sys::Ref<rx::IObserver<bool>> observer) override {
        return innerProperty_->Subscribe(std::move(observer));
    }

    bool IsEnabled() const { return isEnabled_; }
    // Starts tracking the inputs and evaluates at once.
    void Enable();
    // Stops tracking; the published value stays as it was.
    void Disable();
    // Publishes false, disables, then runs OnReset.
    void Reset();

    // Evaluates and, when the value changed, publishes it and runs OnFulfilled (which runs even
    // when an observer of the published value throws; the error then reaches the caller).
    void UpdateIsFulfilled();

    // Editor validation; true when the condition changed itself.
    void OnValidate(bool& changed) { changed = OnValidateInternal(); }

protected:
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnReset() {}
    virtual bool GetIsFulfilled() = 0;
    // Runs after every change of the published value, to true and to false alike.
    virtual void OnFulfilled() {}
    virtual bool OnValidateInternal() { return false; }

    // Evaluates now and, while enabled, again on every value of `observable` (its current value
    // delivered at subscription included). The subscription lasts until the next Disable.
    template <class T> void AddUpdateObservable(const sys::Ref<rx::IObservable<T>>& observable) {
        UpdateIsFulfilled();
        if (isEnabled_ && observable && updateObservableSubscriptions_) {
            updateObservableSubscriptions_->Add(
                observable->Subscribe([this](const T&) { UpdateIsFulfilled(); }));
        }
    }

private:
    sys::Ref<rx::ReactiveProperty<bool>> innerProperty_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    bool isEnabled_ = false;
    sys::Ref<rx::CompositeDisposable> updateObservableSubscriptions_;
};

} // namespace Kavo::ScriptableConditions
