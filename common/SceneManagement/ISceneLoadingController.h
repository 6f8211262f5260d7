// Does the engine's part of showing and hiding a scene for the scene manager.
#pragma once

#include "SceneManagement/IScene.h"
#include "tasks/Task.h"

namespace Kavo::SceneManagement {

class ISceneLoadingController : public virtual sys::Object {
public:
    virtual tasks::Task<> LoadScene(sys::Ref<IScene> scene) = 0;
    virtual tasks::Task<> UnloadScene(sys::Ref<IScene> scene) = 0;
    virtual bool IsSceneLoaded(const sys::Ref<IScene>& scene) const = 0;
};

} // namespace Kavo::SceneManagement
