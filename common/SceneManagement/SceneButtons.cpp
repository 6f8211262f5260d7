/*
 * Turns button clicks into scene loads, scene unloads and page back requests. The load and unload
 * buttons share one helper that differs only by a flag; they subscribe when they are handed a
 * loader, and the subscription joins the component's model subscriptions. The page back button has
 * no such model: it subscribes while enabled and looks up its controller at the moment of the
 * click.
 */
#include "SceneManagement/SceneButtons.h"

#include "SceneManagement/SceneManagementExtensions.h"

namespace Kavo::SceneManagement {

namespace {
// The loader is held weakly: a subscription never keeps its model alive.
sys::Ref<rx::IDisposable> SubscribeClicks(const engine::Behaviour& owner,
                                          const sys::Ref<engine::Button>& button,
                                          const sys::Ref<ISceneLoader>& model, bool load) {
    std::weak_ptr<ISceneLoader> weak = model;
    return SceneManagementExtensions::SubscribeWhereSceneIsInteractable(button->OnClickAsObservable(), owner,
                                                                        [weak, load](const rx::Unit&) {
                                                                            // A loader that is gone by the time of the click
                                                                            // locks to null, and the click does nothing. A null
                                                                            // model ends the same way, so the callers check only
                                                                            // the button.
                                                                            if (auto loader = weak.lock()) {
                                                                                if (load) {
                                                                                    loader->Load("");
                                                                                } else {
                                                                                    loader->Unload();
                                                                                }
                                                                            }
                                                                        });
}
} // namespace

void LoadSceneButton::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    button = GetComponent<engine::Button>();
}

void LoadSceneButton::OnModelChanged(const sys::Ref<ISceneLoader>& model) {
    if (button) {
        ModelSubscriptions().Add(SubscribeClicks(*this, button, model, true));
    }
}

void UnloadSceneButton::Reset() {
    ReactiveAssetReferenceComponent::Reset();
    button = GetComponent<engine::Button>();
}

void UnloadSceneButton::OnModelChanged(const sys::Ref<ISceneLoader>& model) {
    if (button) {
        ModelSubscriptions().Add(SubscribeClicks(*this, button, model, false));
    }
}

void PageBackButton::Reset() {
    button = GetComponent<engine::Button>();
}

void PageBackButton::OnEnable() {
    if (!button) {
        return;
    }
    // The handler captures the holder instead of this, so it does not touch the component. Value()
    // is read on each click, so a controller set or replaced after enabling is the one asked to go
    // back.
    auto holder = sceneController;
    subscription_ = button->OnClickAsObservable()->Subscribe([holder](const rx::Unit&) {
        if (holder) {
            if (auto controller = holder->Value()) {
                controller->RequestGoBack("");
            }
        }
    });
}

void PageBackButton::OnDisable() {
    if (subscription_) {
        subscription_->Dispose();
        // Cleared after disposal so that a repeated disable finds nothing to dispose.
        subscription_ = nullptr;
    }
}

} // namespace Kavo::SceneManagement
