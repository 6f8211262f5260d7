// The slide of the pivot bars: the bar's pivot x tweened to its target while the flash graphics
// jump to opaque and fade out, as one sequence tied to the bar's component.
#pragma once

#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/Sequence.h"

#include <memory>
#include <vector>

namespace Kavo::UI::detail {

float PivotTarget(float emptyPivotX, float fullPivotX, float fraction);
void SetPivotX(engine::RectTransform& rect, float x);
std::shared_ptr<tween::Sequence> PivotSlide(const sys::Ref<engine::RectTransform>& rect, float targetX,
                                            float duration,
                                            const std::vector<sys::Ref<engine::Graphic>>& flashGraphics,
                                            float flashDuration, const sys::Ref<engine::Component>& owner);
void Kill(std::shared_ptr<tween::Sequence>& sequence);

} // namespace Kavo::UI::detail
