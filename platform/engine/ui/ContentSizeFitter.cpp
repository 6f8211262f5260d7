/*
 * Resizes the component's own rectangle when layout calls the horizontal and vertical setters, and
 * does nothing without a RectTransform. The content fitter handles one axis per call, while the
 * aspect fitter runs its whole rule on both calls.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    auto rt = std::dynamic_pointer_cast<RectTransform>(GetTransform());
    if (!rt || settings_.fit[axis] == FitMode::Unconstrained) {
        return;
    }
    float size = settings_.fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                         : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void AspectRatioFitter::Apply() {
    auto rt = std::dynamic_pointer_cast<RectTransform>(GetTransform());
    if (!rt) {
        return;
    }
    using A = RectTransform::Axis;
    switch (settings_.aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        // The setters hold the ratio at 0.001 or more, so this cannot divide by zero.
        rt->SetSizeWithCurrentAnchors(A::Vertical, rt->Width() / settings_.aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rt->SetSizeWithCurrentAnchors(A::Horizontal, rt->Height() * settings_.aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        Vector2 parent = rt->ParentRect().Size();
        Vector2 size{parent.x, parent.x / settings_.aspectRatio};
        bool tooTall = size.y > parent.y;
        // Starts from the full parent width and switches to full height when the mode needs it.
        // For a 200x100 parent at ratio 1, 200x200 is too tall: fitting takes 100x100, enveloping
        // keeps 200x200.
        if ((settings_.aspectMode == AspectMode::FitInParent) == tooTall) {
            size = {parent.y * settings_.aspectRatio, parent.y};
        }
        // Stretched anchors, centred on the parent, so the rectangle follows the parent's size.
        rt->SetAnchors(Vector2::zero(), Vector2::one());
        rt->SetAnchoredPosition(Vector2::zero());
        // The delta is relative to the stretched anchors: 100x100 in that parent gives (-100, 0).
        rt->SetSizeDelta(size - parent);
        return;
    }
    }
}

} // namespace engine
