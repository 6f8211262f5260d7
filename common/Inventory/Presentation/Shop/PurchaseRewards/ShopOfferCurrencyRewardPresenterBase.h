// What the currency reward presenters share: the reward shown and the subscriptions to it, the
// grant handler attached to that reward alone, and the burst of flying icons from the presenter.
#pragma once

#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferRewardPresenter.h"
#include "Inventory/Presentation/Shop/detail/RewardIcons.h"
#include "engine/Transform.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <memory>

namespace Kavo::Shop::Presentation {

template <class TReward, class TCurrency>
class ShopOfferCurrencyRewardPresenterBase : public ShopOfferRewardPresenter<TReward> {
public:
    ShopOfferCurrencyRewardPresenterBase() = default;
    // Copies the designer's fields; the reward is set up anew.
    ShopOfferCurrencyRewardPresenterBase(const ShopOfferCurrencyRewardPresenterBase& other)
        : sys::Object(other), ShopOfferRewardPresenter<TReward>(other),
          flyingIconsController(other.flyingIconsController
                                    ? sys::MakeRef<detail::FlyingIconsReference>(*other.flyingIconsController)
                                    : nullptr),
          maxParticleCountPerBurst(other.maxParticleCountPerBurst) {}
    ~ShopOfferCurrencyRewardPresenterBase() override { ReleaseReward(); }

    // Optional: without it a grant shows no icons.
    sys::Ref<detail::FlyingIconsReference> flyingIconsController;
    std::int32_t maxParticleCountPerBurst = 20;

    const sys::Ref<TReward>& CurrentReward() const { return reward_; }

protected:
    virtual void OnRewardGranted(const TCurrency& amount) { (void)amount; }

    // Lets the previous reward go (its subscriptions and its grant handler), then holds `reward`
    // and attaches the grant handler to it.
    void HoldReward(const sys::Ref<TReward>& reward) {
        ReleaseReward();
        reward_ = reward;
        if (!reward_) {
            return;
        }
        std::weak_ptr<engine::Component> weak = this->weak_from_this();
        grantSubscription_ = reward_->OnRewardGranted()->Subscribe([weak](const TCurrency& amount) {
            auto self = std::static_pointer_cast<ShopOfferCurrencyRewardPresenterBase>(weak.lock());
            if (self && self->IsAlive()) {
                self->OnRewardGranted(amount);
            }
        });
    }
    void ReleaseReward() {
        rewardSubscriptions_.Clear();
        if (grantSubscription_) {
            grantSubscription_->Dispose();
            grantSubscription_ = nullptr;
        }
    }
    // Calls `show` on the live presenter with the held reward, now and whenever `values` changes.
    template <class TPresenter, class TValue, class F>
    void Follow(const sys::Ref<rx::IObservable<TValue>>& values, F show) {
        std::weak_ptr<engine::Component> weak = this->weak_from_this();
        std::weak_ptr<TReward> weakReward = reward_;
        rewardSubscriptions_.Add(values->Subscribe([weak, weakReward, show](const TValue& value) {
            auto self = std::static_pointer_cast<TPresenter>(weak.lock());
            auto reward = weakReward.lock();
            if (self && self->IsAlive() && reward) {
                show(*self, reward, value);
            }
        }));
    }
    void Burst(std::int32_t units) {
        detail::BurstRewardIcons(flyingIconsController, this->GetTransform()->Position(), units,
                                 maxParticleCountPerBurst);
    }

private:
    sys::Ref<TReward> reward_;
    rx::CompositeDisposable rewardSubscriptions_;
    sys::Ref<rx::IDisposable> grantSubscription_;
};

} // namespace Kavo::Shop::Presentation
