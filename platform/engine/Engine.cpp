/*
 * Runs the game frame by frame. The constructor makes the engine and its player loop current and
 * hooks input, fixed update, update and late update into that loop; Step then runs one frame,
 * carries out queued destroys and saves changed preferences. Starts and destroys are queued by
 * other code and drained at fixed points, while the per-frame callbacks walk a cached list of
 * behaviours. HeadlessRunner repeats Step until a frame count or a quit request and then calls
 * Shutdown, and the Time functions read the clock of whichever engine is current.
 */
#include "engine/Engine.h"

#include "engine/Behaviour.h"
#include "engine/Lifecycle.h"
#include "engine/Time.h"
#include "rx/FrameStreams.h"
#include "system/Log.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {

namespace {
Engine* current = nullptr;
}

// The previous engine and loop are captured before this one replaces them, so engines can nest if
// they are destroyed in reverse order of construction. app_ and assets_ read options_, which
// therefore has to be declared before them in the class.
Engine::Engine(EngineOptions options)
    : previous_(current), previousLoop_(tasks::PlayerLoop::Current()), options_(std::move(options)),
      app_(options_.headless), assets_(options_.assetsRoot), scenes_(*this) {
    current = this;
    tasks::PlayerLoop::SetCurrent(&loop_);
    app_.SetVersion(options_.version);
    if (!options_.persistentDataPath.empty()) {
        app_.SetPersistentDataPath(options_.persistentDataPath);
    }
    using tasks::PlayerLoopTiming;
    callbacks_.push_back(loop_.AddCallback(PlayerLoopTiming::EarlyUpdate, [this] { input_.BeginFrame(); }));
    callbacks_.push_back(loop_.AddCallback(PlayerLoopTiming::FixedUpdate, [this] { RunFixedUpdate(); }));
    callbacks_.push_back(loop_.AddCallback(PlayerLoopTiming::Update, [this] { RunUpdate(); }));
    callbacks_.push_back(loop_.AddCallback(PlayerLoopTiming::LateUpdate, [this] { RunLateUpdate(); }));
}

Engine::~Engine() {
    // From here on QueueDestroy destroys at once instead of queueing, so what unloading destroys
    // doesn't wait for another frame. RunPendingDestroys below handles what was queued earlier.
    shuttingDown_ = true;
    try {
        scenes_.UnloadAll();
        RunPendingDestroys();
        if (prefs_) {
            prefs_->Save();
        }
    } catch (...) {
        sys::Log::CurrentException();
    }
    // The callbacks capture this, so they must be off the loop before the members they use are
    // gone.
    for (auto& c : callbacks_) {
        c.Dispose();
    }
    current = previous_;
    tasks::PlayerLoop::SetCurrent(previousLoop_);
    // Only an engine that installed its own clock resets the global one.
    if (wallClockSeconds_) {
        sys::DateTimeOffset::ResetClock();
    }
}

Engine& Engine::Current() {
    if (!current) {
        throw sys::InvalidOperationException("No engine is running.");
    }
    return *current;
}

Engine* Engine::CurrentOrNull() {
    return current;
}

// The store is created on first use and its file path is fixed then, so the persistent data path
// has to be set before the first call.
PlayerPrefsStore& Engine::Prefs() {
    if (!prefs_) {
        FileOps& ops = options_.fileOps ? *options_.fileOps : PosixFileOps::Shared();
        prefs_ = std::make_unique<PlayerPrefsStore>(app_.PersistentDataPath() + "/PlayerPrefs.json", ops);
    }
    return *prefs_;
}

// Makes this engine and its loop current for one frame and then puts back the earlier pair, so one
// engine can be stepped from within another's frame.
void Engine::Step(double deltaSeconds) {
    Engine* saved = current;
    current = this;
    tasks::PlayerLoop* savedLoop = tasks::PlayerLoop::Current();
    tasks::PlayerLoop::SetCurrent(&loop_);
    // The clock moves before the frame runs, so code in the frame already reads the new time. A
    // zero or negative delta leaves it where it is.
    if (wallClockSeconds_ && deltaSeconds > 0.0) {
        *wallClockSeconds_ += deltaSeconds;
    }
    loop_.RunFrame(deltaSeconds);
    // Destroys wait until the loop has finished the frame. Saving comes after them so that
    // preferences changed in OnDestroy are written too.
    RunPendingDestroys();
    if (prefs_ && prefs_->IsDirty()) {
        prefs_->Save();
    }
    current = saved;
    tasks::PlayerLoop::SetCurrent(savedLoop);
}

void Engine::Shutdown() {
    if (shutdownDone_) {
        return;
    }
    // Set before the callbacks, so a quit callback that calls Shutdown again returns at once.
    shutdownDone_ = true;
    for (const auto& b : CollectBehaviours()) {
        if (b->IsActiveAndEnabled()) {
            Lifecycle::CallApplicationQuit(*b);
        }
    }
    if (prefs_) {
        prefs_->Save();
    }
}

void Engine::StartWallClockAt(const sys::DateTimeOffset& start) {
    // Shared with the clock, which a late reader may call after the engine is gone.
    wallClockSeconds_ = std::make_shared<double>(0.0);
    // This clock advances only by the deltas given to Step, not by real time: three steps of 0.5
    // put it 1.5 seconds after start.
    sys::DateTimeOffset::SetClock([start, seconds = wallClockSeconds_] {
        return start.AddTicks(static_cast<std::int64_t>(*seconds * sys::TimeSpan::TicksPerSecond));
    });
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    for (const auto& b : CollectBehaviours()) {
        if (!b->IsActiveAndEnabled()) {
            continue;
        }
        // The two orders mirror each other: focus is lost before the pause, and the pause ends
        // before focus returns. Activity is checked again for each behaviour because an earlier
        // callback may have switched it off.
        if (paused) {
            Lifecycle::CallApplicationFocus(*b, false);
            Lifecycle::CallApplicationPause(*b, true);
        } else {
            Lifecycle::CallApplicationPause(*b, false);
            Lifecycle::CallApplicationFocus(*b, true);
        }
    }
}

// The flag keeps a behaviour from being queued twice, and the weak reference keeps the queue from
// prolonging its life.
void Engine::QueueStart(Behaviour& behaviour) {
    bool& queued = Lifecycle::StartQueued(behaviour);
    if (queued) {
        return;
    }
    queued = true;
    startQueue_.push_back(behaviour.weak_from_this());
}

void Engine::QueueDestroy(const sys::Ref<GameObject>& object) {
    if (shuttingDown_) {
        Lifecycle::DestroyObjectNow(*object);
        return;
    }
    destroyObjects_.push_back(object);
}

void Engine::QueueDestroy(const sys::Ref<Component>& component) {
    if (shuttingDown_) {
        Lifecycle::DestroyComponentNow(*component);
        return;
    }
    destroyComponents_.push_back(component);
}

void Engine::RunPendingDestroys() {
    // Destroying may queue more (OnDestroy destroying others): run until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Taking the list out first lets OnDestroy append to destroyComponents_ without disturbing
        // this loop. An object queued by a component here is still destroyed in this pass; a
        // component queued by an object below waits for the next one.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const auto& c : components) {
            Lifecycle::DestroyComponentNow(*c);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const auto& o : objects) {
            Lifecycle::DestroyObjectNow(*o);
        }
    }
}

std::vector<sys::Ref<GameObject>> Engine::AllRoots() const {
    std::vector<sys::Ref<GameObject>> roots;
    for (std::size_t i = 0; i < scenes_.SceneCount(); ++i) {
        const auto& r = scenes_.GetSceneAt(i)->GetRootGameObjects();
        roots.insert(roots.end(), r.begin(), r.end());
    }
    if (auto kept = scenes_.DontDestroyOnLoadSceneIfAny()) {
        const auto& r = kept->GetRootGameObjects();
        roots.insert(roots.end(), r.begin(), r.end());
    }
    return roots;
}

// Returns strong references, so the behaviours stay allocated while callbacks destroy objects or
// change the hierarchy. This makes it the costlier alternative to the cached raw pointers of
// ForEachUpdatable.
std::vector<sys::Ref<Behaviour>> Engine::CollectBehaviours() const {
    std::vector<sys::Ref<Behaviour>> out;
    for (const auto& root : AllRoots()) {
        root->Walk(false, [&](const GameObject& go) {
            for (const auto& c : go.Components()) {
                if (auto b = std::dynamic_pointer_cast<Behaviour>(c)) {
                    out.push_back(std::move(b));
                }
            }
            return true;
        });
    }
    return out;
}

namespace {

// Checking only ActiveSelf is enough because the caller starts from active roots and inactive
// branches are never entered. Disabled behaviours are collected as well; ForEachUpdatable filters
// them at each visit.
void CollectActive(const GameObject& go, std::vector<Behaviour*>& out) {
    for (const auto& c : go.Components()) {
        if (auto* b = c->AsBehaviour()) {
            out.push_back(b);
        }
    }
    for (const auto& child : go.Children()) {
        if (child->ActiveSelf()) {
            CollectActive(*child, out);
        }
    }
}

} // namespace

void Engine::ForEachUpdatable(void (*call)(Behaviour&)) {
    auto visit = [call](Behaviour& b) {
        if (Lifecycle::IsUpdatable(b) && b.IsActiveAndEnabled()) {
            call(b);
        }
    };
    if (walking_ > 0) {
        // A walk inside a walk (a nested frame) must not rebuild the list the outer one reads.
        for (const auto& b : CollectBehaviours()) {
            visit(*b);
        }
        return;
    }
    // The list is rebuilt only when the hierarchy version has changed since the last build, so any
    // change to which objects or components it should hold must raise that version.
    if (walkListVersion_ != Lifecycle::HierarchyVersion()) {
        walkList_.clear();
        auto collect = [this](const std::vector<sys::Ref<GameObject>>& roots) {
            for (const auto& root : roots) {
                if (root->ActiveInHierarchy()) {
                    CollectActive(*root, walkList_);
                }
            }
        };
        for (std::size_t i = 0; i < scenes_.SceneCount(); ++i) {
            collect(scenes_.GetSceneAt(i)->GetRootGameObjects());
        }
        if (auto kept = scenes_.DontDestroyOnLoadSceneIfAny()) {
            collect(kept->GetRootGameObjects());
        }
        walkListVersion_ = Lifecycle::HierarchyVersion();
    }
    // Objects destroyed during the walk stay allocated until it ends (see Lifecycle::BeginWalk).
    struct WalkScope {
        int& walking;
        explicit WalkScope(int& w) : walking(w) {
            ++walking;
            Lifecycle::BeginWalk();
        }
        ~WalkScope() {
            Lifecycle::EndWalk();
            --walking;
        }
    } scope(walking_);
    // A behaviour added during the walk is met in a later one, while one disabled earlier in this
    // walk is skipped by the check in visit.
    for (std::size_t i = 0, n = walkList_.size(); i < n; ++i) {
        visit(*walkList_[i]);
    }
}

void Engine::RunUpdate() {
    // Scene changes and input events come before RunStarts, so behaviours they queue get Start
    // ahead of their first Update in the same frame.
    scenes_.ProcessPending();
    if (events_.Enabled()) {
        events_.Process(input_.FrameEvents());
    }
    RunStarts();
    ForEachUpdatable(&Lifecycle::CallUpdate);
    rx::FrameStreams::PublishUpdate(loop_.Time().FrameCount());
}

void Engine::RunStarts() {
    // Behaviours queued by a Start callback land in the emptied queue and wait for the next
    // RunStarts.
    auto starts = std::move(startQueue_);
    startQueue_.clear();
    for (const auto& weak : starts) {
        auto c = weak.lock();
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b) {
            continue;
        }
        // Cleared even when Start is not called, so a behaviour that is inactive now can be queued
        // again later.
        Lifecycle::StartQueued(*b) = false;
        if (Lifecycle::StartPending(*b) && b->IsActiveAndEnabled()) {
            Lifecycle::CallStart(*b);
        }
    }
}

void Engine::RunFixedUpdate() {
    // Start comes before a behaviour's first fixed step, as before its first Update.
    RunStarts();
    ForEachUpdatable(&Lifecycle::CallFixedUpdate);
    // Physics steps after every FixedUpdate callback, and the stream is published last, so its
    // subscribers see the result of the step.
    physics2d_->FixedStep(loop_.Time().FixedDeltaTime());
    rx::FrameStreams::PublishFixedUpdate(loop_.Time().FrameCount());
}

void Engine::RunLateUpdate() {
    ForEachUpdatable(&Lifecycle::CallLateUpdate);
    rx::FrameStreams::PublishLateUpdate(loop_.Time().FrameCount());
}

// --- HeadlessRunner ---

std::int32_t HeadlessRunner::Run(std::int32_t frames) {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    std::int32_t ran = 0;
    double away = 0.0;
    // A negative frame count runs until a quit is requested; zero runs no frame but still shuts
    // down.
    while ((frames < 0 || ran < frames) && !engine_.App().QuitRequested()) {
        // The time away is added to one step only: with a delta of 0.02 and 5 seconds in the
        // background, the next step gets 5.02 and the one after it 0.02 again.
        engine_.Step(delta_ + std::exchange(away, 0.0));
        ++ran;
        if (afterFrame_) {
            afterFrame_(ran);
        }
        if (ran == backgroundFrame_) {
            engine_.SetApplicationPaused(true);
            away = backgroundSeconds_;
            engine_.SetApplicationPaused(false);
        }
        if (realTime_) {
            // Deadlines advance by a fixed amount from the start, so lateness doesn't add up: with
            // a delta of 0.02, a frame that took 0.03 skips its sleep and the next sleeps less.
            next += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(delta_));
            std::this_thread::sleep_until(next);
        }
    }
    engine_.Shutdown();
    return ran;
}

// --- Time ---

tasks::Time& Time::Clock() {
    // Every Time function comes through here, so each throws InvalidOperationException when no
    // engine is current.
    return Engine::Current().GetTime();
}
float Time::DeltaTime() {
    return Clock().DeltaTime();
}
float Time::UnscaledDeltaTime() {
    return Clock().UnscaledDeltaTime();
}
float Time::TimeScale() {
    return Clock().TimeScale();
}
void Time::SetTimeScale(float scale) {
    Clock().SetTimeScale(scale);
}
float Time::ScaledTime() {
    // A float holds about seven digits: near 100000 seconds, neighbouring values are already about
    // 0.008 seconds apart, so small intervals shouldn't be measured by subtracting these times.
    return static_cast<float>(Clock().ScaledTime());
}
float Time::UnscaledTime() {
    return static_cast<float>(Clock().UnscaledTime());
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(Clock().RealtimeSinceStartup());
}
std::int32_t Time::FrameCount() {
    return Clock().FrameCount();
}
float Time::MaximumDeltaTime() {
    return Clock().MaximumDeltaTime();
}
float Time::FixedDeltaTime() {
    return Clock().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float seconds) {
    Clock().SetFixedDeltaTime(seconds);
}
float Time::FixedTime() {
    return static_cast<float>(Clock().FixedTime());
}
bool Time::InFixedTimeStep() {
    return Clock().InFixedTimeStep();
}

} // namespace engine
