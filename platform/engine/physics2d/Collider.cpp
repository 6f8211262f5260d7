#include "engine/physics2d/Collider.h"

#include "engine/physics2d/Body.h"

#include <box2d/box2d.h>

namespace engine::physics2d {

bool Collider::IsSensor() const {
    return fixture_->IsSensor();
}

void Collider::SetSensor(bool sensor) {
    fixture_->SetSensor(sensor);
}

void Collider::SetFilter(uint16_t categoryBits, uint16_t maskBits) {
    category_ = categoryBits;
    mask_ = maskBits;
    ApplyFilter();
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    ApplyFilter();
}

bool Collider::IsActive() const {
    return enabled_ && body_->IsEnabled();
}

bool Collider::OverlapPoint(Vector2 point) const {
    return fixture_->TestPoint({point.x, point.y});
}

void Collider::ApplyFilter() {
    // Box2D has no per-fixture switch: a disabled collider filters everything out, which also ends its
    // contacts at the next step.
    b2Filter filter = fixture_->GetFilterData();
    filter.categoryBits = enabled_ ? category_ : 0;
    filter.maskBits = enabled_ ? mask_ : 0;
    fixture_->SetFilterData(filter);
}

} // namespace engine::physics2d
