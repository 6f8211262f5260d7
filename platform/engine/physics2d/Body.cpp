#include "engine/physics2d/Body.h"

#include "engine/math/Mathf.h"
#include "engine/physics2d/World.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace engine::physics2d {

namespace {
b2BodyType ToBox2D(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}
} // namespace

Body::~Body() = default;

BodyType Body::Type() const {
    switch (body_->GetType()) {
    case b2_staticBody:
        return BodyType::Static;
    case b2_kinematicBody:
        return BodyType::Kinematic;
    case b2_dynamicBody:
        break;
    }
    return BodyType::Dynamic;
}

void Body::SetType(BodyType type) {
    body_->SetType(ToBox2D(type));
}

Vector2 Body::Position() const {
    const b2Vec2& p = body_->GetPosition();
    return {p.x, p.y};
}

void Body::SetPosition(Vector2 position) {
    body_->SetTransform({position.x, position.y}, body_->GetAngle());
}

float Body::Rotation() const {
    return body_->GetAngle() * Mathf::Rad2Deg;
}

void Body::SetRotation(float degrees) {
    body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
}

void Body::MovePosition(Vector2 target) {
    if (!pendingMove_) {
        world_->movingBodies_.push_back(this);
    }
    pendingMove_ = target;
}

Vector2 Body::Velocity() const {
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::SetVelocity(Vector2 velocity) {
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Body::AngularVelocity() const {
    return body_->GetAngularVelocity() * Mathf::Rad2Deg;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

float Body::GravityScale() const {
    return body_->GetGravityScale();
}

void Body::SetGravityScale(float scale) {
    body_->SetGravityScale(scale);
}

bool Body::IsFixedRotation() const {
    return body_->IsFixedRotation();
}

void Body::SetFixedRotation(bool fixed) {
    body_->SetFixedRotation(fixed);
}

bool Body::IsAwake() const {
    return body_->IsAwake();
}

void Body::Sleep() {
    body_->SetAwake(false);
}

void Body::WakeUp() {
    body_->SetAwake(true);
}

bool Body::IsEnabled() const {
    return body_->IsEnabled();
}

void Body::SetEnabled(bool enabled) {
    body_->SetEnabled(enabled);
}

Collider* Body::AddCircle(float radius, Vector2 offset, const ColliderOptions& options) {
    auto collider = std::unique_ptr<Collider>(new Collider(*this, 0, ShapeKind::Circle));
    collider->radius_ = radius;
    collider->offset_ = offset;
    b2CircleShape shape;
    shape.m_radius = radius;
    shape.m_p.Set(offset.x, offset.y);
    return Attach(std::move(collider), &shape, options);
}

Collider* Body::AddBox(Vector2 size, Vector2 offset, const ColliderOptions& options) {
    auto collider = std::unique_ptr<Collider>(new Collider(*this, 0, ShapeKind::Box));
    collider->size_ = size;
    collider->offset_ = offset;
    b2PolygonShape shape;
    shape.SetAsBox(size.x * 0.5f, size.y * 0.5f, {offset.x, offset.y}, 0.0f);
    return Attach(std::move(collider), &shape, options);
}

Collider* Body::Attach(std::unique_ptr<Collider> collider, const void* shape,
                       const ColliderOptions& options) {
    Collider* c = collider.get();
    c->category_ = options.categoryBits;
    c->mask_ = options.maskBits;
    c->enabled_ = options.enabled;
    c->userData_ = options.userData;
    c->owner_ = options.owner;
    c->id_ = world_->RegisterCollider(c);
    b2FixtureDef def;
    def.shape = static_cast<const b2Shape*>(shape);
    def.isSensor = options.isSensor;
    def.density = options.density;
    def.friction = options.friction;
    def.restitution = options.restitution;
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    def.filter.categoryBits = c->enabled_ ? c->category_ : 0;
    def.filter.maskBits = c->enabled_ ? c->mask_ : 0;
    c->fixture_ = body_->CreateFixture(&def);
    colliders_.push_back(std::move(collider));
    return c;
}

void Body::DestroyCollider(Collider* collider) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& c) { return c.get() == collider; });
    if (it == colliders_.end()) {
        return;
    }
    world_->UnregisterCollider(collider);
    body_->DestroyFixture(collider->fixture_);
    colliders_.erase(it);
}

} // namespace engine::physics2d
