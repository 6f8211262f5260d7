/*
 * Runs the loading screen around the start of the bootstrapper. Start shows the loading objects,
 * requests the loading scene and subscribes to the bootstrapped state; a true value launches
 * HideLoadingScene, which waits, hides the objects and unloads the scene. The cancellation source
 * ties that coroutine to the latest signal and to the life of this object. A second behaviour just
 * loads the bootstrap scene.
 */
#include "Bootstrap/Runtime/BootstrapInitializer.h"

#include "Animations/ActiveHandler.h"
#include "engine/SceneManager.h"
#include "system/Log.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

namespace Kavo::Bootstrap {

void BootstrapInitializer::Start() {
    for (const auto& object : deactivateOnLoaded) {
        if (engine::Alive(object)) {
            object->SetActive(true);
        }
    }
    // Not awaited: start-up goes on while the scene loads, and HideLoadingScene looks it up by
    // name later.
    engine::SceneManager::LoadSceneAsync(loadingSceneName, engine::LoadSceneMode::Additive).Forget();
    bootstrapper->Initialize(sys::TimeSpan::FromSeconds(badConnectionTimeoutInSeconds));
    subscription = bootstrapper->IsBootstrapped()->Subscribe(
        sys::Weakly(*this, &BootstrapInitializer::OnIsBootstrapped));
}

void BootstrapInitializer::OnIsBootstrapped(bool isBootstrapped) {
    if (!isBootstrapped) {
        return;
    }
    // Cancels the token of an earlier hide before starting another, so a repeated true leaves one
    // run with a live token.
    if (cts) {
        cts->Cancel();
    }
    cts = sys::MakeRef<tasks::CancellationTokenSource>();
    HideLoadingScene(std::static_pointer_cast<BootstrapInitializer>(shared_from_this()), cts->Token())
        .Forget();
}

// Static, with self taken by value: the coroutine frame then owns a reference, and the object's
// memory stays valid across each co_await.
tasks::Task<> BootstrapInitializer::HideLoadingScene(sys::Ref<BootstrapInitializer> self,
                                                     tasks::CancellationToken token) {
    co_await tasks::Delay(self->unloadLoadingSceneDelayInSeconds, tasks::DelayType::DeltaTime,
                          tasks::PlayerLoopTiming::Update, token);
    for (const auto& object : self->deactivateOnLoaded) {
        if (engine::Alive(object)) {
            object->SetActive(false);
        }
    }
    // Copied so that lookup, warnings and unload use the same name even if the field changes
    // during the animation.
    const std::string name = self->loadingSceneName;
    auto scene = engine::SceneManager::GetSceneByName(name);
    if (!scene) {
        sys::Log::Warning("Loading scene " + name + " is not loaded; nothing to unload");
        co_return;
    }
    sys::Ref<Animations::ActiveHandler> handler;
    if (!scene->GetRootGameObjects().empty()) {
        handler = scene->GetRootGameObjects().front()->GetComponent<Animations::ActiveHandler>();
    }
    if (handler) {
        co_await handler->SetActiveAsync(false, false);
    } else {
        // The loading screen must not stay over the game for want of its animation.
        sys::Log::Warning("Loading scene " + name +
                          " has no ActiveHandler on its first root object; unloading it at once");
    }
    // SetActiveAsync is not given the token, so a cancellation during the animation is noticed
    // here, before the unload.
    token.ThrowIfCancellationRequested();
    co_await engine::SceneManager::UnloadSceneAsync(name);
}

void BootstrapInitializer::OnDestroy() {
    // Disposed first, so that nothing the later Reset does can start a new hide through this
    // subscription.
    if (subscription) {
        subscription->Dispose();
        subscription = nullptr;
    }
    if (cts) {
        cts->Cancel();
        cts = nullptr;
    }
    // The run started here ends with this scene (the game's end): what it bound is disposed and
    // let go, so the services' subscriptions to each other keep nothing alive.
    if (bootstrapper) {
        bootstrapper->Reset();
    }
}

void LoadBootstrapScene::Start() {
    engine::SceneManager::LoadScene(BootstrapSceneName);
}

} // namespace Kavo::Bootstrap
