// The engine's calls into components, in the original engine's order. Internal to the engine.
#pragma once

#include "engine/Behaviour.h"

#include <cstdint>

namespace engine {

class Lifecycle {
public:
    // Brings one component in line with its object's state: Awake on the first activity, then
    // OnEnable / OnDisable as "enabled and active in hierarchy" changes; routines stop when the
    // object goes inactive.
    static void ReconcileComponent(Component& component);
    static void ReconcileObject(GameObject& object);
    // The object, then its children depth first (inactive subtrees are skipped: nothing changes
    // there).
    static void ReconcileTree(GameObject& object);

    static void CallStart(Behaviour& b);
    static void CallFixedUpdate(Behaviour& b);
    static void CallUpdate(Behaviour& b);
    static void CallLateUpdate(Behaviour& b);
    static void CallApplicationQuit(Behaviour& b);
    static void CallApplicationPause(Behaviour& b, bool paused);
    static void CallApplicationFocus(Behaviour& b, bool focused);
    static bool IsUpdatable(const Behaviour& b) { return b.started_ && b.onEnableCalled_ && b.IsAlive(); }
    static bool StartPending(const Behaviour& b) { return !b.started_; }
    static bool& StartQueued(Behaviour& b) { return b.startQueued_; }

    // Bumped by every change to what a walk of the active hierarchy visits, or to its order
    // (objects made, moved, activated, destroyed; components added or removed; scenes opened or
    // closed), so that the engine rebuilds its list of behaviours only then.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
    static void HierarchyChanged() {
        ++hierarchyVersion_;
        ++stateVersion_;
    }
    // Bumped by hierarchy changes and by every change of a component's enabled flag (what the UI's
    // layout and drawing depend on beyond the values of their components).
    static std::uint64_t StateVersion() { return stateVersion_; }
    static void StateChanged() { ++stateVersion_; }
    // While a walk runs over plain pointers, components destroyed during it are kept alive until
    // the outermost walk ends.
    static void BeginWalk() { ++walkDepth_; }
    static void EndWalk();

    // Tears an object and its children down now: OnDisable, routines stopped, OnDestroy (for those
    // that woke), then detached and marked destroyed.
    static void DestroyObjectNow(GameObject& object);
    static void DestroyComponentNow(Component& component);

private:
    static void TearDown(GameObject& object);
    static void TearDownComponent(Component& component);

    static inline std::uint64_t hierarchyVersion_ = 1;
    static inline std::uint64_t stateVersion_ = 1;
    static inline int walkDepth_ = 0;
    static std::vector<sys::Ref<Component>> keptDuringWalk_;
};

} // namespace engine
