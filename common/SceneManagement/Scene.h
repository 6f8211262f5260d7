// The plain scene description: every field fixed at construction.
#pragma once

#include "SceneManagement/IScene.h"

namespace Kavo::SceneManagement {

// Having no setters, a description can be shared freely; what changes over time is the value
// inside the flag it refers to.
class Scene final : public IScene {
public:
    Scene(std::string sceneName, sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded,
          bool neverFullyUnload = false, sys::Ref<IScreenTransition> showTransition = nullptr,
          sys::Ref<IScreenTransition> hideTransition = nullptr);

    const std::string& SceneName() const override { return sceneName_; }
    // Never null, since the constructor throws without it.
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ShouldBeLoaded() const override { return shouldBeLoaded_; }
    // Null when the scene was built without a hide transition, and likewise for the show
    // transition below.
    sys::Ref<IScreenTransition> HideTransition() const override { return hideTransition_; }
    sys::Ref<IScreenTransition> ShowTransition() const override { return showTransition_; }
    // When true, NativeEngineSceneLoadingController hides the scene's roots instead of unloading
    // it.
    bool NeverFullyUnload() const override { return neverFullyUnload_; }
    std::vector<sys::Ref<engine::GameObject>> GetRootObjectsInScene() const override;
    std::string ToString() const override { return sceneName_; }

private:
    std::string sceneName_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded_;
    sys::Ref<IScreenTransition> showTransition_;
    sys::Ref<IScreenTransition> hideTransition_;
    bool neverFullyUnload_;
};

} // namespace Kavo::SceneManagement
