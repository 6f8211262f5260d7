// The base of the presenters of one reward of an offer. An offer view hands each of its rewards
// to the first presenter that shows that kind of reward.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseRewards/IReadOnlyPurchaseReward.h"
#include "engine/Behaviour.h"

#include <memory>

namespace Kavo::Shop::Presentation {

class ShopOfferRewardPresenterBase : public engine::Behaviour {
public:
    // Sets the presenter up with `reward` when it is of the kind it shows; false otherwise.
    virtual bool TrySetUp(const sys::Ref<IReadOnlyPurchaseReward>& reward) = 0;
};

template <class TReward> class ShopOfferRewardPresenter : public ShopOfferRewardPresenterBase {
public:
    virtual void SetUp(const sys::Ref<TReward>& reward) = 0;

    bool TrySetUp(const sys::Ref<IReadOnlyPurchaseReward>& reward) final {
        auto typed = std::dynamic_pointer_cast<TReward>(reward);
        if (!typed) {
            return false;
        }
        SetUp(typed);
        return true;
    }
};

} // namespace Kavo::Shop::Presentation
