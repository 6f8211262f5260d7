// Input subscriptions of presenters, gated by the scene root of the presenter's own scene. A
// scene without a scene root is reported once (by SceneRoot::Get) and its input always passes.
#pragma once

#include "SceneManagement/SceneRoot.h"

#include <functional>
#include <utility>

namespace Kavo::SceneManagement::SceneManagementExtensions {

inline sys::Ref<SceneRoot> GetSceneRoot(const engine::Component& component) {
    return SceneRoot::Get(component);
}

template <rx::ObservableRef S, class F>
sys::Ref<rx::IDisposable>
SubscribeWhereSceneIsInteractable(const S& observable, const engine::Component& componentInScene, F onNext) {
    if (auto root = SceneRoot::Get(componentInScene)) {
        return root->SubscribeWhereSceneIsInteractable(observable, std::move(onNext));
    }
    using T = rx::ElementOf<S>;
    return observable->Subscribe(std::function<void(const T&)>(std::move(onNext)));
}

template <rx::ObservableRef S, class F>
sys::Ref<rx::IDisposable> SubscribeWhereSceneIsInteractable(const S& observable,
                                                            const engine::Component& componentInScene,
                                                            F onNext, bool notInteractableWhileRunning) {
    if (auto root = SceneRoot::Get(componentInScene)) {
        return root->SubscribeWhereSceneIsInteractable(observable, std::move(onNext),
                                                       notInteractableWhileRunning);
    }
    using T = rx::ElementOf<S>;
    std::function<tasks::Task<>(T)> handler(std::move(onNext));
    return observable->Subscribe([handler](const T& value) {
        SceneManagement::detail::RunHandlerLoggingFailure<T>(handler, value).Forget();
    });
}

} // namespace Kavo::SceneManagement::SceneManagementExtensions
