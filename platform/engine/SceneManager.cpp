/*
 * Queues scene loads and unloads and runs them in request order when ProcessPending is called. The
 * request methods only record an Operation and hand out its task; RunLoad and RunUnload do the
 * work later, and the task then carries the result or the exception. While a builder runs,
 * building_ directs new root objects into its scene, and they wake after the builder returns.
 * scenes_ owns the open scenes; the scene of kept objects is held apart, so single loads leave it
 * alone. The static front at the end forwards to the current engine's system.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "system/Log.h"

#include <algorithm>

namespace engine {

void SceneSystem::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

tasks::Task<> SceneSystem::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    Operation op;
    op.load = true;
    op.name = name;
    op.mode = mode;
    // The task is taken before the operation is moved into the queue, since op is not to be used
    // afterwards.
    auto task = op.done.Task();
    pending_.push_back(std::move(op));
    return task;
}

void SceneSystem::LoadScene(const std::string& name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode).Forget();
}

tasks::Task<> SceneSystem::UnloadSceneAsync(const std::string& name) {
    Operation op;
    op.load = false;
    op.name = name;
    auto task = op.done.Task();
    pending_.push_back(std::move(op));
    return task;
}

tasks::Task<> SceneSystem::UnloadSceneAsync(const sys::Ref<Scene>& scene) {
    Operation op;
    op.load = false;
    // A null scene is still queued, with an empty name, so the caller gets the failure through the
    // task and not as an exception here.
    op.name = scene ? scene->Name() : "";
    op.scene = scene;
    auto task = op.done.Task();
    pending_.push_back(std::move(op));
    return task;
}

sys::Ref<Scene> SceneSystem::GetSceneAt(std::size_t index) const {
    if (index >= scenes_.size()) {
        throw sys::ArgumentException("The scene index is out of range.");
    }
    return scenes_[index];
}

sys::Ref<Scene> SceneSystem::GetSceneByName(const std::string& name) const {
    for (const auto& s : scenes_) {
        if (s->Name() == name) {
            return s;
        }
    }
    return nullptr;
}

sys::Ref<Scene> SceneSystem::GetActiveScene() const {
    auto active = active_.lock();
    // active_ is weak and may have expired; the first open scene then stands in, without being
    // stored as the active one.
    if (!active && !scenes_.empty()) {
        return scenes_.front();
    }
    return active;
}

bool SceneSystem::SetActiveScene(const sys::Ref<Scene>& scene) {
    // Only scenes in scenes_ qualify, so the scene of kept objects can't be made active.
    if (!scene || std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) {
        return false;
    }
    active_ = scene;
    return true;
}

// Opens the scene but leaves loaded_ false; CreateScene sets it at once, RunLoad only after the
// builder and the wake-up have finished.
sys::Ref<Scene> SceneSystem::NewScene(const std::string& name) {
    auto scene = sys::MakeRef<Scene>(name, nextHandle_++);
    scenes_.push_back(scene);
    Lifecycle::HierarchyChanged();
    return scene;
}

sys::Ref<Scene> SceneSystem::CreateScene(const std::string& name) {
    auto scene = NewScene(name);
    scene->loaded_ = true;
    if (!active_.lock()) {
        active_ = scene;
    }
    return scene;
}

sys::Ref<Scene> SceneSystem::DontDestroyOnLoadScene() {
    if (!dontDestroyOnLoad_) {
        // Made directly and not through NewScene, which would list it in scenes_ and expose it to
        // single loads, counts and lookups by name.
        dontDestroyOnLoad_ = sys::MakeRef<Scene>("DontDestroyOnLoad", nextHandle_++);
        dontDestroyOnLoad_->loaded_ = true;
        Lifecycle::HierarchyChanged();
    }
    return dontDestroyOnLoad_;
}

void SceneSystem::MoveGameObjectToScene(const sys::Ref<GameObject>& object, const sys::Ref<Scene>& scene) {
    if (!Alive(object) || !scene) {
        return;
    }
    // Only roots are listed in a scene's roots_, so a child has to be detached from its parent
    // first.
    if (object->ParentObject()) {
        throw sys::ArgumentException("Gameobject is not a root in a scene");
    }
    // Leaves the old list before joining the new one, so the object is in one root list at a time.
    // Moving to the scene it is already in puts it last.
    if (auto from = object->scene_.lock()) {
        auto& roots = from->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    scene->roots_.push_back(object);
    object->scene_ = scene;
    Lifecycle::HierarchyChanged();
}

Scene& SceneSystem::SceneForNewObjects() {
    if (building_) {
        return *building_;
    }
    if (auto active = GetActiveScene()) {
        return *active;
    }
    // The reference outlives the temporary handle because scenes_ holds the new scene.
    return *CreateScene("Untitled");
}

void SceneSystem::ProcessPending() {
    // Takes the whole queue first: operations requested by builders, Awake calls or resumed
    // awaiters go into the emptied pending_ and wait for the next call, and the loop's vector is
    // never changed under it.
    auto ops = std::move(pending_);
    pending_.clear();
    for (auto& op : ops) {
        try {
            if (op.load) {
                RunLoad(op);
            } else {
                RunUnload(op);
            }
        } catch (...) {
            // A failure goes to its own task only; the remaining operations still run.
            op.done.TrySetException(std::current_exception());
            continue;
        }
        op.done.TrySetResult();
    }
}

void SceneSystem::RunLoad(Operation& op) {
    auto it = builders_.find(op.name);
    if (it == builders_.end()) {
        throw sys::InvalidOperationException("Scene '" + op.name +
                                             "' couldn't be loaded because no builder is registered for it.");
    }
    // A copy, so the builder may register another one under its own name while it runs.
    Builder builder = it->second;
    if (op.mode == LoadSceneMode::Single) {
        // DestroyScene erases from scenes_, so the loop needs its own list. The old scenes go
        // before the new one is made, and they are not restored if the builder then fails.
        auto open = scenes_;
        for (const auto& s : open) {
            DestroyScene(s);
        }
    }
    auto scene = NewScene(op.name);
    if (op.mode == LoadSceneMode::Single || !active_.lock()) {
        active_ = scene;
    }
    // Saved and put back on both ways out, or later objects would go into this scene. Lifecycle
    // calls are deferred in the same span, so each DeferLifecycle needs its ResumeLifecycle, on
    // the failure path too.
    Scene* previous = building_;
    building_ = scene.get();
    engine_.DeferLifecycle();
    try {
        builder(*scene);
    } catch (...) {
        engine_.ResumeLifecycle();
        building_ = previous;
        // Lifecycle is resumed and building_ restored before the half-built scene is torn down and
        // the exception goes on to ProcessPending.
        DestroyScene(scene);
        throw;
    }
    engine_.ResumeLifecycle();
    building_ = previous;
    // Awake and OnEnable for the whole scene once it is all there, as a loaded scene wakes.
    auto roots = scene->roots_;
    // Objects the builder kept across loads moved out of the scene; they wake with it too.
    if (dontDestroyOnLoad_) {
        roots.insert(roots.end(), dontDestroyOnLoad_->roots_.begin(), dontDestroyOnLoad_->roots_.end());
    }
    for (const auto& root : roots) {
        // The list is a copy because waking one root may add, move or destroy others; a root
        // destroyed meanwhile is skipped, as is an inactive one.
        if (root->IsAlive() && root->ActiveSelf()) {
            Lifecycle::ReconcileTree(*root);
        }
    }
    // Set last, so IsLoaded() is still false while Awake and OnEnable run.
    scene->loaded_ = true;
}

void SceneSystem::RunUnload(Operation& op) {
    sys::Ref<Scene> scene = op.scene;
    // The request may be stale by now: a scene closed since it was queued becomes null and fails
    // below, with no fallback to another scene of the same name. A name is looked up only here, so
    // it can match a scene loaded earlier in the same batch.
    if (scene && std::find(scenes_.begin(), scenes_.end(), scene) == scenes_.end()) {
        scene = nullptr;
    } else if (!scene && !op.name.empty()) {
        scene = GetSceneByName(op.name);
    }
    if (!scene) {
        throw sys::ArgumentException("Scene to unload is invalid");
    }
    DestroyScene(scene);
}

void SceneSystem::DestroyScene(const sys::Ref<Scene>& scene) {
    scene->unloading_ = true;
    // Destroying a root may change roots_, so a copy is walked and the real list is cleared
    // afterwards.
    auto roots = scene->roots_;
    for (const auto& root : roots) {
        Lifecycle::DestroyObjectNow(*root);
    }
    scene->roots_.clear();
    scene->loaded_ = false;
    scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), scene), scenes_.end());
    Lifecycle::HierarchyChanged();
    // When the active scene goes, the oldest open one takes over, or none. With A and B open and A
    // active, unloading A makes B active.
    if (active_.lock() == scene || active_.expired()) {
        active_ = scenes_.empty() ? nullptr : scenes_.front();
    }
}

void SceneSystem::UnloadAll() {
    auto open = scenes_;
    for (const auto& s : open) {
        DestroyScene(s);
    }
    // The kept scene loses its objects but stays allocated, so DontDestroyOnLoadScene() hands out
    // the same one afterwards.
    if (dontDestroyOnLoad_) {
        auto kept = dontDestroyOnLoad_;
        auto roots = kept->roots_;
        for (const auto& root : roots) {
            Lifecycle::DestroyObjectNow(*root);
        }
        kept->roots_.clear();
        Lifecycle::HierarchyChanged();
    }
    // Cancelled after the teardown, so requests queued by objects being destroyed end here too and
    // no awaiter is left waiting.
    for (auto& op : pending_) {
        op.done.TrySetCanceled();
    }
    pending_.clear();
}

// --- SceneManager ---

void SceneManager::Register(const std::string& name, SceneSystem::Builder builder) {
    Engine::Current().Scenes().Register(name, std::move(builder));
}
tasks::Task<> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Engine::Current().Scenes().LoadSceneAsync(name, mode);
}
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Engine::Current().Scenes().LoadScene(name, mode);
}
tasks::Task<> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Engine::Current().Scenes().UnloadSceneAsync(name);
}
std::size_t SceneManager::SceneCount() {
    return Engine::Current().Scenes().SceneCount();
}
sys::Ref<Scene> SceneManager::GetSceneAt(std::size_t index) {
    return Engine::Current().Scenes().GetSceneAt(index);
}
sys::Ref<Scene> SceneManager::GetSceneByName(const std::string& name) {
    return Engine::Current().Scenes().GetSceneByName(name);
}
sys::Ref<Scene> SceneManager::GetActiveScene() {
    return Engine::Current().Scenes().GetActiveScene();
}
bool SceneManager::SetActiveScene(const sys::Ref<Scene>& scene) {
    return Engine::Current().Scenes().SetActiveScene(scene);
}

} // namespace engine
