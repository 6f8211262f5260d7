// One active onboarding pointer: the anchor it points at (also its key), the direction and
// offset from the anchor, its caption and whether it blocks all other input.
#pragma once

#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "rx/ReactiveProperty.h"
#include "system/Any.h"

#include <string>
#include <vector>

namespace Kavo::Onboarding {

using ReactiveTransform = sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>>;

class OnboardingPointer final : public sys::Object {
public:
    const ReactiveTransform& SceneAnchor() const { return sceneAnchor_; }
    // Degrees counter-clockwise from the positive x axis: the direction from the anchor to the pointer.
    float AngleFromAnchor() const { return angleFromAnchor_; }
    engine::Vector2 OffsetFromAnchor() const { return offsetFromAnchor_; }
    const std::string& Text() const { return text_; }
    bool BlockOtherInput() const { return blockOtherInput_; }

    // With arguments, the caption is `text` with them in its numbered placeholders.
    void Set(ReactiveTransform sceneAnchor, float angleFromAnchor, engine::Vector2 offsetFromAnchor,
             const std::string& text, bool blockOtherInput, const std::vector<sys::Any>& textArguments);

private:
    ReactiveTransform sceneAnchor_;
    float angleFromAnchor_ = 0.0f;
    engine::Vector2 offsetFromAnchor_{0.0f, 0.0f};
    std::string text_;
    bool blockOtherInput_ = false;
};

} // namespace Kavo::Onboarding
