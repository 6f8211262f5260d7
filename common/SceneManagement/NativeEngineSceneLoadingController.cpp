/*
 * Loads and unloads scenes through the engine, with the map of hidden scenes deciding the path.
 * Unloading a scene marked as never fully unloaded records it in that map, and loading it again
 * takes the entry out. The loaded check reports a recorded scene as absent, even though the engine
 * still holds it.
 */
#include "SceneManagement/NativeEngineSceneLoadingController.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "tasks/Awaitables.h"

namespace Kavo::SceneManagement {

tasks::Task<> NativeEngineSceneLoadingController::WaitOneFrame() {
    co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update);
}

tasks::Task<> NativeEngineSceneLoadingController::LoadScene(sys::Ref<IScene> scene) {
    auto hidden = hiddenScenes_.find(scene);
    if (hidden != hiddenScenes_.end()) {
        // The list is moved out and the entry erased first, so the scene no longer counts as
        // hidden while its objects are switched on.
        auto roots = std::move(hidden->second);
        hiddenScenes_.erase(hidden);
        for (const auto& weak : roots) {
            // Roots destroyed while the scene was hidden are skipped.
            if (auto root = weak.lock()) {
                root->SetActive(true);
            }
        }
        return WaitOneFrame();
    }
    return engine::SceneManager::LoadSceneAsync(scene->SceneName(), engine::LoadSceneMode::Additive);
}

tasks::Task<> NativeEngineSceneLoadingController::UnloadScene(sys::Ref<IScene> scene) {
    if (scene->NeverFullyUnload()) {
        // A repeated unload keeps the roots recorded before and adds those switched on since.
        auto& switchedOff = hiddenScenes_[scene];
        // Roots its active handler already switched off stay for the handler to show again.
        if (auto engineScene = engine::SceneManager::GetSceneByName(scene->SceneName())) {
            for (const auto& root : engineScene->GetRootGameObjects()) {
                if (root->ActiveSelf()) {
                    root->SetActive(false);
                    switchedOff.push_back(root);
                }
            }
        }
        return WaitOneFrame();
    }
    return engine::SceneManager::UnloadSceneAsync(scene->SceneName());
}

bool NativeEngineSceneLoadingController::IsSceneLoaded(const sys::Ref<IScene>& scene) const {
    if (hiddenScenes_.count(scene) != 0) {
        return false;
    }
    auto engineScene = engine::SceneManager::GetSceneByName(scene->SceneName());
    return engineScene && engineScene->IsLoaded();
}

} // namespace Kavo::SceneManagement
