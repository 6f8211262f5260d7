/*
 * Shows either a track's price or its active text, and starts the purchase on a click. Text
 * updates come from one merged stream of changes in the unlocked tracks and in the store's
 * availability, and each update reads the current state afresh. A click runs Unlock as a detached
 * task; the text does not wait for its result but follows the controller's unlocked tracks.
 */
#include "BattlePass/Presentation/BattlePassUnlockTrackButton.h"

#include "rx/Operators.h"
#include "system/Weakly.h"

namespace Kavo::Template::BattlePass::Presentation {

namespace {

using Kavo::BattlePass::IBattlePassController;

// Gives null for an index outside the configured tracks, for a track without a purchase asset and
// for an asset with no value; callers then leave the price out. The negative test must come before
// the cast, which would turn -1 into a huge unsigned number.
sys::Ref<InAppPurchases::ConsumableInAppPurchase> PurchaseOf(const IBattlePassController& model,
                                                             std::int32_t trackIndex) {
    const auto& tracks = model.Config()->Tracks;
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks.size()) {
        return nullptr;
    }
    const auto& asset = tracks[static_cast<std::size_t>(trackIndex)]->Purchase;
    return asset ? asset->Value() : nullptr;
}

} // namespace

void BattlePassUnlockTrackButton::OnModelChanged(const sys::Ref<IBattlePassController>& model) {
    std::weak_ptr<IBattlePassController> weakModel = model;
    auto update = sys::Weakly(*this, [weakModel](BattlePassUnlockTrackButton& self, const rx::Unit&) {
        if (auto held = weakModel.lock()) {
            self.UpdateText(*held);
        }
    });
    std::vector<sys::Ref<rx::IObservable<rx::Unit>>> changes{
        rx::AsUnitObservable(model->UnlockedTracks()->ObserveCountChanged(true))};
    // The store's prices are known only once it is available.
    if (auto purchase = PurchaseOf(*model, trackIndex)) {
        changes.push_back(rx::AsUnitObservable(purchase->IsAvailable()));
    }
    ModelSubscriptions().Add(rx::Merge(changes)->Subscribe(update));
    if (button) {
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe(
            sys::Weakly(*this, [weakModel](BattlePassUnlockTrackButton& self, const rx::Unit&) {
                auto held = weakModel.lock();
                // Checked at the time of the click, so pressing the button of a track that is
                // already unlocked does not start another purchase.
                if (held && !held->UnlockedTracks()->Contains(self.trackIndex)) {
                    Unlock(self.weak_from_this(), held, self.trackIndex).Forget();
                }
            })));
    }
}

// Being unlocked takes precedence over the price. If the track is locked and has no purchase,
// neither branch runs and the text keeps what it had.
void BattlePassUnlockTrackButton::UpdateText(IBattlePassController& model) {
    if (!textView) {
        return;
    }
    if (model.UnlockedTracks()->Contains(trackIndex)) {
        textView->Set(activeText);
    } else if (auto purchase = PurchaseOf(model, trackIndex)) {
        textView->Set(purchase->GetLocalizedPrice());
    }
}

// The controller is held strongly across the wait, so it stays alive until the attempt ends. The
// button is held weakly: if its screen closes first, the unlock still completes and just the
// celebration is dropped.
tasks::Task<> BattlePassUnlockTrackButton::Unlock(std::weak_ptr<engine::Component> weak,
                                                  sys::Ref<IBattlePassController> model,
                                                  std::int32_t trackIndex) {
    const bool unlocked = co_await model->TryUnlockTrack(trackIndex);
    auto self = std::static_pointer_cast<BattlePassUnlockTrackButton>(weak.lock());
    // A failed or declined unlock ends here without an effect. IsAlive is asked as well, because a
    // component can be destroyed while something still holds a reference to it.
    if (!unlocked || !self || !self->IsAlive()) {
        co_return;
    }
    if (auto effect = self->celebrateEffect ? self->celebrateEffect->Value() : nullptr) {
        effect->Play().Forget();
    }
}

} // namespace Kavo::Template::BattlePass::Presentation
