/*
 * Keeps a body in one of two modes. While body_ is null, its motion lives in state_ and Integrate
 * advances it; once it has a solid collider, Box2D holds the motion and state_ is out of date
 * until FromBox2D copies it back. The accessors for motion choose the side by testing body_, while
 * enabled_ and the collider list are kept here in both modes. SolidCountChanged makes the switch
 * as solid colliders come and go. Angles are radians inside and degrees in the public methods.
 */
#include "engine/physics2d/Body.h"

#include "engine/math/Mathf.h"
#include "engine/physics2d/World.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine::physics2d {

namespace {
b2BodyType ToBox2DType(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        break;
    }
    // Dynamic leaves the switch and ends here, which also gives every path a return value.
    return b2_dynamicBody;
}

BodyType FromBox2DType(b2BodyType type) {
    switch (type) {
    case b2_staticBody:
        return BodyType::Static;
    case b2_kinematicBody:
        return BodyType::Kinematic;
    case b2_dynamicBody:
        break;
    }
    return BodyType::Dynamic;
}
} // namespace

// A new body starts without a Box2D body, since it has no colliders yet. Velocities given for a
// static body are dropped and it starts asleep, whatever the options say.
Body::Body(World& world, const BodyOptions& options) : world_(&world) {
    state_.type = options.type;
    state_.position = options.position;
    SetAngleOwn(options.rotation * Mathf::Deg2Rad);
    state_.gravityScale = options.gravityScale;
    state_.fixedRotation = options.fixedRotation;
    state_.allowSleep = options.allowSleep;
    enabled_ = options.enabled;
    if (options.type != BodyType::Static) {
        state_.velocity = options.velocity;
        state_.angularVelocity = options.angularVelocity * Mathf::Deg2Rad;
        state_.awake = options.awake;
    } else {
        state_.awake = false;
    }
    userData_ = options.userData;
    owner_ = options.owner;
}

Body::~Body() = default;

BodyType Body::Type() const {
    return body_ ? FromBox2DType(body_->GetType()) : state_.type;
}

void Body::SetType(BodyType type) {
    // Setting the same type again must not reach BodyChanged below, which would end the contacts.
    if (Type() == type) {
        return;
    }
    if (body_) {
        body_->SetType(ToBox2DType(type));
    } else {
        state_.type = type;
        if (type == BodyType::Static) {
            state_.velocity = {};
            state_.angularVelocity = 0.0f;
            // Written directly because SetAwakeOwn ignores static bodies, and the type is already
            // static by now.
            state_.awake = false;
            state_.sleepTime = 0.0f;
        } else {
            SetAwakeOwn(true);
        }
    }
    // As Box2D does, a new type ends the body's contacts at once; they begin again at the next step.
    world_->BodyChanged(*this, true);
}

// Reads the stored cosine and sine in either mode, so callers need no trigonometry.
void Body::Pose(Vector2& position, float& cos, float& sin) const {
    if (body_) {
        const b2Transform& xf = body_->GetTransform();
        position = {xf.p.x, xf.p.y};
        cos = xf.q.c;
        sin = xf.q.s;
    } else {
        position = state_.position;
        cos = state_.cos;
        sin = state_.sin;
    }
}

Vector2 Body::Position() const {
    if (body_) {
        const b2Vec2& p = body_->GetPosition();
        return {p.x, p.y};
    }
    return state_.position;
}

void Body::SetPosition(Vector2 position) {
    Place(position);
    world_->BodyChanged(*this, false);
}

// Moves the body without telling the world; SetPosition adds that notice. The angle stays as it
// is.
void Body::Place(Vector2 position) {
    if (body_) {
        body_->SetTransform({position.x, position.y}, body_->GetAngle());
    } else {
        state_.position = position;
    }
}

float Body::Rotation() const {
    return (body_ ? body_->GetAngle() : state_.angle) * Mathf::Rad2Deg;
}

void Body::SetRotation(float degrees) {
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
    } else {
        SetAngleOwn(degrees * Mathf::Deg2Rad);
    }
    world_->BodyChanged(*this, false);
}

// Sets the angle with its cosine and sine so the three agree, as Pose relies on. For example, 90
// degrees arrives as about 1.571 and gives a cosine near 0 and a sine of 1.
void Body::SetAngleOwn(float radians) {
    state_.angle = radians;
    state_.cos = std::cos(radians);
    state_.sin = std::sin(radians);
}

void Body::MovePosition(Vector2 target) {
    // The body is queued once, however often it is called before the step. Moves to (1, 0) and
    // then (2, 0) leave one entry with the target (2, 0).
    if (!pendingMove_) {
        world_->movingBodies_.push_back(this);
    }
    pendingMove_ = target;
}

Vector2 Body::Velocity() const {
    if (body_) {
        const b2Vec2& v = body_->GetLinearVelocity();
        return {v.x, v.y};
    }
    return state_.velocity;
}

void Body::SetVelocity(Vector2 velocity) {
    if (body_) {
        body_->SetLinearVelocity({velocity.x, velocity.y});
        return;
    }
    if (state_.type == BodyType::Static) {
        return;
    }
    // As in Box2D, a nonzero velocity wakes the body, while a zero one leaves a sleeping body
    // asleep.
    if (velocity.x * velocity.x + velocity.y * velocity.y > 0.0f) {
        SetAwakeOwn(true);
    }
    state_.velocity = velocity;
}

float Body::AngularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : state_.angularVelocity) * Mathf::Rad2Deg;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    float w = degreesPerSecond * Mathf::Deg2Rad;
    if (body_) {
        body_->SetAngularVelocity(w);
        return;
    }
    if (state_.type == BodyType::Static) {
        return;
    }
    // Squaring lets a spin in either direction wake the body.
    if (w * w > 0.0f) {
        SetAwakeOwn(true);
    }
    state_.angularVelocity = w;
}

float Body::GravityScale() const {
    return body_ ? body_->GetGravityScale() : state_.gravityScale;
}

void Body::SetGravityScale(float scale) {
    if (body_) {
        body_->SetGravityScale(scale);
    } else {
        state_.gravityScale = scale;
    }
}

bool Body::IsFixedRotation() const {
    return body_ ? body_->IsFixedRotation() : state_.fixedRotation;
}

void Body::SetFixedRotation(bool fixed) {
    if (body_) {
        body_->SetFixedRotation(fixed);
        return;
    }
    // Without this return, repeating the current setting would stop a spinning body.
    if (state_.fixedRotation == fixed) {
        return;
    }
    state_.fixedRotation = fixed;
    // Follows Box2D, which clears the spin whenever the flag changes, in either direction.
    state_.angularVelocity = 0.0f;
}

bool Body::IsAwake() const {
    return body_ ? body_->IsAwake() : state_.awake;
}

void Body::Sleep() {
    if (body_) {
        body_->SetAwake(false);
    } else {
        SetAwakeOwn(false);
    }
}

void Body::WakeUp() {
    if (body_) {
        body_->SetAwake(true);
    } else {
        SetAwakeOwn(true);
    }
}

// Static bodies have no awake state to change. Both directions restart the sleep timer, and
// falling asleep also clears the velocities, so a body woken later starts from rest.
void Body::SetAwakeOwn(bool awake) {
    if (state_.type == BodyType::Static) {
        return;
    }
    state_.awake = awake;
    state_.sleepTime = 0.0f;
    if (!awake) {
        state_.velocity = {};
        state_.angularVelocity = 0.0f;
    }
}

bool Body::IsEnabled() const {
    return enabled_;
}

void Body::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Updated before the world is told, so the world sees the new state; ToBox2D also reads it
    // when Box2D takes over a body that was disabled.
    enabled_ = enabled;
    if (body_) {
        body_->SetEnabled(enabled);
    }
    world_->BodyEnabledChanged(*this);
}

// Updates the velocity first and then moves by the new velocity, as Box2D does. With h 0.02,
// gravity -9.81 and scale 1, a body at rest gets a velocity of -0.1962 and moves by -0.0039.
// Kinematic bodies move by their velocity without gravity.
void Body::Integrate(float h, Vector2 gravity) {
    State& s = state_;
    if (!enabled_ || !s.awake || s.type == BodyType::Static) {
        return;
    }
    Vector2 v = s.velocity;
    float w = s.angularVelocity;
    if (s.type == BodyType::Dynamic) {
        v += gravity * (h * s.gravityScale);
    }
    // Box2D's limits on one step's travel.
    Vector2 translation = v * h;
    float t2 = translation.x * translation.x + translation.y * translation.y;
    if (t2 > b2_maxTranslationSquared) {
        // Shortens the velocity but keeps its direction: a step twice as long as allowed halves
        // it. The clamped velocity is stored too, so the excess does not carry over to the next
        // step.
        v *= b2_maxTranslation / std::sqrt(t2);
    }
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) {
        // Dividing by the absolute value keeps the direction of the spin.
        w *= b2_maxRotation / std::abs(rotation);
    }
    // Multiplies again instead of using translation, because v may have been clamped since.
    s.position += v * h;
    // Skips the sine and cosine for a body that does not turn.
    if (w != 0.0f) {
        SetAngleOwn(s.angle + h * w);
    }
    s.velocity = v;
    s.angularVelocity = w;
    // Box2D's island sleep, for an island of one body.
    if (!s.allowSleep || w * w > b2_angularSleepTolerance * b2_angularSleepTolerance ||
        v.x * v.x + v.y * v.y > b2_linearSleepTolerance * b2_linearSleepTolerance) {
        // One step above either tolerance restarts the count, so the body must be slow without a
        // break to fall asleep. With allowSleep off, the count never starts.
        s.sleepTime = 0.0f;
    } else {
        s.sleepTime += h;
        if (s.sleepTime >= b2_timeToSleep) {
            SetAwakeOwn(false);
        }
    }
}

// The dimensions are set before Attach, which may build the fixture from them at once.
Collider* Body::AddCircle(float radius, Vector2 offset, const ColliderOptions& options) {
    auto collider = std::unique_ptr<Collider>(new Collider(*this, 0, ShapeKind::Circle));
    collider->radius_ = radius;
    collider->offset_ = offset;
    return Attach(std::move(collider), options);
}

Collider* Body::AddBox(Vector2 size, Vector2 offset, const ColliderOptions& options) {
    auto collider = std::unique_ptr<Collider>(new Collider(*this, 0, ShapeKind::Box));
    collider->size_ = size;
    collider->offset_ = offset;
    return Attach(std::move(collider), options);
}

// Takes ownership of the collider and returns a plain pointer, which is valid until
// DestroyCollider or the end of the body.
Collider* Body::Attach(std::unique_ptr<Collider> collider, const ColliderOptions& options) {
    Collider* c = collider.get();
    c->category_ = options.categoryBits;
    c->mask_ = options.maskBits;
    c->enabled_ = options.enabled;
    c->sensor_ = options.isSensor;
    c->density_ = options.density;
    c->friction_ = options.friction;
    c->restitution_ = options.restitution;
    c->userData_ = options.userData;
    c->owner_ = options.owner;
    c->id_ = world_->RegisterCollider(c);
    // Must come before SolidCountChanged, because ToBox2D walks this list to build the fixtures.
    colliders_.push_back(std::move(collider));
    if (!c->sensor_) {
        SolidCountChanged(+1);
        // Serves the second and later solid colliders, for which body_ already exists and the
        // count change does nothing. For the first one, ToBox2D has already gone through the list.
        c->CreateFixture();
    }
    // Comes last, when the collider has its options, its id and its place in the list.
    world_->ColliderAdded(*c);
    return c;
}

void Body::DestroyCollider(Collider* collider) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& c) { return c.get() == collider; });
    // A null pointer or a collider of another body is ignored.
    if (it == colliders_.end()) {
        return;
    }
    world_->UnregisterCollider(collider);
    bool solid = !collider->sensor_;
    collider->DestroyFixture();
    // Keeps the collider alive until the method returns, though it has left the list before the
    // count changes.
    auto owned = std::move(*it);
    colliders_.erase(it);
    if (solid) {
        SolidCountChanged(-1);
    }
}

// Switches modes just at the ends of the count: 0 to 1 hands the body to Box2D, 1 to 2 does
// nothing, and 1 to 0 takes it back. Sensors are not counted.
void Body::SolidCountChanged(int delta) {
    solidCount_ += delta;
    if (solidCount_ > 0 && !body_) {
        ToBox2D();
    } else if (solidCount_ == 0 && body_) {
        FromBox2D();
    }
}

void Body::ToBox2D() {
    b2BodyDef def;
    def.type = ToBox2DType(state_.type);
    def.position.Set(state_.position.x, state_.position.y);
    def.angle = state_.angle;
    def.linearVelocity.Set(state_.velocity.x, state_.velocity.y);
    def.angularVelocity = state_.angularVelocity;
    def.gravityScale = state_.gravityScale;
    def.fixedRotation = state_.fixedRotation;
    def.awake = state_.awake;
    def.enabled = enabled_;
    def.allowSleep = state_.allowSleep;
    body_ = world_->world_->CreateBody(&def);
    // Lets code that gets a Box2D body find this object again.
    body_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // From here Box2D moves the body, so the world must stop integrating it or it would move
    // twice.
    world_->BodyLeftOwnList(*this);
    for (const auto& c : colliders_) {
        // Sensors get no fixture here, as they need no collision response.
        if (!c->sensor_) {
            c->CreateFixture();
        }
    }
}

// Reads everything back before the Box2D body is destroyed. The enabled flag needs no copy, since
// SetEnabled keeps enabled_ current in both modes.
void Body::FromBox2D() {
    state_.type = FromBox2DType(body_->GetType());
    const b2Vec2& p = body_->GetPosition();
    state_.position = {p.x, p.y};
    SetAngleOwn(body_->GetAngle());
    const b2Vec2& v = body_->GetLinearVelocity();
    state_.velocity = {v.x, v.y};
    state_.angularVelocity = body_->GetAngularVelocity();
    state_.gravityScale = body_->GetGravityScale();
    state_.fixedRotation = body_->IsFixedRotation();
    state_.awake = body_->IsAwake();
    state_.allowSleep = body_->IsSleepingAllowed();
    // The time Box2D has counted towards sleep is not taken over; the count starts again.
    state_.sleepTime = 0.0f;
    for (const auto& c : colliders_) {
        // Destroying a Box2D body frees its fixtures too, so the colliders give theirs up first
        // and keep no dangling pointer.
        c->DestroyFixture();
    }
    world_->world_->DestroyBody(body_);
    // Cleared before the body rejoins the world's own list, so that the accessors already read
    // state_ by then.
    body_ = nullptr;
    world_->BodyJoinedOwnList(*this);
}

} // namespace engine::physics2d
