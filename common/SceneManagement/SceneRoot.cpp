/*
 * Keeps a registry from scene name to scene root, and the flags that open or close a scene to
 * input. Roots enter the registry when they are enabled or when a lookup finds them, and leave it
 * when they are disabled. A lookup first tries the registry, then the first root object of the
 * scene, and records the result even when there is none.
 */
#include "SceneManagement/SceneRoot.h"

#include "SceneManagement/ISceneUnloadHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Kavo::SceneManagement {

std::map<std::string, SceneRoot::RegisteredRoot>& SceneRoot::SceneRoots() {
    static std::map<std::string, RegisteredRoot> roots;
    return roots;
}

sys::Ref<SceneRoot> SceneRoot::Get(const engine::Component& component) {
    auto* owner = component.Owner();
    if (!owner) {
        return nullptr;
    }
    return Get(*owner);
}

sys::Ref<SceneRoot> SceneRoot::Get(const engine::GameObject& sceneObject) {
    auto scene = sceneObject.GetScene();
    if (!scene) {
        return nullptr;
    }
    return GetByScene(scene->Name(), scene.get());
}

sys::Ref<SceneRoot> SceneRoot::GetByScene(const std::string& sceneName, engine::Scene* scene) {
    auto& roots = SceneRoots();
    auto it = roots.find(sceneName);
    // A cached root of an earlier, destroyed load of the name does not count.
    // The engine scene of that name, as the object's own scene may be a later load of it.
    sys::Ref<engine::Scene> byName;
    if (auto* engine = engine::Engine::CurrentOrNull()) {
        byName = engine->Scenes().GetSceneByName(sceneName);
    }
    engine::Scene* source = byName ? byName.get() : scene;
    if (it != roots.end()) {
        // A recorded miss counts only for the very load it was made for. If the scene is loaded
        // again under the same name, byName is a different object and the search runs afresh.
        if (it->second.missing && byName && it->second.scene.lock() == byName) {
            return nullptr;
        }
        if (auto cached = it->second.root.lock(); cached && cached->IsAlive()) {
            return cached;
        }
    }
    sys::Ref<SceneRoot> root;
    if (source && source->RootCount() > 0) {
        // Only the first root object is searched. A SceneRoot placed elsewhere is found by Get
        // only once its own OnEnable has registered it.
        root = source->GetRootGameObjects().front()->GetComponent<SceneRoot>();
    }
    if (!root) {
        sys::Log::Warning("Scene '" + sceneName +
                          "' has no SceneRoot on its first root object; its input is taken as interactable.");
    }
    roots[sceneName] = RegisteredRoot{root, !root, byName};
    return root;
}

void SceneRoot::OnEnable() {
    auto* owner = Owner();
    auto scene = owner ? owner->GetScene() : nullptr;
    registeredSceneName_ = scene ? scene->Name() : std::string();
    // Replaces any entry of that name, a recorded miss included. The name is kept in a field so
    // that OnDisable looks under the same key.
    SceneRoots()[registeredSceneName_] = RegisteredRoot{Self(), false, {}};
    isInteractable_ = true;
    isUnloadingOrUnloaded_ = false;
}

void SceneRoot::OnDisable() {
    auto& roots = SceneRoots();
    auto it = roots.find(registeredSceneName_);
    // If a second load of the scene was enabled before this one is disabled, the entry already
    // points to the newer root and must stay.
    if (it != roots.end() && !it->second.missing && it->second.root.lock().get() == this) {
        roots.erase(it);
    }
}

void SceneRoot::OnApplicationQuit() {
    OnSceneUnload();
}

void SceneRoot::OnBeforeSceneUnload() {
    isInteractable_ = false;
    // RunHandler reads this flag when its handler ends. With isInteractable_ alone, a handler
    // finishing during the unload would open the scene to input again.
    isUnloadingOrUnloaded_ = true;
}

void SceneRoot::OnSceneShown() {
    // A disabled root opens again when it is enabled.
    if (!IsActiveAndEnabled()) {
        return;
    }
    isInteractable_ = true;
    isUnloadingOrUnloaded_ = false;
}

void SceneRoot::OnSceneUnload() {
    auto* owner = Owner();
    if (!owner) {
        return;
    }
    for (const auto& handler : owner->GetComponentsInChildren<ISceneUnloadHandler>(true)) {
        handler->OnSceneUnload();
    }
}

} // namespace Kavo::SceneManagement
