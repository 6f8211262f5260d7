// A rigid body of the 2D world (static, kinematic or dynamic) that owns its colliders.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "system/Object.h"

#include <memory>
#include <optional>
#include <vector>

class b2Body;

namespace engine::physics2d {

class World;

class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    World& GetWorld() const { return *world_; }

    BodyType Type() const;
    void SetType(BodyType type);

    Vector2 Position() const;
    // Teleports the body (no sweep); contacts follow at the next step.
    void SetPosition(Vector2 position);
    // Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the target during the next step, as a kinematic move (no-op until a step runs).
    void MovePosition(Vector2 target);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const;
    void SetGravityScale(float scale);
    bool IsFixedRotation() const;
    void SetFixedRotation(bool fixed);

    bool IsAwake() const;
    void Sleep();
    void WakeUp();

    // A disabled body takes no part in the simulation; its contacts end at once.
    bool IsEnabled() const;
    void SetEnabled(bool enabled);

    void* UserData() const { return userData_; }
    void SetUserData(void* data) { userData_ = data; }
    const sys::WeakRef<sys::Object>& Owner() const { return owner_; }
    void SetOwner(sys::WeakRef<sys::Object> owner) { owner_ = std::move(owner); }

    Collider* AddCircle(float radius, Vector2 offset = {}, const ColliderOptions& options = {});
    Collider* AddBox(Vector2 size, Vector2 offset = {}, const ColliderOptions& options = {});
    void DestroyCollider(Collider* collider);
    const std::vector<std::unique_ptr<Collider>>& Colliders() const { return colliders_; }

private:
    friend class World;
    Body(World& world, b2Body* body) : world_(&world), body_(body) {}
    Collider* Attach(std::unique_ptr<Collider> collider, const void* shape, const ColliderOptions& options);

    World* world_;
    b2Body* body_;
    std::vector<std::unique_ptr<Collider>> colliders_;
    std::optional<Vector2> pendingMove_;
    Vector2 velocityBeforeMove_;
    void* userData_ = nullptr;
    sys::WeakRef<sys::Object> owner_;
};

} // namespace engine::physics2d
