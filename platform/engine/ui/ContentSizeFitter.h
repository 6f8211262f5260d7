// Sizes its own rectangle to the minimum or preferred size of its content, per axis.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    // The designer-set fields of a fitter, copied whole with its object.
    struct ContentSizeFitterSettings {
        // Per axis (horizontal, vertical).
        FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
        bool operator==(const ContentSizeFitterSettings&) const = default;
    };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;
    ENGINE_CLONEABLE(ContentSizeFitter)

    const ContentSizeFitterSettings& Settings() const { return settings_; }
    void SetSettings(const ContentSizeFitterSettings& settings) {
        settings_ = settings;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    FitMode HorizontalFit() const { return settings_.fit[0]; }
    void SetHorizontalFit(FitMode m) {
        settings_.fit[0] = m;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    FitMode VerticalFit() const { return settings_.fit[1]; }
    void SetVerticalFit(FitMode m) {
        settings_.fit[1] = m;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int axis);
    ContentSizeFitterSettings settings_;
};

// Keeps its rectangle at an aspect ratio (width / height), driven by one side or by the parent.
class AspectRatioFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    // The designer-set fields of a fitter, copied whole with its object.
    struct AspectRatioFitterSettings {
        AspectMode aspectMode = AspectMode::None;
        float aspectRatio = 1.0f;
        bool operator==(const AspectRatioFitterSettings&) const = default;
    };

    AspectRatioFitter() = default;
    AspectRatioFitter(const AspectRatioFitter&) = default;
    ENGINE_CLONEABLE(AspectRatioFitter)

    const AspectRatioFitterSettings& Settings() const { return settings_; }
    // As SetAspectRatio, the ratio is held above 0.001.
    void SetSettings(const AspectRatioFitterSettings& settings) {
        settings_ = settings;
        SetAspectRatio(settings.aspectRatio);
    }

    AspectMode GetAspectMode() const { return settings_.aspectMode; }
    void SetAspectMode(AspectMode m) {
        settings_.aspectMode = m;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float AspectRatio() const { return settings_.aspectRatio; }
    void SetAspectRatio(float r) {
        settings_.aspectRatio = r > 0.001f ? r : 0.001f;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override { Apply(); }

private:
    void Apply();
    AspectRatioFitterSettings settings_;
};

using ContentSizeFitterSettings = ContentSizeFitter::ContentSizeFitterSettings;
using AspectRatioFitterSettings = AspectRatioFitter::AspectRatioFitterSettings;

} // namespace engine
