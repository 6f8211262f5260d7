/*
 * Ties a collider component's life to a physics shape. Build makes the shape on the object's
 * rigidbody, or on a static body that the collider creates and owns; Release undoes that, and a
 * change of offset or settings runs one after the other. Build may be called freely, as it returns
 * early when a shape exists or cannot be made yet. The shape's trigger callbacks arrive at
 * SendEnter and SendExit, which map both shapes back to components and call the handlers on the
 * first one's object.
 */
#include "engine/physics/Collider2D.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "system/Log.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {

// Covers a collider that dies without OnDestroy; after OnDestroy, this second Release finds no
// shape and changes nothing.
Collider2D::~Collider2D() {
    destroyed_ = true;
    Release();
}

void Collider2D::SetSettings(const Collider2DSettings& settings) {
    settings_ = settings;
    Rebuild();
}

void Collider2D::SetIsTrigger(bool trigger) {
    settings_.isTrigger = trigger;
    // A live shape switches in place, so no rebuild is needed; without one, Build reads the stored
    // value later.
    if (shape_) {
        shape_->SetSensor(trigger);
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    settings_.offset = offset;
    Rebuild();
}

sys::Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    if (!attached_) {
        return nullptr;
    }
    return std::static_pointer_cast<Rigidbody2D>(const_cast<Rigidbody2D*>(attached_)->shared_from_this());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return shape_ && shape_->IsActive() && shape_->OverlapPoint(point);
}

Collider2D* Collider2D::FromShape(const physics2d::Collider& shape) {
    // Shapes made by hand in the same world carry user data of their own: only the owner tells.
    auto owner = shape.Owner().lock();
    auto* c = dynamic_cast<Collider2D*>(owner.get());
    // The owner must still use this very shape: one that it has released or replaced since yields
    // null.
    return c && c->shape_ == &shape ? c : nullptr;
}

void Collider2D::RefreshFilter() {
    auto system = system_.lock();
    // Nothing is lost by returning without a shape, as Build asks for the layer's filter itself.
    if (!shape_ || !system || !Owner()) {
        return;
    }
    std::uint16_t category = 0, mask = 0;
    system->FilterFor(Owner()->Layer(), category, mask);
    shape_->SetFilter(category, mask);
}

void Collider2D::Rebuild() {
    // A collider without a shape just keeps its new settings for the next Build.
    if (!shape_) {
        return;
    }
    Release();
    Build();
}

void Collider2D::OnEnable() {
    // A disabled collider keeps its shape, merely switched off, so enabling it again does not
    // rebuild and the shape keeps the scale it was built with.
    if (shape_) {
        shape_->SetEnabled(true);
    } else {
        Build();
    }
}

void Collider2D::OnDisable() {
    if (shape_) {
        shape_->SetEnabled(false);
    }
}

void Collider2D::OnDestroy() {
    destroyed_ = true;
    Release();
}

// Does not ask whether the component is enabled: Build gives a disabled collider a shape that
// starts out disabled.
bool Collider2D::Wanted() const {
    return !destroyed_ && IsAlive() && Owner() && Owner()->ActiveInHierarchy();
}

void Collider2D::Build() {
    auto* engine = Engine::CurrentOrNull();
    if (shape_ || !engine || !Wanted()) {
        return;
    }
    auto system = engine->Physics2DShared();
    system_ = system;
    // A body on the object takes the shape; until that body exists (it is made when its component
    // wakes) the collider waits for it.
    auto rb = GetComponent<Rigidbody2D>();
    if (rb && rb->IsAlive() && !rb->gone_ && !rb->body_) {
        return;
    }
    physics2d::Body* body = nullptr;
    const auto& t = Owner()->GetTransform();
    if (rb && rb->IsAlive() && !rb->gone_) {
        body = rb->body_;
        attached_ = rb.get();
    } else {
        physics2d::BodyOptions o;
        o.type = physics2d::BodyType::Static;
        Vector3 p = t->Position();
        o.position = {p.x, p.y};
        o.rotation = t->Rotation().EulerAngles().z;
        ownBody_ = system->World().CreateBody(o);
        ownSync_ = {};
        ownSync_.body = ownBody_;
        ownSync_.owner = Owner();
        // Needs body and owner set. It records the starting pose, so the next SyncBeforeStep does
        // not take the new body for one whose transform was moved.
        PhysicsSystem2D::Remember(ownSync_);
        system->Register(ownSync_);
        body = ownBody_;
    }
    physics2d::ColliderOptions options;
    options.isSensor = settings_.isTrigger;
    system->FilterFor(Owner()->Layer(), options.categoryBits, options.maskBits);
    options.enabled = Enabled();
    options.density = settings_.density;
    options.friction = settings_.friction;
    options.restitution = settings_.bounciness;
    options.userData = this;
    // FromShape finds the component through this owner, not through userData; being weak, it does
    // not keep the collider alive.
    options.owner = weak_from_this();
    Vector3 s = t->LossyScale();
    shape_ = MakeShape(*body, {s.x, s.y}, options);
    shape_->SetOnTriggerEnter(&Collider2D::SendEnter);
    shape_->SetOnTriggerExit(&Collider2D::SendExit);
    system->RegisterCollider(*this);
}

void Collider2D::Release() {
    // Unregistering comes before the shape test because a collider queued for a build has no
    // shape, yet the system still holds a raw pointer to it.
    auto system = system_.lock();
    if (system) {
        system->UnregisterCollider(*this);
    }
    if (!shape_) {
        return;
    }
    if (system) {
        // A body of its own goes as a whole, after its sync is unregistered, since the system's
        // list points at ownSync_ and through it at the body. On a rigidbody only this shape is
        // removed, and only while that body exists.
        if (ownBody_) {
            system->Unregister(ownSync_);
            system->World().DestroyBody(ownBody_);
        } else if (attached_ && attached_->body_) {
            attached_->body_->DestroyCollider(shape_);
        }
    }
    shape_ = nullptr;
    ownBody_ = nullptr;
    attached_ = nullptr;
}

void Collider2D::LoseBody() {
    // The body took the shape with it.
    shape_ = nullptr;
    attached_ = nullptr;
    // Queued rather than built here: Build chooses anew at the next step between a rigidbody and a
    // static body. The collider stays registered meanwhile.
    if (auto system = system_.lock(); system && Wanted()) {
        system->QueueBuild(*this);
    }
}

template <class Handler, class Call>
void Collider2D::Send(physics2d::Collider& self, physics2d::Collider& other, bool needsActive, Call call) {
    Collider2D* me = FromShape(self);
    Collider2D* them = FromShape(other);
    if (!me || !them || !me->Owner()) {
        return;
    }
    // Held for the walk: a handler may destroy either side.
    auto keepMe = me->shared_from_this();
    auto otherRef = std::static_pointer_cast<Collider2D>(them->shared_from_this());
    GameObject* go = me->Owner();
    // The handlers as they are now (a handler may add or remove components); a few fit on the stack.
    std::array<sys::Ref<Component>, 8> few;
    std::vector<sys::Ref<Component>> more;
    std::size_t count = 0;
    for (const auto& c : go->Components()) {
        if (dynamic_cast<Handler*>(c.get())) {
            if (count < few.size()) {
                few[count] = c;
            } else {
                more.push_back(c);
            }
            ++count;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // The first eight handlers are in the array; index 8, the ninth, is more[0].
        const auto& c = i < few.size() ? few[i] : more[i - few.size()];
        auto* handler = dynamic_cast<Handler*>(c.get());
        // An earlier handler may have destroyed this component or taken it off the object. Only
        // this one is skipped, while the checks below end the whole walk.
        if (!c->IsAlive() || c->Owner() != go) {
            continue;
        }
        // A collider that left the world earlier in this dispatch hears nothing more.
        if (!me->IsAlive() || me->destroyed_ || !them->IsAlive() || them->destroyed_) {
            return;
        }
        // An exit still reaches the side that stays in the world.
        bool meActive = me->shape_ && me->shape_->IsActive();
        bool themActive = them->shape_ && them->shape_->IsActive();
        if (!meActive || (needsActive && !themActive)) {
            return;
        }
        // An exception is logged against its component and does not keep the remaining handlers
        // from the message.
        try {
            call(*handler, otherRef);
        } catch (...) {
            sys::Log::CurrentException(c.get());
        }
    }
}

void Collider2D::SendEnter(physics2d::Collider& self, physics2d::Collider& other) {
    Send<ITriggerEnter2DHandler>(
        self, other, true,
        [](ITriggerEnter2DHandler& h, const sys::Ref<Collider2D>& o) { h.OnTriggerEnter2D(o); });
}

void Collider2D::SendExit(physics2d::Collider& self, physics2d::Collider& other) {
    Send<ITriggerExit2DHandler>(
        self, other, false,
        [](ITriggerExit2DHandler& h, const sys::Ref<Collider2D>& o) { h.OnTriggerExit2D(o); });
}

} // namespace engine
