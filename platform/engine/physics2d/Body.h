// A rigid body of the 2D world (static, kinematic or dynamic) that owns its colliders. A body whose
// colliders are all sensors has no collision response, so the world moves it itself; Box2D simulates
// only bodies with a solid collider.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics2d/Collider.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "system/Object.h"

#include <cstddef>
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
    // The position and the cosine and sine of the angle at once.
    void Pose(Vector2& position, float& cos, float& sin) const;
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
    friend class Collider;
    // What Box2D keeps of a body, kept here while Box2D does not simulate it.
    struct State {
        BodyType type = BodyType::Dynamic;
        Vector2 position;
        float angle = 0.0f; // radians
        float cos = 1.0f, sin = 0.0f;
        Vector2 velocity;
        float angularVelocity = 0.0f; // radians per second
        float gravityScale = 1.0f;
        bool fixedRotation = false;
        bool awake = true;
        bool allowSleep = true;
        float sleepTime = 0.0f;
    };

    Body(World& world, const BodyOptions& options);
    Collider* Attach(std::unique_ptr<Collider> collider, const ColliderOptions& options);
    // A solid collider came or went: Box2D takes the body over or hands it back.
    void SolidCountChanged(int delta);
    void ToBox2D();
    void FromBox2D();
    void SetAngleOwn(float radians);
    void Place(Vector2 position);
    void SetAwakeOwn(bool awake);
    // One step of a body that no collider holds back (Box2D's integration of a lone body).
    void Integrate(float h, Vector2 gravity);

    World* world_;
    b2Body* body_ = nullptr; // only while a solid collider needs collision response
    State state_;
    bool enabled_ = true;
    int solidCount_ = 0;
    std::size_t ownIndex_ = 0; // in the world's list of bodies it moves itself
    std::vector<std::unique_ptr<Collider>> colliders_;
    std::optional<Vector2> pendingMove_;
    Vector2 velocityBeforeMove_;
    void* userData_ = nullptr;
    sys::WeakRef<sys::Object> owner_;
};

} // namespace engine::physics2d
