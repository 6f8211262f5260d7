// Loads scenes additively through the engine. A scene that is never fully unloaded stays in the
// engine once loaded and only moves between shown and hidden: hiding switches off its root objects
// that were still on, so a scene without an active handler is not drawn while hidden.
#pragma once

#include "SceneManagement/ISceneLoadingController.h"
#include "engine/GameObject.h"

#include <map>
#include <vector>

namespace Kavo::SceneManagement {

class NativeEngineSceneLoadingController final : public ISceneLoadingController {
public:
    tasks::Task<> LoadScene(sys::Ref<IScene> scene) override;
    tasks::Task<> UnloadScene(sys::Ref<IScene> scene) override;
    // False while the scene is hidden, whatever the engine holds.
    bool IsSceneLoaded(const sys::Ref<IScene>& scene) const override;

private:
    static tasks::Task<> WaitOneFrame();

    // The root objects each hidden scene had switched on, switched on again when it is shown.
    std::map<sys::Ref<IScene>, std::vector<std::weak_ptr<engine::GameObject>>> hiddenScenes_;
};

} // namespace Kavo::SceneManagement
