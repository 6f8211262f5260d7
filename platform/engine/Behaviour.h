// A component with the engine's per-frame callbacks and an enabled flag: the base of game code's
// scene components. Callbacks run only while the object is active in its hierarchy.
#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {

class Routine;
class RoutineState;
using RoutineHandle = sys::Ref<RoutineState>;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : sys::Object(other), Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    Behaviour* AsBehaviour() override { return this; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in its hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // Starts a step routine owned by this component: it runs at once up to its first wait and
    // ends when the object is deactivated or destroyed. Refused (logged, null) on an inactive
    // object.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine of this component; a finished or foreign handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    std::size_t RunningRoutineCount() const;

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // At each fixed step, before the 2D physics steps (zero or more times a frame).
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationQuit() {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The app lost (false) or regained (true) the player's focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Lifecycle;
    friend class RoutineState;

    bool enabled_ = true;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    std::vector<RoutineHandle> routines_;
};

} // namespace engine

#include "engine/GameObject.h"
