/*
 * Binds the menu button to the battle pass controller through two subscriptions: one follows
 * whether the pass is active, the other drives the notification badge. Both capture the presenter
 * weakly and are held in ModelSubscriptions.
 */
#include "BattlePass/Presentation/BattlePassMainMenuButtonPresenter.h"

#include "rx/Operators.h"
#include "system/Weakly.h"

namespace Kavo::Template::BattlePass::Presentation {

void BattlePassMainMenuButtonPresenter::OnModelChanged(
    const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) {
    // A weak reference, so that the stored callback does not itself keep the controller alive.
    std::weak_ptr<Kavo::BattlePass::IBattlePassController> weakModel = model;
    ModelSubscriptions().Add(model->IsActive()->Subscribe(
        sys::Weakly(*this, [weakModel](BattlePassMainMenuButtonPresenter& self, const bool& active) {
            if (self.activeHandler) {
                self.activeHandler->SetActive(active);
            }
            auto held = weakModel.lock();
            if (active && held && self.timeSpanView) {
                self.timeSpanView->SetTimespan(held->GetTimeUntilInActive(), {});
            }
        })));
    if (!notificationActiveHandler) {
        return;
    }
    // A constant zero stands in when there is no icons presenter. CombineLatest needs a value from
    // both sides, and with zero the badge follows claimability alone.
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> inFlight = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
    if (flyingIconsPresenter) {
        inFlight = flyingIconsPresenter->TotalOutstandingCount();
    }
    ModelSubscriptions().Add(
        rx::CombineLatest(model->IsAnyRewardClaimable(), inFlight, [](bool claimable, float flying) {
            return claimable && flying <= 0.0f;
        })->Subscribe(sys::Weakly(*this, [](BattlePassMainMenuButtonPresenter& self, const bool& on) {
            self.notificationActiveHandler->SetActive(on);
        })));
}

} // namespace Kavo::Template::BattlePass::Presentation
