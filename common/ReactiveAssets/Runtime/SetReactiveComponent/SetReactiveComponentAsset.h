// Publishes a component of its scene object into a reactive asset of that component type, for as
// long as the object lives (Mode::Alive) or while this component is enabled (Mode::Enabled).
// With onlyFillIfEmpty it fills the asset only when it is empty (null or a destroyed component)
// and takes it over again whenever it becomes empty.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/Behaviour.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Kavo::ReactiveAssets {

template <class T> class SetReactiveComponentAsset : public engine::Behaviour {
public:
    enum class Mode : std::int32_t { Alive = 0, Enabled = 1 };

    SetReactiveComponentAsset() = default;
    // Copies the stored fields; the copy publishes on its own.
    SetReactiveComponentAsset(const SetReactiveComponentAsset& other)
        : sys::Object(other), engine::Behaviour(other), reactiveAsset(other.reactiveAsset),
          component(other.component), onlyFillIfEmpty(other.onlyFillIfEmpty), mode(other.mode) {}
    ~SetReactiveComponentAsset() override { disposables->Clear(); }

    // --- stored fields ---
    const sys::Ref<ReactiveAsset<T>>& GetReactiveAsset() const { return reactiveAsset; }
    void SetReactiveAsset(sys::Ref<ReactiveAsset<T>> value) { reactiveAsset = std::move(value); }
    const sys::Ref<T>& GetPublishedComponent() const { return component; }
    void SetPublishedComponent(sys::Ref<T> value) { component = std::move(value); }
    bool OnlyFillIfEmpty() const { return onlyFillIfEmpty; }
    void SetOnlyFillIfEmpty(bool value) { onlyFillIfEmpty = value; }
    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(component); }

    // The editor's reset hook: publish the component of type T on this object.
    virtual void Reset() { component = GetComponent<T>(); }

protected:
    void Awake() override {
        if (mode == Mode::Alive) {
            Set();
        }
    }
    void OnEnable() override {
        if (mode == Mode::Enabled) {
            Set();
        }
    }
    void OnDisable() override {
        if (mode == Mode::Enabled) {
            Unset();
        }
    }
    void OnDestroy() override {
        if (mode == Mode::Alive) {
            Unset();
        }
        // Whatever the mode, a destroyed publisher hears nothing more.
        disposables->Clear();
    }

private:
    bool IsEmpty() const { return !engine::Alive(reactiveAsset->Value()); }

    void Set() {
        if (!onlyFillIfEmpty || IsEmpty()) {
            reactiveAsset->SetValue(component);
        }
        std::weak_ptr<engine::Component> weak = weak_from_this();
        SetReactiveComponentAsset* raw = weak.expired() ? this : nullptr;
        disposables->Add(reactiveAsset->Subscribe([weak, raw](const sys::Ref<T>& value) {
            if (raw) {
                raw->OnValueChanged(value);
            } else if (auto self = weak.lock()) {
                static_cast<SetReactiveComponentAsset*>(self.get())->OnValueChanged(value);
            }
        }));
    }

    void OnValueChanged(const sys::Ref<T>& value) {
        if (onlyFillIfEmpty && !engine::Alive(value) && IsEmpty()) {
            reactiveAsset->SetValue(component);
        }
    }

    void Unset() {
        disposables->Clear();
        if (reactiveAsset->Value() == component) {
            reactiveAsset->SetValue(nullptr);
        }
    }

    sys::Ref<ReactiveAsset<T>> reactiveAsset;
    sys::Ref<T> component;
    bool onlyFillIfEmpty = false;
    Mode mode = Mode::Alive;
    sys::Ref<rx::CompositeDisposable> disposables = sys::MakeRef<rx::CompositeDisposable>();
};

} // namespace Kavo::ReactiveAssets
