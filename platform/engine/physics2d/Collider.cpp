/*
 * Applies changes to a collider in two places: its Box2D fixture, held only while it is solid, and
 * the world's own overlap tracking. Setters store the new value first, then update the fixture
 * from the stored fields, and notify the world last so that its next step re-checks the collider's
 * contacts.
 */
#include "engine/physics2d/Collider.h"

#include "engine/physics2d/Body.h"
#include "engine/physics2d/World.h"

#include <box2d/box2d.h>

namespace engine::physics2d {

Collider::~Collider() = default;

void Collider::SetSensor(bool sensor) {
    if (sensor_ == sensor) {
        return;
    }
    sensor_ = sensor;
    if (sensor) {
        // Goes before the count drops, since destroying a fixture needs the body's b2Body.
        DestroyFixture();
        body_->SolidCountChanged(-1);
    } else {
        // Counted first: CreateFixture does nothing while the body has no b2Body.
        body_->SolidCountChanged(+1);
        CreateFixture();
    }
    body_->world_->ColliderChanged(*this);
}

void Collider::SetFilter(uint16_t categoryBits, uint16_t maskBits) {
    category_ = categoryBits;
    mask_ = maskBits;
    ApplyFilter();
    body_->world_->ColliderChanged(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    ApplyFilter();
    body_->world_->ColliderEnabledChanged(*this);
}

bool Collider::IsActive() const {
    return enabled_ && body_->IsEnabled();
}

// Ignores the enabled state; a point exactly on the edge counts as inside.
bool Collider::OverlapPoint(Vector2 point) const {
    return World::ContainsPoint(*this, point);
}

void Collider::ApplyFilter() {
    // Box2D has no per-fixture switch: a disabled collider filters everything out.
    if (!fixture_) {
        return;
    }
    b2Filter filter = fixture_->GetFilterData();
    // category_ and mask_ stay untouched, so enabling again restores them.
    filter.categoryBits = enabled_ ? category_ : 0;
    filter.maskBits = enabled_ ? mask_ : 0;
    fixture_->SetFilterData(filter);
}

void Collider::CreateFixture() {
    if (fixture_ || sensor_ || !body_->body_) {
        return;
    }
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (kind_ == ShapeKind::Circle) {
        circle.m_radius = radius_;
        circle.m_p.Set(offset_.x, offset_.y);
        def.shape = &circle;
    } else {
        // SetAsBox takes half extents: a 2 x 1 size passes 1 and 0.5.
        box.SetAsBox(size_.x * 0.5f, size_.y * 0.5f, {offset_.x, offset_.y}, 0.0f);
        def.shape = &box;
    }
    def.density = density_;
    def.friction = friction_;
    def.restitution = restitution_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.filter.categoryBits = enabled_ ? category_ : 0;
    def.filter.maskBits = enabled_ ? mask_ : 0;
    // Box2D clones the shape, so the locals may go out of scope.
    fixture_ = body_->body_->CreateFixture(&def);
}

void Collider::DestroyFixture() {
    if (fixture_) {
        body_->body_->DestroyFixture(fixture_);
        // Cleared so that a repeated call does nothing and CreateFixture can build anew.
        fixture_ = nullptr;
    }
}

} // namespace engine::physics2d
