// Sizes its own rectangle to the minimum or preferred size of its content, per axis.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;
    ENGINE_CLONEABLE(ContentSizeFitter)

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) {
        fit_[0] = m;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) {
        fit_[1] = m;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// Keeps its rectangle at an aspect ratio (width / height), driven by one side or by the parent.
class AspectRatioFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectRatioFitter() = default;
    AspectRatioFitter(const AspectRatioFitter&) = default;
    ENGINE_CLONEABLE(AspectRatioFitter)

    AspectMode GetAspectMode() const { return mode_; }
    void SetAspectMode(AspectMode m) {
        mode_ = m;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float AspectRatio() const { return ratio_; }
    void SetAspectRatio(float r) {
        ratio_ = r > 0.001f ? r : 0.001f;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override { Apply(); }

private:
    void Apply();
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
};

} // namespace engine
