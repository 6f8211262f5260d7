// The base of the 2D collider components: a shape on the Rigidbody2D of its object, or on a static
// body of its own when the object has none. It takes the filter of its object's layer, and sends
// trigger enter and exit messages to the behaviours of its object.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics2d/Collider.h"

#include <memory>

namespace engine {

class Rigidbody2D;

// The designer-set fields every collider has, copied whole with its object.
struct Collider2DSettings {
    bool isTrigger = false;
    // The shape's centre in the object's frame.
    Vector2 offset;
    float density = 1.0f;
    float friction = 0.4f;
    float bounciness = 0.0f;
    bool operator==(const Collider2DSettings&) const = default;
};

class Collider2D : public Behaviour {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other) : sys::Object(other), Behaviour(other), settings_(other.settings_) {}
    ~Collider2D() override;

    const Collider2DSettings& Settings() const { return settings_; }
    void SetSettings(const Collider2DSettings& settings);
    bool IsTrigger() const { return settings_.isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return settings_.offset; }
    void SetOffset(Vector2 offset);

    // The body the shape is on; null when the object has none (the collider is static).
    sys::Ref<Rigidbody2D> AttachedRigidbody() const;
    // Whether a world point lies inside the shape (false while the collider is not in the world).
    bool OverlapPoint(Vector2 point) const;

    // The Box2D-side shape; null while the collider is not in the world.
    physics2d::Collider* Shape() const { return shape_; }
    // The component of a shape made by a collider component; null for other shapes.
    static Collider2D* FromShape(const physics2d::Collider& shape);
    // Takes its object's current layer filter.
    void RefreshFilter();

protected:
    // Adds this collider's shape to `body`; `scale` is the object's scale when the shape is built.
    virtual physics2d::Collider* MakeShape(physics2d::Body& body, Vector2 scale,
                                           const physics2d::ColliderOptions& options) = 0;
    // Builds the shape again (after a change of its size or settings).
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Rigidbody2D;
    friend class PhysicsSystem2D;
    void Build();
    void Release();
    // The body it goes to went away; it builds again at the next step.
    void LoseBody();
    bool Wanted() const;
    static void SendEnter(physics2d::Collider& self, physics2d::Collider& other);
    static void SendExit(physics2d::Collider& self, physics2d::Collider& other);
    template <class Handler, class Call>
    static void Send(physics2d::Collider& self, physics2d::Collider& other, bool needsActive, Call call);

    Collider2DSettings settings_;
    // Runtime state, never copied.
    physics2d::Collider* shape_ = nullptr;
    physics2d::Body* ownBody_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    detail::BodySync ownSync_;
    std::weak_ptr<PhysicsSystem2D> system_;
    bool destroyed_ = false;
};

// Behaviours on a collider's object that want to hear of overlaps that begin or end. The other
// collider comes with each message; messages go out after the step, also to disabled behaviours.
// A collider that left the world (disabled, its object inactive or destroyed) hears nothing more;
// the other side of an overlap it leaves hears the exit.
class ITriggerEnter2DHandler : public virtual sys::Object {
public:
    virtual void OnTriggerEnter2D(const sys::Ref<Collider2D>& other) = 0;
};

class ITriggerExit2DHandler : public virtual sys::Object {
public:
    virtual void OnTriggerExit2D(const sys::Ref<Collider2D>& other) = 0;
};

} // namespace engine
