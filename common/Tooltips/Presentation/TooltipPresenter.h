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

// The designer-set fields of TooltipPresenter, copied whole with its object.
struct TooltipPresenterSettings {
    sys::Ref<engine::Canvas> canvas;
    sys::Ref<Cameras::CameraReactiveAsset> activeCamera;
    sys::Ref<UI::TextView> textView;
    bool operator==(const TooltipPresenterSettings&) const = default;
};

class TooltipPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Tooltip>,
                         public TooltipPresenterSettings {
public:
    static constexpr const char* NonOrthographicCameraError = "Non-orthographic cameras are not supported";

    TooltipPresenter() = default;
    TooltipPresenter(const TooltipPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<Tooltip>(other),
          TooltipPresenterSettings(other) {}
    ENGINE_CLONEABLE(TooltipPresenter)
    const TooltipPresenterSettings& Settings() const { return *this; }
    void SetSettings(const TooltipPresenterSettings& settings) {
        static_cast<TooltipPresenterSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(canvas);
        map.Remap(textView);
    }

    void UpdateView();

protected:
    void OnModelChanged(const sys::Ref<Tooltip>& model) override;

private:
    bool perspectiveReported_ = false;
};

} // namespace Kavo::Tooltips::Presentation
