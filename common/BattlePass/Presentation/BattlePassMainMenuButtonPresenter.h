// The main menu's way into the battle pass: shown while the pass runs, with the time it has left,
// and a badge while a reward waits to be claimed and no icon of an earlier claim is in flight.
#pragma once

#include "Animations/ActiveHandler.h"
#include "BattlePass/IBattlePassController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/FlyingIcons/FlyingIconsPresenter.h"
#include "UI/Text/TimeSpanView.h"

namespace Kavo::Template::BattlePass::Presentation {

class BattlePassMainMenuButtonPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::BattlePass::IBattlePassController> {
public:
    sys::Ref<Animations::ActiveHandler> activeHandler;
    sys::Ref<UI::TimeSpanView> timeSpanView;
    sys::Ref<Animations::ActiveHandler> notificationActiveHandler;
    sys::Ref<FlyingIcons::FlyingIconsPresenter> flyingIconsPresenter;

protected:
    void OnModelChanged(const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) override;
};

} // namespace Kavo::Template::BattlePass::Presentation
