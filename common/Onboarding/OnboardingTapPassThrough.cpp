/*
 * Hands a tap on to the first click handler at or below the anchor's object. Without a live
 * rectangle, a point inside it and a handler, it returns false and calls nothing.
 */
#include "Onboarding/OnboardingTapPassThrough.h"

#include "engine/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Kavo::Onboarding {

bool PassTapThrough(const ReactiveTransform& anchor, engine::PointerEventData& eventData) {
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(anchor ? anchor->Value() : nullptr);
    auto camera = std::dynamic_pointer_cast<engine::Camera>(eventData.pressEventCamera);
    // The liveness test must come first, because the containment test dereferences rect.
    if (!engine::Alive(rect) || !engine::RectTransformUtility::RectangleContainsScreenPoint(
                                    *rect, eventData.position, camera.get())) {
        return false;
    }
    auto handler = rect->GetGameObject()->GetComponentInChildren<engine::IPointerClickHandler>();
    if (!handler) {
        return false;
    }
    handler->OnPointerClick(eventData);
    return true;
}

} // namespace Kavo::Onboarding
