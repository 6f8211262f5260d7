// The plain scene description: every field fixed at construction.
#pragma once

#include "SceneManagement/IScene.h"

namespace Kavo::SceneManagement {

class Scene final : public IScene {
public:
    Scene(std::string sceneName, sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded,
          bool neverFullyUnload = false, sys::Ref<IScreenTransition> showTransition = nullptr,
          sys::Ref<IScreenTransition> hideTransition = nullptr);

    const std::string& SceneName() const override { return sceneName; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ShouldBeLoaded() const override { return shouldBeLoaded; }
    sys::Ref<IScreenTransition> HideTransition() const override { return hideTransition; }
    sys::Ref<IScreenTransition> ShowTransition() const override { return showTransition; }
    bool NeverFullyUnload() const override { return neverFullyUnload; }
    std::vector<sys::Ref<engine::GameObject>> GetRootObjectsInScene() const override;
    std::string ToString() const override { return sceneName; }

private:
    std::string sceneName;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> shouldBeLoaded;
    sys::Ref<IScreenTransition> showTransition;
    sys::Ref<IScreenTransition> hideTransition;
    bool neverFullyUnload;
};

} // namespace Kavo::SceneManagement
