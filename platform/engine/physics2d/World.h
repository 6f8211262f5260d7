// The 2D physics world over Box2D, stepped by hand. Trigger contacts are queued during a step and
// dispatched after it, so callbacks may create, move, disable or destroy bodies freely. Box2D simulates
// the bodies with solid colliders; the world moves the others itself and finds the overlaps of every
// sensor in its own broadphase (Box2D's dynamic tree) once the step has placed the bodies, so an
// enter is told in the step that caused it.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics2d/Body.h"
#include "engine/physics2d/Collider.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "engine/physics2d/detail/PairSet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class b2World;
class b2DynamicTree;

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
    struct QueuedEvent {
        TriggerPhase phase;
        uint32_t a;
        uint32_t b;
        uint64_t order; // of the pair's link
    };
    class Query;

    uint32_t RegisterCollider(Collider* collider);
    void UnregisterCollider(Collider* collider);
    // The broadphase follows the colliders and bodies.
    void ColliderAdded(Collider& collider);
    void ColliderEnabledChanged(Collider& collider);
    void ColliderChanged(Collider& collider);
    // Moved by hand, or (typeChanged) given a new type, which ends its contacts at once as in Box2D.
    void BodyChanged(Body& body, bool typeChanged);
    void AddDynamicCategories(uint16_t bits, int delta);
    void BodyEnabledChanged(Body& body);
    void BodyJoinedOwnList(Body& body);
    void BodyLeftOwnList(Body& body);
    void InsertProxy(Collider& collider);
    void RemoveProxy(Collider& collider);
    static bool ContainsPoint(const Collider& collider, Vector2 point);
    static bool CanTouch(const Collider& a, const Collider& b);
    static bool BoundsMeet(const Collider& a, const Collider& b) {
        return a.lowerX_ <= b.upperX_ && b.lowerX_ <= a.upperX_ && a.lowerY_ <= b.upperY_ &&
               b.lowerY_ <= a.upperY_;
    }
    // Ends every overlap of the collider now, telling exits, and drops its links.
    void EndOverlaps(Collider& collider);
    // Contacts: pairs whose proxies meet, each in a list of both colliders, kept in one pool so that
    // making and ending them allocates nothing once the pool has grown.
    struct Contact {
        Collider* a = nullptr; // null for a free slot
        Collider* b = nullptr;
        uint64_t order = 0; // contacts are numbered as they are made
        int nextA = -1, prevA = -1, nextB = -1, prevB = -1;
        bool touching = false;
    };
    int NextContact(int index, const Collider& of) const {
        const Contact& c = contacts_[static_cast<std::size_t>(index)];
        return c.a == &of ? c.nextA : c.nextB;
    }
    void MakeContact(Collider& a, Collider& b);
    void EndContact(int index);
    bool HasContact(const Collider& a, const Collider& b) const;
    void UpdateOverlaps();
    void FindPartnersOf(Collider& collider);
    // Whether two proxies' (fat) bounds meet, from the copies the colliders keep.
    static bool ProxiesMeet(const Collider& a, const Collider& b);
    void KeepFatBounds(Collider& collider) const;
    void Queue(TriggerPhase phase, const Collider& a, const Collider& b, uint64_t order) {
        queue_.push_back({phase, a.id_, b.id_, order});
    }
    void Dispatch();
    bool Deliver(const QueuedEvent& event);
    void CallStepCallbacks(float deltaTime);
    static uint64_t PairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

    std::unique_ptr<b2World> world_;
    // Broadphase proxies of active colliders: those on non-dynamic bodies, and those on dynamic ones.
    std::array<std::unique_ptr<b2DynamicTree>, 2> trees_;
    std::array<int, 16> dynamicCategoryCounts_{};
    uint16_t dynamicCategoryBits_ = 0;
    std::unordered_map<Body*, std::unique_ptr<Body>> bodies_;
    // The bodies Box2D does not simulate.
    std::vector<Body*> ownBodies_;
    std::vector<Body*> movingBodies_;
    std::vector<Body*> movingScratch_;
    std::unordered_map<uint32_t, Collider*> colliders_;
    // Active colliders, each with a broadphase proxy.
    std::vector<Collider*> treeColliders_;
    // Colliders switched off since the last step, whose overlaps end at the next one.
    std::vector<Collider*> leaving_;
    uint64_t stamp_ = 0;
    uint64_t contactsMade_ = 0;
    std::vector<Contact> contacts_;
    int freeContact_ = -1;
    uint32_t nextColliderId_ = 1;
    std::vector<QueuedEvent> queue_;
    // Pairs whose enter was told and whose exit was not yet.
    detail::PairSet touching_;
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
