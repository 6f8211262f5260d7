// The 2D physics world over Box2D, stepped by hand. Trigger contacts are queued during a step and
// dispatched after it, so callbacks may create, move, disable or destroy bodies freely.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics2d/Body.h"
#include "engine/physics2d/Collider.h"
#include "engine/physics2d/PhysicsTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class b2World;
class b2Fixture;

namespace engine::physics2d {

class World {
public:
    using StepCallback = std::function<void(float deltaTime)>;
    using TriggerListener = std::function<void(const TriggerEvent&)>;
    using ListenerId = uint64_t;

    // No gravity unless given.
    explicit World(Vector2 gravity = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);

    Body* CreateBody(const BodyOptions& options = {});
    // Destroys the body and its colliders; their pending events are dropped.
    void DestroyBody(Body* body);
    std::size_t BodyCount() const { return bodies_.size(); }

    // Advances the simulation by deltaTime (nothing at 0 or below), then dispatches the trigger events
    // of the step, then calls the step callbacks.
    void Step(float deltaTime);
    uint64_t StepCount() const { return stepCount_; }
    void SetIterations(int velocityIterations, int positionIterations);

    // Called after every step, in the order added; removal takes effect at once, also during a step.
    ListenerId AddStepCallback(StepCallback callback);
    void RemoveStepCallback(ListenerId id);

    // Around every step: `before` ahead of the simulation, `after` once the bodies have their new
    // placements and before the trigger events go out (the scene keeps its transforms in step here).
    void SetSyncCallbacks(std::function<void()> before, std::function<void()> after) {
        beforeStep_ = std::move(before);
        afterStep_ = std::move(after);
    }

    // Sees every dispatched trigger event after the colliders' own callbacks.
    void SetTriggerListener(TriggerListener listener) { triggerListener_ = std::move(listener); }

    // Dispatches events queued outside a step (contacts ended by disabling or destroying outside a step).
    void DispatchPendingEvents();

    // Active colliders (of the mask's categories) containing the point, in no set order; returns the
    // count written (at most the buffer's size).
    int OverlapPoint(Vector2 point, std::span<Collider*> results, uint16_t categoryMask = 0xFFFF) const;

    Collider* FindCollider(uint32_t id) const;

private:
    friend class Body;
    friend class Collider;
    class Listener;
    struct QueuedEvent {
        TriggerPhase phase;
        uint32_t a;
        uint32_t b;
    };

    uint32_t RegisterCollider(Collider* collider);
    void UnregisterCollider(Collider* collider);
    void QueueContact(TriggerPhase phase, b2Fixture* a, b2Fixture* b);
    void Dispatch();
    bool Deliver(const QueuedEvent& event);
    void CallStepCallbacks(float deltaTime);
    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    std::unordered_map<Body*, std::unique_ptr<Body>> bodies_;
    std::vector<Body*> movingBodies_;
    std::vector<Body*> movingScratch_;
    std::unordered_map<uint32_t, Collider*> colliders_;
    uint32_t nextColliderId_ = 1;
    std::vector<QueuedEvent> queue_;
    std::unordered_set<uint64_t> touching_;
    bool dispatching_ = false;
    struct StepEntry {
        ListenerId id;
        StepCallback callback;
    };
    std::vector<StepEntry> stepCallbacks_;
    ListenerId nextListenerId_ = 1;
    int stepCallbackDepth_ = 0;
    bool stepCallbacksDirty_ = false;
    TriggerListener triggerListener_;
    std::function<void()> beforeStep_;
    std::function<void()> afterStep_;
    uint64_t stepCount_ = 0;
    int velocityIterations_ = 8;
    int positionIterations_ = 3;
};

} // namespace engine::physics2d
