// Decides which special offers are advertised: up to three bubbles, by priority among the offers
// available now, and up to two pop-ups shown one after another for the offers that asked in the
// same frame. A pop-up that fails is logged, ends its batch, and leaves later requests free.
#pragma once

#include "Domain/Shop/IHighlightableOffer.h"
#include "Initalizables/IEarlyInitializable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "tasks/CancellationTokenSource.h"

#include <memory>
#include <vector>

namespace Kavo::Template::Shop {

class OfferHighlightController final : public IOfferHighlightController,
                                       public Initializables::IEarlyInitializable,
                                       public rx::IDisposable,
                                       public std::enable_shared_from_this<OfferHighlightController> {
public:
    static constexpr std::size_t BubbleAmount = 3;
    static constexpr std::size_t PopUpAmount = 2;

    // The order of the offers breaks ties of priority.
    explicit OfferHighlightController(std::vector<sys::Ref<IHighlightableOffer>> offers);
    ~OfferHighlightController() override;

    void EarlyInitialize() override;
    // Ends the subscriptions and the batch being waited for or shown.
    void Dispose() override;

    // Read anew on every call, so it always follows the current availability.
    std::vector<sys::Ref<IHighlightableOffer>> HighlightedOfferBubbles() const override;
    sys::Ref<rx::IObservable<rx::Unit>> OnHighlightedOfferBubblesChanged() const override {
        return bubblesChanged_;
    }
    void SetIsPaused(bool isPaused) override { isEnabled_->SetValue(!isPaused); }

    bool IsShowingPopUps() const { return isShowingPopUps_; }

private:
    void OnPopUpRequested(const sys::Ref<IHighlightableOffer>& offer);
    static tasks::Task<> ShowBatchNextFrame(std::shared_ptr<OfferHighlightController> self,
                                            tasks::CancellationToken token);
    static std::vector<sys::Ref<IHighlightableOffer>>
    ByPriority(std::vector<sys::Ref<IHighlightableOffer>> offers);

    std::vector<sys::Ref<IHighlightableOffer>> offers_;
    sys::Ref<rx::ReactiveProperty<bool>> isEnabled_ = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::Subject<rx::Unit>> bubblesChanged_ = sys::MakeRef<rx::Subject<rx::Unit>>();
    std::vector<sys::Ref<IHighlightableOffer>> offerPopUpsRequestedThisFrame_;
    bool isShowingPopUps_ = false;
    rx::CompositeDisposable disposables_;
    tasks::CancellationTokenSource lifetime_;
};

} // namespace Kavo::Template::Shop
