// The engine: one player loop with the behaviours' callbacks at its points, the scenes, input and
// pointer routing, stored settings, assets and application state. One engine is current at a time
// (the static fronts Input, SceneManager, PlayerPrefs, Application, Time reach it); tests make
// their own.
#pragma once

#include "engine/Application.h"
#include "engine/AssetDatabase.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "system/Assert.h"
#include "system/DateTimeOffset.h"
#include "tasks/PlayerLoop.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

struct EngineOptions {
    bool headless = true;
    // Empty: the default persistent data folder.
    std::string persistentDataPath;
    // Empty: AssetDatabase's default.
    std::string assetsRoot;
    // Null: the real file system.
    FileOps* fileOps = nullptr;
    std::string version = "0.1.0";
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Unloads every scene (OnDisable and OnDestroy run), saves the settings, and restores the
    // engine and loop that were current before.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws InvalidOperationException "No engine is running." when there is none.
    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame of `deltaSeconds` real time: early update (input), fixed update (per fixed step:
    // FixedUpdate, the fixed-update stream, the 2D physics step), update (scene operations,
    // pointer events, Start, Update, then the tasks waiting there), pre-late, late (LateUpdate),
    // post-late, last post-late, end of frame; then the objects destroyed during the frame go, and
    // changed settings are written.
    void Step(double deltaSeconds);

    // Ends the run: OnApplicationQuit on every active behaviour, then settings are saved. Called
    // by the runner once; the destructor then unloads the scenes.
    void Shutdown();

    // The app goes to the background (focus lost, then paused) or comes back (resumed, then
    // focused): OnApplicationFocus and OnApplicationPause reach every active behaviour. The loop is
    // not stepped meanwhile; the next frame's delta holds the whole absence.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return paused_; }

    tasks::PlayerLoop& Loop() { return loop_; }
    tasks::Time& GetTime() { return loop_.Time(); }
    SceneSystem& Scenes() { return scenes_; }
    InputSystem& GetInput() { return input_; }
    EventSystem& Events() { return events_; }
    ApplicationState& App() { return app_; }
    AssetDatabase& Assets() { return assets_; }
    // The default 2D world and its settings.
    PhysicsSystem2D& Physics2D() { return *physics2d_; }
    const std::shared_ptr<PhysicsSystem2D>& Physics2DShared() const { return physics2d_; }
    // From now on the wall clock (DateTimeOffset::UtcNow) reads `start` plus the real time of the
    // frames stepped since, so that a headless run repeats from one run to the next. The system
    // clock comes back when the engine goes.
    void StartWallClockAt(const sys::DateTimeOffset& start);
    // Opened on first use, in the persistent data folder ("PlayerPrefs.json").
    PlayerPrefsStore& Prefs();

    // --- lifecycle bookkeeping (used by GameObject and Behaviour) ---
    void QueueStart(Behaviour& behaviour);
    void QueueDestroy(const sys::Ref<GameObject>& object);
    void QueueDestroy(const sys::Ref<Component>& component);
    // The end-of-frame destruction pass (Step runs it; tests may call it).
    void RunPendingDestroys();
    // While positive, lifecycle calls wait (a scene being built is awoken as a whole afterwards).
    int LifecycleDeferred() const { return deferLifecycle_; }
    void DeferLifecycle() { ++deferLifecycle_; }
    void ResumeLifecycle() {
        SYS_ASSERT(deferLifecycle_ > 0);
        --deferLifecycle_;
    }
    bool IsShuttingDown() const { return shuttingDown_; }

    // Every root object of every open scene, the kept ones last.
    std::vector<sys::Ref<GameObject>> AllRoots() const;
    // `visit(GameObject&)` on each of them, in that order, without making a list (per-frame
    // walks). The roots must not change meanwhile.
    template <class F> void ForEachRoot(F&& visit) const {
        for (std::size_t i = 0; i < scenes_.SceneCount(); ++i) {
            const auto scene = scenes_.GetSceneAt(i);
            for (const auto& root : scene->GetRootGameObjects()) {
                visit(*root);
            }
        }
        if (const auto& kept = scenes_.DontDestroyOnLoadSceneIfAny()) {
            for (const auto& root : kept->GetRootGameObjects()) {
                visit(*root);
            }
        }
    }

private:
    void RunFixedUpdate();
    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    std::vector<sys::Ref<Behaviour>> CollectBehaviours() const;
    // Calls `call` on every updatable behaviour of the active hierarchy, in hierarchy order. The
    // list is rebuilt only after the hierarchy changed, so a steady frame allocates nothing.
    void ForEachUpdatable(void (*call)(Behaviour&));

    Engine* previous_;
    tasks::PlayerLoop* previousLoop_;
    EngineOptions options_;
    tasks::PlayerLoop loop_;
    ApplicationState app_;
    InputSystem input_;
    EventSystem events_;
    AssetDatabase assets_;
    // Before the scenes: bodies go with the scenes' components, and components that outlive the
    // engine see the system gone through their weak link.
    std::shared_ptr<PhysicsSystem2D> physics2d_ = std::make_shared<PhysicsSystem2D>();
    std::unique_ptr<PlayerPrefsStore> prefs_;
    SceneSystem scenes_;
    std::vector<tasks::LoopCallbackToken> callbacks_;
    std::vector<std::weak_ptr<Component>> startQueue_;
    std::vector<Behaviour*> walkList_;
    std::uint64_t walkListVersion_ = 0;
    int walking_ = 0;
    std::vector<sys::Ref<GameObject>> destroyObjects_;
    std::vector<sys::Ref<Component>> destroyComponents_;
    // Seconds of real time the wall clock has advanced; shared with the installed clock.
    std::shared_ptr<double> wallClockSeconds_;
    int deferLifecycle_ = 0;
    bool paused_ = false;
    bool shuttingDown_ = false;
    bool shutdownDone_ = false;
};

// Runs an engine headless: frames of a fixed delta, as fast as possible or paced in real time,
// until a frame count is reached or the application asks to quit.
class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine) : engine_(engine) {}
    void SetFixedDelta(double seconds) { delta_ = seconds; }
    void SetRealTime(bool paced) { realTime_ = paced; }
    // Called after each frame with its number (from 1).
    void SetAfterFrame(std::function<void(std::int32_t)> callback) { afterFrame_ = std::move(callback); }
    // After frame `frame` the app spends `seconds` in the background, as a phone's does: paused,
    // no frames, and the next frame's real delta holds the whole stay.
    void SimulateBackgroundStay(std::int32_t frame, double seconds) {
        backgroundFrame_ = frame;
        backgroundSeconds_ = seconds;
    }
    // Runs up to `frames` frames (negative: until quit); returns the frames run. Shuts the engine
    // down at the end.
    std::int32_t Run(std::int32_t frames);

private:
    Engine& engine_;
    double delta_ = 1.0 / 60.0;
    bool realTime_ = false;
    std::function<void(std::int32_t)> afterFrame_;
    std::int32_t backgroundFrame_ = -1;
    double backgroundSeconds_ = 0.0;
};

} // namespace engine
