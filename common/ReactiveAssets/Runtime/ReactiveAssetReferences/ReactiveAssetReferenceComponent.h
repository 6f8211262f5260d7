// The base of presenters: a scene component that, while enabled, follows its model reference.
// Each value of the model reaches OnModelChanged; a null model and the component's own disabling
// reach OnModelChangedToNull. What a subclass subscribes to for the current model goes into
// ModelSubscriptions, which the base clears before the next model and on disable.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "engine/Behaviour.h"
#include "rx/Disposable.h"
#include "system/Exceptions.h"
#include "system/Type.h"

#include <memory>
#include <utility>

namespace Kavo::ReactiveAssets {

template <class T> class ReactiveAssetReferenceComponent : public engine::Behaviour {
public:
    using ValueType = sys::Held<T>;
    using ModelReference = ReactiveAssetReference<T>;

    ReactiveAssetReferenceComponent() = default;
    // Copies the stored model reference (its binding and default, not its local value).
    ReactiveAssetReferenceComponent(const ReactiveAssetReferenceComponent& other)
        : sys::Object(other), engine::Behaviour(other),
          model(other.model ? sys::MakeRef<ModelReference>(*other.model) : nullptr) {}
    ~ReactiveAssetReferenceComponent() override { DropSubscriptions(); }

    const sys::Ref<ModelReference>& Model() const { return model; }
    // Replaces the reference object; takes effect at the next enable.
    void SetModel(sys::Ref<ModelReference> value) { model = std::move(value); }

    rx::CompositeDisposable& ModelSubscriptions() { return *modelSubscriptions; }

    // The editor's validation hook: the model's type check, then, when ApplyInOnValidate is set,
    // OnModelChanged with the current value (no clearing, no null handling).
    virtual void OnValidate() {
        if (model) {
            model->OnValidate();
        }
        if (ApplyInOnValidate()) {
            OnModelChanged(RequireModel().Value());
        }
    }
    // The editor's reset hook.
    virtual void Reset() {
        if (!model) {
            model = sys::MakeRef<ModelReference>();
        }
        model->TryAutoAssign();
    }

protected:
    virtual bool ApplyInOnValidate() const { return false; }
    virtual bool InvokeOnModelChangedWhenModelIsNull() const { return false; }

    virtual void OnModelChanged(const ValueType& model) = 0;
    virtual void OnModelChangedToNull() {}

    // Without an editor, a wrongly typed binding is caught when the object is loaded.
    // Subclasses that override Awake call this.
    void Awake() override {
        if (model) {
            model->OnValidate();
        }
    }

    // Subclasses that override the enable and disable steps call these.
    void OnEnable() override {
        isEnabling = true;
        isDisablingDuringEnablingSubscriptionCallback = false;
        struct EnablingScope {
            bool& flag;
            ~EnablingScope() { flag = false; }
        } scope{isEnabling};

        std::weak_ptr<engine::Component> weak = weak_from_this();
        ReactiveAssetReferenceComponent* raw = weak.expired() ? this : nullptr;
        subscription = RequireModel().Subscribe([weak, raw](const ValueType& value) {
            if (raw) {
                raw->OnModelChangedInternal(value);
            } else if (auto self = weak.lock()) {
                static_cast<ReactiveAssetReferenceComponent*>(self.get())->OnModelChangedInternal(value);
            }
        });
        if (isDisablingDuringEnablingSubscriptionCallback) {
            subscription->Dispose();
        }
    }

    void OnDisable() override {
        if (isEnabling) {
            isDisablingDuringEnablingSubscriptionCallback = true;
        } else if (subscription) {
            subscription->Dispose();
        }
        DisableTeardown();
    }

    // A destroyed presenter hears nothing more, whatever path led here. Subclasses that
    // override OnDestroy call this.
    void OnDestroy() override { DropSubscriptions(); }

private:
    // A presenter set up without its model reference is a setup error: it is reported (the engine
    // logs what a lifecycle step throws), never followed through a null pointer.
    ModelReference& RequireModel() const {
        if (!model) {
            throw sys::NullReferenceException("The model reference of " + sys::TypeOfInstance(*this).Name() +
                                              " on '" + Name() + "' is not set.");
        }
        return *model;
    }

    void OnModelChangedInternal(const ValueType& value) {
        modelSubscriptions->Clear();
        const bool isNull = IsNull(value);
        if (!isNull || InvokeOnModelChangedWhenModelIsNull()) {
            OnModelChanged(value);
        }
        if (isNull) {
            OnModelChangedToNull();
        }
    }

    void DisableTeardown() {
        modelSubscriptions->Clear();
        OnModelChangedToNull();
    }

    void DropSubscriptions() {
        if (subscription) {
            subscription->Dispose();
            subscription = nullptr;
        }
        modelSubscriptions->Clear();
    }

    static bool IsNull(const ValueType& value) {
        if constexpr (sys::IsReferenceType<T>) {
            return value == nullptr;
        } else {
            (void)value;
            return false;
        }
    }

    sys::Ref<ModelReference> model = sys::MakeRef<ModelReference>();
    sys::Ref<rx::IDisposable> subscription;
    sys::Ref<rx::CompositeDisposable> modelSubscriptions = sys::MakeRef<rx::CompositeDisposable>();
    bool isEnabling = false;
    bool isDisablingDuringEnablingSubscriptionCallback = false;
};

} // namespace Kavo::ReactiveAssets
