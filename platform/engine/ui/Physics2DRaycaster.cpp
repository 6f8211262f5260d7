/*
 * Turns a screen point into hits on 2D colliders. While enabled, the raycaster is registered with
 * the engine's event system. Each cast follows the camera's ray to the z = 0 plane, asks the
 * physics world which colliders in the event mask cover that point, and appends one result per
 * collider with an object, leaving earlier results in place.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"

#include <cmath>

namespace engine {

void Physics2DRaycaster::OnEnable() {
    if (auto* e = Engine::CurrentOrNull()) {
        e->Events().AddRaycaster(std::dynamic_pointer_cast<IRaycaster>(shared_from_this()));
    }
}

void Physics2DRaycaster::OnDisable() {
    if (auto* e = Engine::CurrentOrNull()) {
        e->Events().RemoveRaycaster(this);
    }
}

sys::Ref<Component> Physics2DRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled()) {
        return;
    }
    // Where the ray through the screen point meets the plane of the 2D world.
    Ray ray = camera->ScreenPointToRay(eventData.position);
    // A ray nearly parallel to the plane has no usable meeting point, and the division below would
    // give a huge or infinite distance.
    if (std::fabs(ray.direction.z) < 1e-6f) {
        return;
    }
    // From z = -10 with direction z = 0.5 this is 20; a negative value means the plane lies behind
    // the ray's origin.
    float along = -ray.origin.z / ray.direction.z;
    if (along < 0.0f) {
        return;
    }
    Vector3 point = ray.origin + ray.direction * along;
    for (const auto& collider : Physics2D::OverlapPointAll({point.x, point.y}, settings_.eventMask)) {
        auto go = collider->GetGameObject();
        if (!go) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = go;
        hit.module = this;
        // Takes x and y from the z = 0 plane but z from the object, so overlapping objects at
        // different depths get different distances.
        hit.worldPosition = {point.x, point.y, go->GetTransform()->Position().z};
        hit.screenPosition = eventData.position;
        hit.distance = Vector3::Distance(ray.origin, hit.worldPosition);
        if (auto sprite = go->GetComponent<SpriteRenderer>()) {
            hit.sortingLayer = SortingLayer::GetLayerValueFromID(sprite->SortingLayerID());
            hit.sortingOrder = sprite->SortingOrder();
        }
        results.push_back(std::move(hit));
    }
}

} // namespace engine
