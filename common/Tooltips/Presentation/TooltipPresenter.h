// Shows one tooltip: its text, placed each frame next to its anchor in the parent's canvas space
// (offset, less the anchor rectangle's pivot offset) and kept inside the parent. Placement needs
// an orthographic camera; a perspective one is reported once and the tooltip stays where it was.
#pragma once

#include "Cameras/CameraReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "Tooltips/Tooltip.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Canvas.h"

namespace Kavo::Tooltips::Presentation {

class TooltipPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Tooltip> {
public:
    static constexpr const char* NonOrthographicCameraError = "Non-orthographic cameras are not supported";

    TooltipPresenter() = default;
    TooltipPresenter(const TooltipPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<Tooltip>(other), canvas(other.canvas),
          activeCamera(other.activeCamera), textView(other.textView) {}
    ENGINE_CLONEABLE(TooltipPresenter)
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(canvas);
        map.Remap(textView);
    }

    sys::Ref<engine::Canvas> canvas;
    sys::Ref<Cameras::CameraReactiveAsset> activeCamera;
    sys::Ref<UI::TextView> textView;

    void UpdateView();

protected:
    void OnModelChanged(const sys::Ref<Tooltip>& model) override;

private:
    bool perspectiveReported_ = false;
};

} // namespace Kavo::Tooltips::Presentation
