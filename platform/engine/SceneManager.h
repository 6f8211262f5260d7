// Scenes by name: a builder function registered under each name makes a scene's objects. Loads
// (single or additive) and unloads are awaitable and take effect at the next update point, where
// their tasks complete and their awaiters resume.
#pragma once

#include "engine/Scene.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

enum class LoadSceneMode { Single, Additive };

// The scene state of one engine.
class SceneSystem {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneSystem(Engine& engine) : engine_(engine) {}

    // Registers (or replaces) the builder of a scene name.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

    // Single: every open scene (not the kept objects) is unloaded, then the new one is built and
    // made active. The task fails with InvalidOperationException for an unregistered name, or
    // with the builder's exception (the half-built scene is then removed).
    tasks::Task<> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Fire-and-forget form (failures are logged).
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // The first loaded scene of that name. Fails with ArgumentException "Scene to unload is
    // invalid" when none is loaded at the time the unload runs.
    tasks::Task<> UnloadSceneAsync(const std::string& name);
    tasks::Task<> UnloadSceneAsync(const sys::Ref<Scene>& scene);

    // Open scenes in load order, without the scene of objects kept across loads.
    std::size_t SceneCount() const { return scenes_.size(); }
    sys::Ref<Scene> GetSceneAt(std::size_t index) const;
    // The first open scene of that name, or null.
    sys::Ref<Scene> GetSceneByName(const std::string& name) const;
    sys::Ref<Scene> GetActiveScene() const;
    bool SetActiveScene(const sys::Ref<Scene>& scene);
    // A new empty scene, open at once.
    sys::Ref<Scene> CreateScene(const std::string& name);
    // Where DontDestroyOnLoad puts objects; made on first use.
    sys::Ref<Scene> DontDestroyOnLoadScene();
    const sys::Ref<Scene>& DontDestroyOnLoadSceneIfAny() const { return dontDestroyOnLoad_; }
    // Moves a root object to another open scene.
    void MoveGameObjectToScene(const sys::Ref<GameObject>& object, const sys::Ref<Scene>& scene);

    // The scene that new root objects go to: the one being built, else the active one (an
    // "Untitled" scene is made when none is open).
    Scene& SceneForNewObjects();

    // Runs the queued loads and unloads (the engine calls this at the update point).
    void ProcessPending();
    bool HasPending() const { return !pending_.empty(); }
    // Unloads everything, the kept objects too (engine shutdown).
    void UnloadAll();

private:
    struct Operation {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        sys::Ref<Scene> scene;
        tasks::TaskCompletionSource<> done;
    };
    void RunLoad(Operation& op);
    void RunUnload(Operation& op);
    void DestroyScene(const sys::Ref<Scene>& scene);
    sys::Ref<Scene> NewScene(const std::string& name);

    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::vector<sys::Ref<Scene>> scenes_;
    sys::Ref<Scene> dontDestroyOnLoad_;
    std::weak_ptr<Scene> active_;
    Scene* building_ = nullptr;
    std::vector<Operation> pending_;
    int nextHandle_ = 1;
};

// The engine's static front over the current engine's scenes.
class SceneManager {
public:
    static void Register(const std::string& name, SceneSystem::Builder builder);
    static tasks::Task<> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static tasks::Task<> UnloadSceneAsync(const std::string& name);
    static std::size_t SceneCount();
    static sys::Ref<Scene> GetSceneAt(std::size_t index);
    static sys::Ref<Scene> GetSceneByName(const std::string& name);
    static sys::Ref<Scene> GetActiveScene();
    static bool SetActiveScene(const sys::Ref<Scene>& scene);
};

} // namespace engine
