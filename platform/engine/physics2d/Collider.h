// A circle or box shape attached to a body; a sensor reports overlaps without a collision response.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "system/Object.h"

#include <cstdint>
#include <functional>

class b2Fixture;

namespace engine::physics2d {

class Body;

class Collider {
public:
    // Called after the step with this collider and the other one of the contact.
    using TriggerCallback = std::function<void(Collider& self, Collider& other)>;

    Collider(const Collider&) = delete;
    Collider& operator=(const Collider&) = delete;

    Body& GetBody() const { return *body_; }
    uint32_t Id() const { return id_; }
    ShapeKind Kind() const { return kind_; }
    // Circle radius (0 for boxes).
    float Radius() const { return radius_; }
    // Box full size (zero for circles).
    Vector2 Size() const { return size_; }
    // The shape's centre in the body's frame.
    Vector2 Offset() const { return offset_; }

    bool IsSensor() const;
    void SetSensor(bool sensor);

    uint16_t CategoryBits() const { return category_; }
    uint16_t MaskBits() const { return mask_; }
    void SetFilter(uint16_t categoryBits, uint16_t maskBits);

    // A disabled collider makes no contacts; its current contacts end at the next step.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an enabled body.
    bool IsActive() const;

    // Whether a world point lies inside the shape.
    bool OverlapPoint(Vector2 point) const;

    void* UserData() const { return userData_; }
    void SetUserData(void* data) { userData_ = data; }
    const sys::WeakRef<sys::Object>& Owner() const { return owner_; }
    void SetOwner(sys::WeakRef<sys::Object> owner) { owner_ = std::move(owner); }

    void SetOnTriggerEnter(TriggerCallback callback) { onEnter_ = std::move(callback); }
    void SetOnTriggerExit(TriggerCallback callback) { onExit_ = std::move(callback); }

private:
    friend class Body;
    friend class World;
    Collider(Body& body, uint32_t id, ShapeKind kind) : body_(&body), id_(id), kind_(kind) {}
    void ApplyFilter();

    Body* body_;
    uint32_t id_;
    ShapeKind kind_;
    b2Fixture* fixture_ = nullptr;
    float radius_ = 0.0f;
    Vector2 size_;
    Vector2 offset_;
    uint16_t category_ = 1;
    uint16_t mask_ = 0xFFFF;
    bool enabled_ = true;
    void* userData_ = nullptr;
    sys::WeakRef<sys::Object> owner_;
    TriggerCallback onEnter_;
    TriggerCallback onExit_;
};

} // namespace engine::physics2d
