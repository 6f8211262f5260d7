// Presenters and models shared by the presenter, pool and scene tests.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"
#include "rx/Subject.h"

#include <string>
#include <vector>

namespace presenters {

// The interface the presenters are bound to: a label to log and a stream of messages to listen to
// while the model is shown.
class IModel : public virtual sys::Object {
public:
    virtual const std::string& Label() const = 0;
    virtual rx::Subject<std::string>& Changes() = 0;
};

class Model final : public IModel {
public:
    explicit Model(std::string label) : label_(std::move(label)) {}
    const std::string& Label() const override { return label_; }
    rx::Subject<std::string>& Changes() override { return changes_; }

private:
    std::string label_;
    rx::Subject<std::string> changes_;
};

class ModelReactiveAsset : public Kavo::ReactiveAssets::ReactiveAsset<IModel> {};

// Records its hooks as "changed:<label>" / "null", and every message of the shown model's stream
// as "heard:<label>:<message>".
class RecordingPresenter : public Kavo::ReactiveAssets::ReactiveAssetReferenceComponent<IModel> {
public:
    ENGINE_CLONEABLE(RecordingPresenter)

    std::vector<std::string>* log = nullptr;
    bool invokeOnNull = false;
    // Switches the object off from inside the change hook, which lets a test disable a presenter
    // in the middle of its own enable.
    bool disableObjectOnChange = false;

    using ReactiveAssetReferenceComponent::OnEnable; // for presenters driven without an object

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return invokeOnNull; }

    // The subscription is handed to ModelSubscriptions, which ends it before the next model
    // arrives and when the presenter is disabled.
    void OnModelChanged(const sys::Ref<IModel>& model) override {
        Write("changed:" + (model ? model->Label() : std::string("null")));
        if (model) {
            // The handler copies the label and the log pointer instead of capturing the presenter.
            // The log must therefore outlive the subscription.
            std::string label = model->Label();
            auto* out = log;
            ModelSubscriptions().Add(model->Changes().Subscribe(
                [out, label](const std::string& m) { out->push_back("heard:" + label + ":" + m); }));
        }
        // Comes after the subscription is added, so that disabling has one to end.
        if (disableObjectOnChange) {
            GetGameObject()->SetActive(false);
        }
    }
    void OnModelChangedToNull() override { Write("null"); }

private:
    void Write(const std::string& line) {
        if (log) {
            log->push_back(line);
        }
    }
};

// Presenter of a value type, which has no null model. The log must be set before it is enabled,
// because the hooks write to it unchecked.
class IntPresenter : public Kavo::ReactiveAssets::ReactiveAssetReferenceComponent<std::int32_t> {
public:
    ENGINE_CLONEABLE(IntPresenter)
    std::vector<std::string>* log = nullptr;

protected:
    void OnModelChanged(const std::int32_t& model) override {
        log->push_back("changed:" + std::to_string(model));
    }
    void OnModelChangedToNull() override { log->push_back("null"); }
};

} // namespace presenters
