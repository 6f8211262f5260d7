// The engine's own 2D world and its settings: the simulation mode, the layer collision matrix and the
// layer names, and the bookkeeping that keeps bodies and transforms in step. One per engine; the
// Physics2D and LayerMask fronts reach the current engine's.
#pragma once

#include "engine/physics2d/World.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Collider2D;
class Rigidbody2D;

// When the engine steps the default world: at each fixed step, or only when the game calls Simulate.
enum class SimulationMode2D { FixedUpdate, Script };

namespace detail {

// A body that follows its object's transform: teleported when the transform was moved by hand, and
// (unless static) written back to the transform after each step.
struct BodySync {
    physics2d::Body* body = nullptr;
    GameObject* owner = nullptr;
    bool writeBack = false;
    float lastX = 0.0f, lastY = 0.0f;
    float lastAngle = 0.0f;
    // The transform's world placement as last synced, to tell a move by hand.
    float transformX = 0.0f, transformY = 0.0f;
    float rotX = 0.0f, rotY = 0.0f, rotZ = 0.0f, rotW = 1.0f;
};

} // namespace detail

class PhysicsSystem2D {
public:
    // Box2D filters with 16 category bits, so 2D physics knows the first 16 of the 32 layers.
    static constexpr int LayerCount = 16;
    static constexpr int NamedLayerCount = 32;

    PhysicsSystem2D();
    PhysicsSystem2D(const PhysicsSystem2D&) = delete;
    PhysicsSystem2D& operator=(const PhysicsSystem2D&) = delete;

    physics2d::World& World() { return world_; }

    SimulationMode2D SimulationMode() const { return mode_; }
    void SetSimulationMode(SimulationMode2D mode) { mode_ = mode; }
    // The engine's fixed step: steps the world by `fixedDelta` in FixedUpdate mode, else nothing.
    void FixedStep(float fixedDelta);
    // Steps the world now (whatever the mode): transforms moved by hand reach their bodies first, the
    // bodies' placements reach their transforms before the trigger messages. Nothing at 0 or below.
    void Simulate(float step);

    // The layers (a bit per layer) whose colliders touch colliders of `layer`; all by default.
    std::uint32_t LayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, std::uint32_t mask);
    // Sets or clears both directions of a pair; every collider's filter follows at once.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // "" for an unnamed layer. Naming throws ArgumentOutOfRangeException outside 0..31.
    const std::string& LayerName(int layer) const;
    void SetLayerName(int layer, std::string name);
    // -1 when no layer has the name.
    int NameToLayer(const std::string& name) const;

    // --- bookkeeping of the 2D components ---
    void Register(detail::BodySync& sync);
    void Unregister(detail::BodySync& sync);
    // Reads the transform's placement into the record (after the body was placed from it).
    static void Remember(detail::BodySync& sync);
    void RegisterCollider(Collider2D& collider);
    void UnregisterCollider(Collider2D& collider);
    // A collider whose body went away builds again before the next step.
    void QueueBuild(Collider2D& collider);
    // The colliders whose shapes are on the body of `body`.
    std::vector<Collider2D*> AttachedTo(const Rigidbody2D& body) const;
    // The category and mask bits of a collider on `layer`.
    void FilterFor(int layer, std::uint16_t& category, std::uint16_t& mask) const;
    // Re-filters the colliders of an object whose layer changed.
    void LayerChanged(const GameObject& object);
    std::size_t SyncedBodyCount() const { return syncs_.size(); }

    // Where the steps' time went, for profiling: the step itself (transform syncs and simulation)
    // and the trigger messages and step callbacks after it, in seconds of the steady clock.
    struct StepTimings {
        std::int64_t steps = 0;
        double stepSeconds = 0.0;
        double dispatchSeconds = 0.0;
    };
    const StepTimings& Timings() const { return timings_; }

private:
    void SyncBeforeStep();
    void SyncAfterStep();
    void RefilterAll();

    physics2d::World world_;
    SimulationMode2D mode_ = SimulationMode2D::FixedUpdate;
    std::array<std::uint32_t, NamedLayerCount> matrix_;
    std::array<std::string, NamedLayerCount> layerNames_;
    std::vector<detail::BodySync*> syncs_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> pendingBuilds_;
    StepTimings timings_;
    std::chrono::steady_clock::time_point stepDone_;
};

} // namespace engine
