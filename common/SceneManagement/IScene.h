// A scene of the game by name, with the flag that says whether it ought to be present and the
// transitions played around its load and unload.
#pragma once

#include "SceneManagement/ScreenTransitions/IScreenTransition.h"
#include "engine/GameObject.h"
#include "rx/Core.h"

#include <string>
#include <vector>

namespace Kavo::SceneManagement {

class IScene : public virtual sys::Object {
public:
    virtual const std::string& SceneName() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ShouldBeLoaded() const = 0;
    virtual sys::Ref<IScreenTransition> HideTransition() const = 0;
    virtual sys::Ref<IScreenTransition> ShowTransition() const = 0;
    virtual bool NeverFullyUnload() const = 0;
    // The root objects of the engine scene of this name, in order; empty when it is not loaded.
    virtual std::vector<sys::Ref<engine::GameObject>> GetRootObjectsInScene() const = 0;

    // The first T in the loaded scene: each root object in order with its children, inactive
    // ones included; null when none or when the scene is not loaded.
    template <class T> sys::Ref<T> GetComponentInScene() const {
        for (const auto& root : GetRootObjectsInScene()) {
            if (auto found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> bool TryGetComponentInScene(sys::Ref<T>& out) const {
        out = GetComponentInScene<T>();
        return out != nullptr;
    }
};

} // namespace Kavo::SceneManagement
