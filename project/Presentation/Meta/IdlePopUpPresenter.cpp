/*
 * Fills the idle pop-up from the income controller and carries out its two ways to collect.
 * OnModelChanged shows reward, times and slider once, then subscribes the buttons. A close button
 * bursts icons and claims in the same click, while the advert button starts WatchAd, which waits
 * for the advert and bursts only if it was watched. Both size their burst with IconCount, and
 * isWatchingAd_ keeps a second advert from starting during the first.
 */
#include "Presentation/Meta/IdlePopUpPresenter.h"

#include "Domain/Constants/ItemIds.h"
#include "Extensions/TimeSpanExtensions.h"
#include "SceneManagement/SceneManagementExtensions.h"
#include "system/Log.h"

#include <cmath>
#include <limits>

namespace Kavo::Ringfort::Presentation {

using BigNumbers::BigNumber;

// Fractions are cut off: a reward of 12.9 gives 12 icons, and 0.4 gives none.
std::int32_t IdlePopUpPresenter::IconCount(const BigNumber& reward) {
    constexpr auto Largest = std::numeric_limits<std::int32_t>::max();
    // Compared before the conversion: a reward past the integers must not wrap to a negative count.
    if (!(reward > BigNumber(0.0f))) {
        return 0;
    }
    if (reward >= BigNumber(static_cast<float>(Largest))) {
        return Largest;
    }
    const double value = std::floor(static_cast<double>(reward.ToFloat()));
    // Checked again on the converted value, since a float near the limit can round up to
    // 2147483648, one more than the integer holds.
    return value >= static_cast<double>(Largest) ? Largest : static_cast<std::int32_t>(value);
}

void IdlePopUpPresenter::OnModelChanged(const sys::Ref<IdleIncome::IIdleIncomeController>& model) {
    // Clears what an earlier model presented before the new reward is added.
    rewardPresenter.Clear();
    rewardPresenter.Present<BigNumber>(Constants::ItemIds::SoftCurrency, model->LastIdleReward());
    const auto current = model->CurrentIdleTime();
    const auto max = model->MaxIdleTime();
    if (timerText) {
        timerText->Set(Extensions::TimeSpanExtensions::Format(current), 0);
        timerText->Set(Extensions::TimeSpanExtensions::Format(max), 1);
    }
    if (idleTimeSlider) {
        // The share of the maximum: 1800 seconds of 7200 puts the slider at 0.25.
        idleTimeSlider->SetValue(static_cast<float>(current.TotalSeconds()) /
                                 static_cast<float>(max.TotalSeconds()));
    }
    std::weak_ptr<IdleIncome::IIdleIncomeController> weakModel = model;
    std::weak_ptr<engine::Component> weak = weak_from_this();
    for (const auto& button : closeButtons) {
        if (!button) {
            continue;
        }
        ModelSubscriptions().Add(
            SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                button->OnClickAsObservable(), *this, [weak, weakModel](const rx::Unit&) {
                    auto self = std::static_pointer_cast<IdlePopUpPresenter>(weak.lock());
                    auto controller = weakModel.lock();
                    if (!self || !self->IsAlive() || !controller) {
                        return;
                    }
                    // The reward is read before the claim, so the icon count does not depend on
                    // what claiming does to it.
                    self->Burst(IconCount(controller->LastIdleReward()), ClaimMaxParticles);
                    controller->ClaimIdleReward();
                }));
    }
    if (watchAdButton) {
        ModelSubscriptions().Add(
            SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                watchAdButton->OnClickAsObservable(), *this, [weak, weakModel](const rx::Unit&) {
                    auto self = std::static_pointer_cast<IdlePopUpPresenter>(weak.lock());
                    auto controller = weakModel.lock();
                    if (!self || !self->IsAlive() || !controller || self->isWatchingAd_) {
                        return;
                    }
                    WatchAd(weak, controller).Forget();
                }));
    }
}

tasks::Task<> IdlePopUpPresenter::WatchAd(std::weak_ptr<engine::Component> weak,
                                          sys::Ref<IdleIncome::IIdleIncomeController> model) {
    // The caller must keep the presenter alive up to this point; the click handler does so with
    // its `self`.
    static_cast<IdlePopUpPresenter&>(*weak.lock()).isWatchingAd_ = true;
    // Copied before the wait, so the burst uses the reward as it was at the click.
    const BigNumber reward = model->LastIdleReward();
    bool watched = false;
    try {
        watched = co_await model->WatchDoubleIncomeAd();
    } catch (const std::exception& e) {
        sys::Log::Exception(e);
    }
    // The pop-up may have been unloaded while the advert played.
    auto self = std::static_pointer_cast<IdlePopUpPresenter>(weak.lock());
    if (!self || !self->IsAlive()) {
        co_return;
    }
    self->isWatchingAd_ = false;
    if (watched) {
        // Doubled before the conversion: a reward of 12.5 gives 25 icons, not 24.
        self->Burst(IconCount(reward * BigNumber(2.0f)), DoubleMaxParticles);
    }
}

void IdlePopUpPresenter::Burst(std::int32_t count, std::int32_t maxParticles) const {
    auto controller = flyingIconsController ? flyingIconsController->Value() : nullptr;
    if (!controller || !flyingIconsSource) {
        return;
    }
    controller->Burst(flyingIconsSource->Position(), count, maxParticles);
}

} // namespace Kavo::Ringfort::Presentation
