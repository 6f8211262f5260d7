#include "SceneManagement/NativeEngineSceneLoadingController.h"

#include "engine/SceneManager.h"
#include "tasks/Awaitables.h"

namespace Kavo::SceneManagement {

tasks::Task<> NativeEngineSceneLoadingController::WaitOneFrame() {
    co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update);
}

tasks::Task<> NativeEngineSceneLoadingController::LoadScene(sys::Ref<IScene> scene) {
    if (hiddenScenes.erase(scene) != 0) {
        return WaitOneFrame();
    }
    return engine::SceneManager::LoadSceneAsync(scene->SceneName(), engine::LoadSceneMode::Additive);
}

tasks::Task<> NativeEngineSceneLoadingController::UnloadScene(sys::Ref<IScene> scene) {
    if (scene->NeverFullyUnload()) {
        hiddenScenes.insert(scene);
        return WaitOneFrame();
    }
    return engine::SceneManager::UnloadSceneAsync(scene->SceneName());
}

bool NativeEngineSceneLoadingController::IsSceneLoaded(const sys::Ref<IScene>& scene) const {
    if (hiddenScenes.count(scene) != 0) {
        return false;
    }
    auto engineScene = engine::SceneManager::GetSceneByName(scene->SceneName());
    return engineScene && engineScene->IsLoaded();
}

} // namespace Kavo::SceneManagement
