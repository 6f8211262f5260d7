/*
 * Writes the amounts into two text views, either of which may be missing; SetUp has it run again
 * when the amount or the bonus flag changes.
 */
#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferFirstPurchaseCurrencyRewardPresenter.h"

namespace Kavo::Shop::Presentation {

void ShopOfferFirstPurchaseIntCurrencyRewardPresenter::UpdateView(
    const sys::Ref<FirstPurchaseCurrencyPurchaseReward<std::int32_t>>& reward) {
    const bool isBonusActive = reward->IsFirstPurhaseBonusActive()->Value();
    const std::int32_t amount = reward->Amount()->Value();
    if (firstPurchaseBonusTextView) {
        firstPurchaseBonusTextView->GetGameObject()->SetActive(isBonusActive);
        if (isBonusActive) {
            firstPurchaseBonusTextView->Set(std::to_string(reward->FirstPurchaseBonusAmount()));
        }
    }
    // An amount of 150 with an active bonus of 50 shows 100 here; once the bonus is inactive, the
    // whole amount is shown.
    if (standardRewardTextView) {
        standardRewardTextView->Set(
            std::to_string(isBonusActive ? amount - reward->FirstPurchaseBonusAmount() : amount));
    }
}

} // namespace Kavo::Shop::Presentation
