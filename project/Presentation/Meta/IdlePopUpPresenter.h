// The idle pop-up: the soft currency earned while away, the time away out of the most that counts
// with its bar, a claim on every close button and a doubling advert. Icons fly from their source
// before the reward is paid, as many as the reward (twice it after a watched advert).
#pragma once

#include "Domain/IdleIncome/IIdleIncomeController.h"
#include "Inventory/Presentation/InventoryItemAmountPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <cstdint>
#include <vector>

namespace Kavo::Ringfort::Presentation {

class IdlePopUpPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IdleIncome::IIdleIncomeController> {
public:
    static constexpr std::int32_t ClaimMaxParticles = 50;
    static constexpr std::int32_t DoubleMaxParticles = 100;

    sys::Ref<ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>>
        flyingIconsController =
            sys::MakeRef<ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>>();
    Inventory::Presentation::InventoryItemAmountPresenter rewardPresenter;
    // Argument 0 the time away, argument 1 the most that counts.
    sys::Ref<UI::TextView> timerText;
    sys::Ref<engine::Slider> idleTimeSlider;
    // Each claims the reward.
    std::vector<sys::Ref<engine::Button>> closeButtons;
    sys::Ref<engine::Button> watchAdButton;
    sys::Ref<engine::Transform> flyingIconsSource;

    // A reward as a number of icons: negative and NaN as none, beyond the integers as the largest.
    static std::int32_t IconCount(const BigNumbers::BigNumber& reward);

    bool IsWatchingAd() const { return isWatchingAd_; }

protected:
    void OnModelChanged(const sys::Ref<IdleIncome::IIdleIncomeController>& model) override;
    void OnDestroy() override {
        rewardPresenter.Clear();
        ReactiveAssetReferenceComponent::OnDestroy();
    }

private:
    static tasks::Task<> WatchAd(std::weak_ptr<engine::Component> weak,
                                 sys::Ref<IdleIncome::IIdleIncomeController> model);
    void Burst(std::int32_t count, std::int32_t maxParticles) const;

    bool isWatchingAd_ = false;
};

} // namespace Kavo::Ringfort::Presentation
