// A 2D physics body on a game object: the engine's default world moves the object (dynamic), or the
// game moves it by hand (kinematic). The body is made when the object is first active, leaves the
// simulation while the object is inactive (or the component disabled) and goes with the component.
// A transform placed by hand moves the body at the next step; after each step the body's placement
// is written back to the transform.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics2d/PhysicsTypes.h"

#include <memory>

namespace engine {

class Collider2D;

// The designer-set fields of a body, copied whole with its object.
struct Rigidbody2DSettings {
    physics2d::BodyType bodyType = physics2d::BodyType::Dynamic;
    float gravityScale = 1.0f;
    bool freezeRotation = false;
    // False keeps the body out of the simulation (no motion, no contacts).
    bool simulated = true;
    // False keeps the body awake for good.
    bool allowSleep = true;
    bool operator==(const Rigidbody2DSettings&) const = default;
};

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other)
        : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ~Rigidbody2D() override;
    ENGINE_CLONEABLE(Rigidbody2D)

    const Rigidbody2DSettings& Settings() const { return settings_; }
    void SetSettings(const Rigidbody2DSettings& settings);

    physics2d::BodyType BodyType() const { return settings_.bodyType; }
    void SetBodyType(physics2d::BodyType type);
    bool IsKinematic() const { return settings_.bodyType == physics2d::BodyType::Kinematic; }
    float GravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return settings_.freezeRotation; }
    void SetFreezeRotation(bool freeze);
    bool Simulated() const { return settings_.simulated; }
    void SetSimulated(bool simulated);

    // The body's placement (the transform's before the body exists).
    Vector2 Position() const;
    // Teleports the body and its transform.
    void SetPosition(Vector2 position);
    // Degrees, counter-clockwise.
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `target` during the next step, sweeping through what lies between (a kinematic
    // body's way of moving); the transform follows after that step.
    void MovePosition(Vector2 target);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second; always 0 while the rotation is frozen.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // The Box2D-side body; null until the object was first active.
    physics2d::Body* Body() const { return body_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    void CreateBody();
    void DestroyBody();
    void ApplyEnabled();
    PhysicsSystem2D* System() const;

    Rigidbody2DSettings settings_;
    // Runtime state, never copied.
    physics2d::Body* body_ = nullptr;
    std::weak_ptr<PhysicsSystem2D> system_;
    detail::BodySync sync_;
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    bool pendingAwake_ = true;
    bool gone_ = false;
};

} // namespace engine
