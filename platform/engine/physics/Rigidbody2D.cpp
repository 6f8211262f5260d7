/*
 * Ties a game object's component to a body in the physics world. Settings, velocities and the
 * awake flag set by the game are stored in the component and also passed to the body if there is
 * one, so they can be set before it exists. CreateBody hands the stored values to the world,
 * registers the sync record and lets the object's colliders build on the new body. ApplyEnabled
 * then decides whether the body takes part, and DestroyBody undoes CreateBody, colliders first.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// Ends in the same state as OnDestroy; if that already ran, body_ is null and DestroyBody returns
// at once.
Rigidbody2D::~Rigidbody2D() {
    gone_ = true;
    DestroyBody();
}

PhysicsSystem2D* Rigidbody2D::System() const {
    // The engine holds the system for as long as it runs; a body outliving it has nothing to free.
    return system_.lock().get();
}

// Goes through the setters so that an existing body changes too. The simulated flag comes last, so
// a body that enters the world here already has its new type, gravity scale and rotation lock.
void Rigidbody2D::SetSettings(const Rigidbody2DSettings& settings) {
    SetBodyType(settings.bodyType);
    SetGravityScale(settings.gravityScale);
    SetFreezeRotation(settings.freezeRotation);
    settings_.allowSleep = settings.allowSleep;
    SetSimulated(settings.simulated);
}

void Rigidbody2D::SetBodyType(physics2d::BodyType type) {
    settings_.bodyType = type;
    if (body_) {
        body_->SetType(type);
        // Same rule as in CreateBody: kinematic and dynamic bodies write their placement back to
        // the transform, static ones do not.
        sync_.writeBack = type != physics2d::BodyType::Static;
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (body_) {
        body_->SetGravityScale(scale);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    if (body_) {
        body_->SetFixedRotation(freeze);
    }
}

// The flag is one of several conditions: setting it to true on an inactive object leaves the body
// disabled until OnEnable.
void Rigidbody2D::SetSimulated(bool simulated) {
    settings_.simulated = simulated;
    ApplyEnabled();
}

Vector2 Rigidbody2D::Position() const {
    if (body_) {
        return body_->Position();
    }
    Vector3 p = Owner() ? Owner()->GetTransform()->Position() : Vector3{};
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    if (Owner()) {
        const auto& t = Owner()->GetTransform();
        // The 2D position has no depth, so the transform keeps its own z.
        t->SetPosition({position.x, position.y, t->Position().z});
    }
    if (body_) {
        body_->SetPosition(position);
        // Must follow the transform change: the record then matches the transform, and the next
        // step does not take this teleport for a move by hand.
        PhysicsSystem2D::Remember(sync_);
    }
}

float Rigidbody2D::Rotation() const {
    if (body_) {
        return body_->Rotation();
    }
    return Owner() ? Owner()->GetTransform()->Rotation().EulerAngles().z : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (Owner()) {
        // Replaces the whole rotation, so a tilt about x or y is lost.
        Owner()->GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
    }
    if (body_) {
        body_->SetRotation(degrees);
        PhysicsSystem2D::Remember(sync_);
    }
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (body_) {
        body_->MovePosition(target);
    } else {
        // With no body there is no step to sweep through, so the object is teleported.
        SetPosition(target);
    }
}

Vector2 Rigidbody2D::Velocity() const {
    // The pending value is the last one set by the game; motion simulated by the body never flows
    // back into it.
    return body_ ? body_->Velocity() : pendingVelocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    pendingVelocity_ = velocity;
    if (body_) {
        body_->SetVelocity(velocity);
    }
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->AngularVelocity() : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation by a spin set by hand.
    if (settings_.freezeRotation) {
        degreesPerSecond = 0.0f;
    }
    // Stored after the freeze check, so a spin refused here does not reach a body created later
    // either.
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond);
    }
}

bool Rigidbody2D::IsAwake() const {
    return body_ ? body_->IsAwake() : pendingAwake_;
}

void Rigidbody2D::Sleep() {
    pendingAwake_ = false;
    if (body_) {
        body_->Sleep();
    }
}

void Rigidbody2D::WakeUp() {
    pendingAwake_ = true;
    if (body_) {
        body_->WakeUp();
    }
}

void Rigidbody2D::Awake() {
    CreateBody();
}

// Awake creates no body when there is no current engine, so creation is tried again here.
void Rigidbody2D::OnEnable() {
    if (!body_) {
        CreateBody();
    }
    ApplyEnabled();
}

// The body is disabled, not destroyed, so it keeps its colliders and can return in OnEnable.
void Rigidbody2D::OnDisable() {
    ApplyEnabled();
}

void Rigidbody2D::OnDestroy() {
    // Set first, so that CreateBody refuses to make another body from now on.
    gone_ = true;
    DestroyBody();
}

void Rigidbody2D::ApplyEnabled() {
    if (!body_) {
        return;
    }
    bool wanted = settings_.simulated && IsActiveAndEnabled() && !gone_;
    // Applies just to the change from disabled to enabled. The body is placed before SetEnabled,
    // so it enters the world where the object is now, not where it left.
    if (wanted && !body_->IsEnabled() && Owner()) {
        // The transform may have moved while the body was out of the world.
        const auto& t = Owner()->GetTransform();
        Vector3 p = t->Position();
        body_->SetPosition({p.x, p.y});
        body_->SetRotation(t->Rotation().EulerAngles().z);
    }
    if (body_->IsEnabled() != wanted) {
        body_->SetEnabled(wanted);
    }
    if (wanted) {
        // Makes the current transform the baseline for spotting later moves by hand.
        PhysicsSystem2D::Remember(sync_);
    }
}

// Can be called repeatedly: it does nothing if a body exists, the component is gone, or there is
// no engine or owner.
void Rigidbody2D::CreateBody() {
    auto* engine = Engine::CurrentOrNull();
    if (body_ || gone_ || !engine || !Owner()) {
        return;
    }
    auto system = engine->Physics2DShared();
    // Held weakly, so DestroyBody can tell whether the system still exists.
    system_ = system;
    const auto& t = Owner()->GetTransform();
    Vector3 p = t->Position();
    physics2d::BodyOptions o;
    o.type = settings_.bodyType;
    o.position = {p.x, p.y};
    o.rotation = t->Rotation().EulerAngles().z;
    o.velocity = pendingVelocity_;
    o.angularVelocity = pendingAngularVelocity_;
    o.gravityScale = settings_.gravityScale;
    o.fixedRotation = settings_.freezeRotation;
    o.awake = pendingAwake_;
    o.enabled = settings_.simulated && IsActiveAndEnabled();
    o.allowSleep = settings_.allowSleep;
    o.userData = this;
    o.owner = weak_from_this();
    body_ = system->World().CreateBody(o);
    // Clears placements left from an earlier body before the record is filled and registered.
    sync_ = {};
    sync_.body = body_;
    sync_.owner = Owner();
    sync_.writeBack = settings_.bodyType != physics2d::BodyType::Static;
    PhysicsSystem2D::Remember(sync_);
    system->Register(sync_);
    // Colliders that woke before this component wait for its body, or sit on a static body of their
    // own (the body was added later): both move to this one.
    for (const auto& c : Owner()->GetComponents<Collider2D>()) {
        if (c->ownBody_) {
            c->Release();
        }
        c->Build();
    }
}

// The colliders let go while the body still exists, and the sync record is unregistered before the
// body is destroyed, so the system holds no record of a dead body. If the system is already gone,
// the pointer is just cleared.
void Rigidbody2D::DestroyBody() {
    if (!body_) {
        return;
    }
    if (auto* system = System()) {
        for (Collider2D* c : system->AttachedTo(*this)) {
            c->LoseBody();
        }
        system->Unregister(sync_);
        system->World().DestroyBody(body_);
    }
    body_ = nullptr;
}

} // namespace engine
