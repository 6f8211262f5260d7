// The presenter of a first-purchase reward: the standard amount and, while the bonus is active,
// the one-time bonus, as plain decimals; a burst of flying icons when the reward is granted. Set up
// again, it lets the previous reward go.
#pragma once

#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferCurrencyRewardPresenterBase.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/FirstPurchaseCurrencyPurchaseReward.h"
#include "UI/Text/TextView.h"

#include <cstdint>

namespace Kavo::Shop::Presentation {

template <class TCurrency>
class ShopOfferFirstPurchaseCurrencyRewardPresenter
    : public ShopOfferCurrencyRewardPresenterBase<FirstPurchaseCurrencyPurchaseReward<TCurrency>, TCurrency> {
    using Reward = FirstPurchaseCurrencyPurchaseReward<TCurrency>;
    using Base = ShopOfferCurrencyRewardPresenterBase<Reward, TCurrency>;

public:
    ShopOfferFirstPurchaseCurrencyRewardPresenter() = default;
    ShopOfferFirstPurchaseCurrencyRewardPresenter(const ShopOfferFirstPurchaseCurrencyRewardPresenter& other)
        : sys::Object(other), Base(other), standardRewardTextView(other.standardRewardTextView),
          firstPurchaseBonusTextView(other.firstPurchaseBonusTextView) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(standardRewardTextView, firstPurchaseBonusTextView);
    }

    sys::Ref<UI::TextView> standardRewardTextView;
    // Its object is shown only while the bonus is active.
    sys::Ref<UI::TextView> firstPurchaseBonusTextView;

    void SetUp(const sys::Ref<Reward>& reward) override {
        this->HoldReward(reward);
        if (!reward) {
            return;
        }
        auto update = [](ShopOfferFirstPurchaseCurrencyRewardPresenter& self, const sys::Ref<Reward>& shown,
                         const auto&) { self.UpdateView(shown); };
        this->template Follow<ShopOfferFirstPurchaseCurrencyRewardPresenter, TCurrency>(reward->Amount(),
                                                                                        update);
        this->template Follow<ShopOfferFirstPurchaseCurrencyRewardPresenter, bool>(
            reward->IsFirstPurhaseBonusActive(), update);
    }

protected:
    virtual void UpdateView(const sys::Ref<Reward>& reward) { (void)reward; }
    // The texts keep what they show.
    void OnDestroy() override { this->ReleaseReward(); }
};

class ShopOfferFirstPurchaseIntCurrencyRewardPresenter final
    : public ShopOfferFirstPurchaseCurrencyRewardPresenter<std::int32_t> {
public:
    ShopOfferFirstPurchaseIntCurrencyRewardPresenter() = default;
    ShopOfferFirstPurchaseIntCurrencyRewardPresenter(
        const ShopOfferFirstPurchaseIntCurrencyRewardPresenter&) = default;
    ENGINE_CLONEABLE(ShopOfferFirstPurchaseIntCurrencyRewardPresenter)

protected:
    void OnRewardGranted(const std::int32_t& amount) override { Burst(amount); }
    // While the bonus is active the reward's amount includes it; the standard text shows the rest.
    void UpdateView(const sys::Ref<FirstPurchaseCurrencyPurchaseReward<std::int32_t>>& reward) override;
};

} // namespace Kavo::Shop::Presentation
