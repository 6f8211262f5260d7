#include "SceneManagement/Scene.h"

#include "engine/SceneManager.h"
#include "system/Exceptions.h"

namespace Kavo::SceneManagement {

Scene::Scene(std::string sceneName, sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded,
             bool neverFullyUnload, sys::Ref<IScreenTransition> showTransition,
             sys::Ref<IScreenTransition> hideTransition)
    : sceneName(std::move(sceneName)), shouldBeLoaded(std::move(shouldBeLoaded)),
      showTransition(std::move(showTransition)), hideTransition(std::move(hideTransition)),
      neverFullyUnload(neverFullyUnload) {
    if (!this->shouldBeLoaded) {
        throw sys::ArgumentNullException("Value cannot be null.\nParameter name: shouldBeLoaded");
    }
}

std::vector<sys::Ref<engine::GameObject>> Scene::GetRootObjectsInScene() const {
    auto scene = engine::SceneManager::GetSceneByName(sceneName);
    if (!scene || !scene->IsLoaded()) {
        return {};
    }
    return scene->GetRootGameObjects();
}

} // namespace Kavo::SceneManagement
