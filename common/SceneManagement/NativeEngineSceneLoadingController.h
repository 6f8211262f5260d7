// Loads scenes additively through the engine. A scene that is never fully unloaded stays in the
// engine once loaded and only moves between shown and hidden.
#pragma once

#include "SceneManagement/ISceneLoadingController.h"

#include <set>

namespace Kavo::SceneManagement {

class NativeEngineSceneLoadingController final : public ISceneLoadingController {
public:
    tasks::Task<> LoadScene(sys::Ref<IScene> scene) override;
    tasks::Task<> UnloadScene(sys::Ref<IScene> scene) override;
    // False while the scene is hidden, whatever the engine holds.
    bool IsSceneLoaded(const sys::Ref<IScene>& scene) const override;

private:
    static tasks::Task<> WaitOneFrame();

    std::set<sys::Ref<IScene>> hiddenScenes;
};

} // namespace Kavo::SceneManagement
