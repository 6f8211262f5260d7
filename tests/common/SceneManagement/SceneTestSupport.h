// A headless engine with a presenter queue, and scenes built by registered builders.
#pragma once

#include "ActionQueue/SequentialActionQueue.h"
#include "SceneManagement/KavoSceneManager.h"
#include "SceneManagement/NativeEngineSceneLoadingController.h"
#include "SceneManagement/Scene.h"
#include "SceneManagement/SceneRoot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"
#include "support/HeadlessEngine.h"

#include <map>
#include <string>
#include <vector>

namespace scenetests {

using namespace Kavo::SceneManagement;

// Records the priority of every job handed to the queue.
class RecordingQueue final : public Kavo::ActionQueues::SequentialActionQueue {
public:
    // In order of arrival, and kept after a job has run. Tests clear it to leave out the pass that
    // Initialize queued.
    std::vector<float> priorities;

protected:
    // Records before handing on, so a job is listed even if it starts within the base call.
    void EnqueueAction(sys::Ref<IEnqeuedAction<>> action, float priority) override {
        priorities.push_back(priority);
        SequentialActionQueue::EnqueueAction(std::move(action), priority);
    }
};

// Ties the parts of a scene together by name: the engine builder, the flag and the build count
// share that key. A test calls Register and MakeScene, then MakeManager, then Initialize on the
// result. With the native controller, a scene made without Register fails to load.
class SceneFixture : public testsupport::HeadlessEngine {
public:
    // Registers a builder that makes one root object named after the scene, with a SceneRoot
    // when asked, and counts its builds.
    void Register(const std::string& name, bool withRoot = true,
                  std::function<void(engine::GameObject&)> extra = nullptr) {
        engine.Scenes().Register(name, [this, name, withRoot, extra](engine::Scene& scene) {
            // Counted before extra runs, so that extra can read the number of the current build.
            ++builds[name];
            auto root = engine::GameObject::Create(name + "Root", scene);
            if (withRoot) {
                root->AddComponent<SceneRoot>();
            }
            if (extra) {
                extra(*root);
            }
        });
    }

    // The flag starts as false, so the scene is not wanted until a test sets it. A second call
    // with the same name replaces the entry in flags, and the earlier scene's flag can no longer
    // be reached there.
    sys::Ref<IScene> MakeScene(const std::string& name, bool neverFullyUnload = false,
                               sys::Ref<IScreenTransition> show = nullptr,
                               sys::Ref<IScreenTransition> hide = nullptr) {
        auto flag = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
        flags[name] = flag;
        return sys::MakeRef<Scene>(name, flag, neverFullyUnload, std::move(show), std::move(hide));
    }

    // Subscribes the recorders and leaves Initialize to the caller, so reports are logged from the
    // first pass on. The fixture holds a strong reference until the next call or the end of the
    // test.
    sys::Ref<KavoSceneManager> MakeManager(std::vector<sys::Ref<IScene>> scenes,
                                           sys::Ref<ISceneLoadingController> controller = nullptr) {
        if (!controller) {
            controller = sys::MakeRef<NativeEngineSceneLoadingController>();
        }
        manager = sys::MakeRef<KavoSceneManager>(std::move(scenes), controller, queue);
        subscriptions.Add(manager->OnSceneLoaded()->Subscribe(
            [this](const sys::Ref<IScene>& s) { events.push_back("loaded " + s->SceneName()); }));
        subscriptions.Add(manager->OnSceneUnloaded()->Subscribe(
            [this](const sys::Ref<IScene>& s) { events.push_back("unloaded " + s->SceneName()); }));
        subscriptions.Add(manager->OnSceneLoadFailed()->Subscribe(
            [this](const sys::Ref<IScene>& s) { events.push_back("failed " + s->SceneName()); }));
        return manager;
    }

    // The back key, pressed for one frame.
    void PressBack() {
        engine.GetInput().InjectKeyPress(engine::KeyCode::Escape);
        Step(1);
    }

    template <class Scenes> static std::vector<std::string> SceneNames(const Scenes& scenes) {
        std::vector<std::string> out;
        for (const auto& s : scenes) {
            out.push_back(s->SceneName());
        }
        return out;
    }

    // Tells what the engine holds, not what is visible: a scene that the manager hid but kept in
    // the engine still gives true.
    bool EngineHas(const std::string& name) {
        auto scene = engine.Scenes().GetSceneByName(name);
        return scene && scene->IsLoaded();
    }

    sys::Ref<RecordingQueue> queue = sys::MakeRef<RecordingQueue>();
    sys::Ref<KavoSceneManager> manager;
    // Filled by MakeScene. Reading an unknown name with [] inserts a null reference, so the scene
    // has to be made first.
    std::map<std::string, sys::Ref<rx::ReactiveProperty<bool>>> flags;
    // Reading an unbuilt name with [] gives 0 and adds the key, which then counts in size().
    std::map<std::string, int> builds;
    std::vector<std::string> events;
    // Declared last and therefore destroyed first, before the containers that the subscribers
    // write to.
    rx::CompositeDisposable subscriptions;
};

} // namespace scenetests
