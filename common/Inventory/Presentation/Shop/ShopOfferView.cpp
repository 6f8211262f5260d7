/*
 * Spreads one offer over the presenters placed in the view. On each model change, rewards, options
 * and the requirements of all options go through the same matching routine, one list after
 * another. The routine knows nothing of kinds: a callback tries to set a presenter up and answers
 * whether it took the item. Set-up and visibility are thus settled together.
 */
#include "Inventory/Presentation/Shop/ShopOfferView.h"

#include "Inventory/Presentation/Shop/ShopOfferAdPurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferCurrencyPurchaseOptionPresenter.h"
#include "Inventory/Presentation/Shop/ShopOfferInAppPurchasePurchaseOptionPresenter.h"
#include "engine/GameObject.h"

#include <functional>

namespace Kavo::Shop::Presentation {

namespace {

// Both casts must succeed before SetUp is called, so a refusal leaves the presenter's former offer
// and option in place.
template <class TOption>
bool TrySetUpOption(const sys::Ref<engine::Component>& presenter, const sys::Ref<ShopOfferController>& offer,
                    const sys::Ref<IReadOnlyPurchaseOption>& option) {
    auto typedPresenter = std::dynamic_pointer_cast<ShopOfferPurchaseOptionPresenter<TOption>>(presenter);
    auto typedOption = std::dynamic_pointer_cast<TOption>(option);
    if (!typedPresenter || !typedOption) {
        return false;
    }
    typedPresenter->SetUp(offer, typedOption);
    return true;
}

// Stops at the first kind that fits both presenter and option. A new option kind needs its own
// line here, or its presenters are never set up.
bool TrySetUpAnyOption(const sys::Ref<engine::Component>& presenter,
                       const sys::Ref<ShopOfferController>& offer,
                       const sys::Ref<IReadOnlyPurchaseOption>& option) {
    return TrySetUpOption<CurrencyPurchaseOption<std::int32_t>>(presenter, offer, option) ||
           TrySetUpOption<CurrencyPurchaseOption<float>>(presenter, offer, option) ||
           TrySetUpOption<InAppPurchasePurchaseOption>(presenter, offer, option) ||
           TrySetUpOption<AdPurchaseOption>(presenter, offer, option) ||
           TrySetUpOption<FreePurchaseOption>(presenter, offer, option);
}

// Gives each item to the first presenter still free that takes it; shows the presenters that took
// one and hides the others.
template <class TPresenter, class TItem>
void Distribute(const std::vector<sys::Ref<TPresenter>>& presenters, const std::vector<TItem>& items,
                const engine::GameObject* owner,
                const std::function<bool(TPresenter&, const TItem&)>& setUp) {
    // Marks presenters by position, so that each takes at most one item per call. With presenters
    // for advert then int currency, and items int then advert, the int item is refused by the
    // first and taken by the second; the advert item then takes the first.
    std::vector<bool> used(presenters.size(), false);
    for (const auto& item : items) {
        for (std::size_t i = 0; i < presenters.size(); ++i) {
            if (used[i] || !presenters[i]) {
                continue;
            }
            auto object = presenters[i]->GetGameObject();
            // A presenter may sit on the view's own object, whose active state is left alone:
            // hiding it there would hide the whole view.
            if (object && object.get() != owner) {
                // Activated before set-up, so that set-up runs on a switched-on object; if the
                // presenter refuses the item, the last loop hides it again.
                object->SetActive(true);
            }
            if (setUp(*presenters[i], item)) {
                used[i] = true;
                // Without this, one item would fill every presenter that accepts its kind. An item
                // that nobody takes is passed over without a message.
                break;
            }
        }
    }
    // Runs after all items are placed, since a presenter refused by one item may still be taken by
    // a later one. With no items, it hides them all.
    for (std::size_t i = 0; i < presenters.size(); ++i) {
        auto object = presenters[i] ? presenters[i]->GetGameObject() : nullptr;
        if (object && object.get() != owner) {
            object->SetActive(used[i]);
        }
    }
}

} // namespace

void ShopOfferView::OnModelChanged(const sys::Ref<ShopOfferController>& offer) {
    if (titleText) {
        titleText->Set(offer->DisplayTitle());
    }
    const engine::GameObject* owner = GetGameObject().get();
    Distribute<ShopOfferRewardPresenterBase, sys::Ref<IReadOnlyPurchaseReward>>(
        rewardPresenters, offer->PurchaseRewards(), owner,
        [](ShopOfferRewardPresenterBase& presenter, const sys::Ref<IReadOnlyPurchaseReward>& reward) {
            return presenter.TrySetUp(reward);
        });
    // Requirements of all options share one list of presenters, in option order: two from the
    // first option and one from the second make three items.
    std::vector<sys::Ref<IReadOnlyPurchaseOptionRequirement>> requirements;
    for (const auto& option : offer->PurchaseOptions()) {
        for (const auto& requirement : option->Requirements()) {
            requirements.push_back(requirement);
        }
    }
    Distribute<engine::Component, sys::Ref<IReadOnlyPurchaseOption>>(
        purchaseOptionPresenters, offer->PurchaseOptions(), owner,
        [&offer](engine::Component& presenter, const sys::Ref<IReadOnlyPurchaseOption>& option) {
            // The casts need a shared pointer, while the routine passes a plain reference.
            return TrySetUpAnyOption(presenter.shared_from_this(), offer, option);
        });
    Distribute<PurchaseOptionRequirementsPresenterBase, sys::Ref<IReadOnlyPurchaseOptionRequirement>>(
        requirementPresenters, requirements, owner,
        [](PurchaseOptionRequirementsPresenterBase& presenter,
           const sys::Ref<IReadOnlyPurchaseOptionRequirement>& requirement) {
            return presenter.TrySetUp(requirement);
        });
}

} // namespace Kavo::Shop::Presentation
