// The main screen's way into the lucky draw: shown while an event is current, with its time left.
#pragma once

#include "Animations/ActiveHandler.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TimeSpanView.h"

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

class OpenLuckyDrawButtonPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::LuckyDraw::ILuckyDrawController> {
public:
    sys::Ref<Animations::ActiveHandler> activeHandler;
    sys::Ref<UI::TimeSpanView> timeRemainingView;

protected:
    void OnModelChanged(const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) override;
};

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
