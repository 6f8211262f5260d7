// A circle or box shape attached to a body; a sensor reports overlaps without a collision response.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "system/Object.h"

#include <array>
#include <cstddef>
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
    ~Collider();

    Body& GetBody() const { return *body_; }
    uint32_t Id() const { return id_; }
    ShapeKind Kind() const { return kind_; }
    // Circle radius (0 for boxes).
    float Radius() const { return radius_; }
    // Box full size (zero for circles).
    Vector2 Size() const { return size_; }
    // The shape's centre in the body's frame.
    Vector2 Offset() const { return offset_; }

    bool IsSensor() const { return sensor_; }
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
    // Box2D holds only solid colliders, for their collision response; sensors live in the world's own
    // broadphase.
    void CreateFixture();
    void DestroyFixture();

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
    bool sensor_ = false;
    float density_ = 1.0f;
    float friction_ = 0.2f;
    float restitution_ = 0.0f;
    // The world's bookkeeping of overlaps: the broadphase proxy and the bounds of the shape, the first
    // of the world's contacts (pairs whose proxies meet) this collider is in, and the step in which it
    // last moved or changed and last looked for new partners.
    int proxy_ = -1;
    uint8_t treeKind_ = 0;
    uint16_t treeCategory_ = 0;
    std::size_t treeIndex_ = 0;
    float lowerX_ = 0.0f, lowerY_ = 0.0f, upperX_ = 0.0f, upperY_ = 0.0f;
    std::array<float, 4> fat_{}; // the proxy's bounds: lower x, y, upper x, y
    int firstContact_ = -1;
    int contactCount_ = 0;
    uint64_t stamp_ = 0;
    uint64_t queried_ = 0;
    bool dirty_ = false;
    bool leaving_ = false;
    void* userData_ = nullptr;
    sys::WeakRef<sys::Object> owner_;
    TriggerCallback onEnter_;
    TriggerCallback onExit_;
};

} // namespace engine::physics2d
