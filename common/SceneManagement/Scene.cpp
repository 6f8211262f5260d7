/*
 * Checks a scene description when it is built and looks up its root objects in the engine by name
 * on request.
 */
#include "SceneManagement/Scene.h"

#include "engine/SceneManager.h"
#include "system/Exceptions.h"

namespace Kavo::SceneManagement {

Scene::Scene(std::string sceneName, sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded,
             bool neverFullyUnload, sys::Ref<IScreenTransition> showTransition,
             sys::Ref<IScreenTransition> hideTransition)
    : sceneName_(std::move(sceneName)), shouldBeLoaded_(std::move(shouldBeLoaded)),
      showTransition_(std::move(showTransition)), hideTransition_(std::move(hideTransition)),
      neverFullyUnload_(neverFullyUnload) {
    // Tests the member because the parameter has already been moved from.
    if (!this->shouldBeLoaded_) {
        throw sys::ArgumentNullException("Value cannot be null.\nParameter name: shouldBeLoaded");
    }
}

std::vector<sys::Ref<engine::GameObject>> Scene::GetRootObjectsInScene() const {
    auto scene = engine::SceneManager::GetSceneByName(sceneName_);
    // A scene that is hidden but still loaded in the engine passes this check, so its switched-off
    // roots are returned too.
    if (!scene || !scene->IsLoaded()) {
        return {};
    }
    return scene->GetRootGameObjects();
}

} // namespace Kavo::SceneManagement
