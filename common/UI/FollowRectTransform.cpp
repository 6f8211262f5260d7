/*
 * Computes in the target's local space where this rectangle's centre must lie to touch the
 * target's side, then converts that point to a world position.
 */
#include "UI/FollowRectTransform.h"

#include <cmath>

namespace Kavo::UI {

void FollowRectTransform::LateUpdate() {
    if (!engine::Alive(Target)) {
        return;
    }
    const float length = std::sqrt(Direction.x * Direction.x + Direction.y * Direction.y);
    // A direction of almost no length becomes zero, which avoids dividing by it.
    Direction =
        length > 0.00001f ? engine::Vector2{Direction.x / length, Direction.y / length} : engine::Vector2{};
    auto own = std::dynamic_pointer_cast<engine::RectTransform>(GetTransform());
    const float ownWidth = own ? own->Width() : 0.0f;
    const float ownHeight = own ? own->Height() : 0.0f;
    // With a target 100 wide, an own width of 20 and direction (1, 0), x is 50 + 10 = 60.
    const engine::Vector3 local{Target->Width() / 2.0f * Direction.x + ownWidth / 2.0f * Direction.x,
                                Target->Height() / 2.0f * Direction.y + ownHeight / 2.0f * Direction.y, 0.0f};
    GetTransform()->SetPosition(Target->TransformPoint(local));
}

} // namespace Kavo::UI
