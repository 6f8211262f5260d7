// A scroll view whose content can be shifted from code without disturbing a drag or inertia in
// progress: the drag's start and the previous frame's record move along.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace Kavo::UI {

class RecyclableScrollRect : public engine::ScrollRect {
public:
    RecyclableScrollRect() = default;
    RecyclableScrollRect(const RecyclableScrollRect&) = default;
    ENGINE_CLONEABLE(RecyclableScrollRect)

    void ChangeAnchoredPosition(engine::Vector2 delta);
    // The viewport, or the scroll view's own rectangle without one.
    sys::Ref<engine::RectTransform> ViewRectangle() const { return ViewRect(); }
};

} // namespace Kavo::UI
