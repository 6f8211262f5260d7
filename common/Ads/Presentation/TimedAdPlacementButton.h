// The button of one kind of timed placement: shown exactly while the manager offers a placement of
// that kind, a click starts its advert, and the kind's own view is filled for the placement offered.
// The button must sit on an object of its own below the presenter's: hiding it must not switch the
// presenter off, or the next offer would never show it again.
#pragma once

#include "Ads/Placements/TimedAdPlacementManager.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

#include <memory>

namespace Kavo::Ads::Presentation {

template <class T>
class TimedAdPlacementButton
    : public ReactiveAssets::ReactiveAssetReferenceComponent<ITimedAdPlacementManager> {
public:
    sys::Ref<engine::Button> button;

    // What the current placement's view subscribed to; cleared at every change of the offer.
    rx::CompositeDisposable& TimedAdSubscriptions() { return *timedAdSubscriptions_; }

protected:
    // Fills the kind's own view for the offered placement; what it subscribes to goes into
    // `subscriptions`.
    virtual void UpdateView(const sys::Ref<T>& ad, rx::CompositeDisposable& subscriptions) = 0;

    void OnModelChanged(const sys::Ref<ITimedAdPlacementManager>& model) override {
        std::weak_ptr<engine::Component> weak = this->weak_from_this();
        this->ModelSubscriptions().Add(
            model->ActiveTimedAd()->Subscribe([weak](const sys::Ref<ITimedAdPlacement>& ad) {
                if (auto self = weak.lock()) {
                    static_cast<TimedAdPlacementButton&>(*self).OnActiveTimedAdChanged(ad);
                }
            }));
    }

    void OnModelChangedToNull() override { timedAdSubscriptions_->Clear(); }

    void OnDestroy() override {
        timedAdSubscriptions_->Clear();
        ReactiveAssets::ReactiveAssetReferenceComponent<ITimedAdPlacementManager>::OnDestroy();
    }

private:
    void OnActiveTimedAdChanged(const sys::Ref<ITimedAdPlacement>& offered) {
        timedAdSubscriptions_->Clear();
        // A placement of another kind is not this button's to show.
        auto ad = std::dynamic_pointer_cast<T>(offered);
        if (button) {
            button->GetGameObject()->SetActive(ad != nullptr);
        }
        if (!ad) {
            return;
        }
        if (button) {
            std::weak_ptr<T> weakAd = ad;
            timedAdSubscriptions_->Add(button->OnClickAsObservable()->Subscribe([weakAd](const rx::Unit&) {
                if (auto target = weakAd.lock()) {
                    target->Watch().Forget();
                }
            }));
        }
        UpdateView(ad, *timedAdSubscriptions_);
    }

    sys::Ref<rx::CompositeDisposable> timedAdSubscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
};

} // namespace Kavo::Ads::Presentation
