/*
 * Turns two signals of each offer into bubble notifications and batches of pop-ups.
 * EarlyInitialize subscribes to both: a change of availability is passed on as a bubble change,
 * while a pop-up request goes to OnPopUpRequested, which collects it and lets the first of a batch
 * start ShowBatchNextFrame. One update later that coroutine keeps the requests whose offers are
 * among the highlighted bubbles and shows them in order of priority. The controller must be owned
 * by a shared_ptr before a request arrives, because the coroutine keeps it alive through
 * shared_from_this.
 */
#include "Domain/Shop/OfferHighlightController.h"

#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <algorithm>

namespace Kavo::Template::Shop {

OfferHighlightController::OfferHighlightController(std::vector<sys::Ref<IHighlightableOffer>> offers)
    : offers_(std::move(offers)) {
    // The loops below call into each offer without a null check, so nulls must go here.
    std::erase(offers_, nullptr);
}

OfferHighlightController::~OfferHighlightController() {
    disposables_.Clear();
    lifetime_.Cancel();
}

void OfferHighlightController::EarlyInitialize() {
    for (const auto& offer : offers_) {
        disposables_.Add(offer->IsOfferBubbleHighlightAvailable()->Subscribe(
            [this](const bool&) { bubblesChanged_->OnNext(rx::Unit{}); }));
    }
    for (const auto& offer : offers_) {
        disposables_.Add(offer->OnOfferPopUpTriggerRequested()->Subscribe(
            [this, weak = std::weak_ptr(offer)](const rx::Unit&) {
                // A request that arrives while a batch is being shown is dropped, not kept for
                // later.
                if (!isShowingPopUps_) {
                    if (auto requested = weak.lock()) {
                        OnPopUpRequested(requested);
                    }
                }
            }));
    }
}

void OfferHighlightController::Dispose() {
    disposables_.Clear();
    lifetime_.Cancel();
    offerPopUpsRequestedThisFrame_.clear();
}

std::vector<sys::Ref<IHighlightableOffer>>
OfferHighlightController::ByPriority(std::vector<sys::Ref<IHighlightableOffer>> offers) {
    // Highest priority first, with ties left in their incoming order: A, B, C with priorities 1,
    // 5, 1 become B, A, C.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        return a->HighlightPriority() > b->HighlightPriority();
    });
    return offers;
}

std::vector<sys::Ref<IHighlightableOffer>> OfferHighlightController::HighlightedOfferBubbles() const {
    std::vector<sys::Ref<IHighlightableOffer>> available;
    for (const auto& offer : offers_) {
        if (offer->IsOfferBubbleHighlightAvailable()->Value()) {
            available.push_back(offer);
        }
    }
    available = ByPriority(std::move(available));
    if (available.size() > BubbleAmount) {
        available.resize(BubbleAmount);
    }
    return available;
}

void OfferHighlightController::OnPopUpRequested(const sys::Ref<IHighlightableOffer>& offer) {
    if (std::find(offerPopUpsRequestedThisFrame_.begin(), offerPopUpsRequestedThisFrame_.end(), offer) !=
        offerPopUpsRequestedThisFrame_.end()) {
        return;
    }
    offerPopUpsRequestedThisFrame_.push_back(offer);
    // The size is 1 just for the first request since the list was cleared, so one coroutine serves
    // the whole batch.
    if (offerPopUpsRequestedThisFrame_.size() == 1) {
        ShowBatchNextFrame(shared_from_this(), lifetime_.Token()).Forget();
    }
}

tasks::Task<> OfferHighlightController::ShowBatchNextFrame(std::shared_ptr<OfferHighlightController> self,
                                                           tasks::CancellationToken token) {
    try {
        // Requests made until the next update join this batch.
        co_await tasks::NextFrame(tasks::PlayerLoopTiming::Update, token);
    } catch (const sys::OperationCanceledException&) {
        co_return;
    }
    // Read after the wait, so an offer that has become unavailable or fallen out of the top
    // bubbles meanwhile is not shown.
    auto bubbles = self->HighlightedOfferBubbles();
    std::vector<sys::Ref<IHighlightableOffer>> batch;
    for (const auto& offer : self->offerPopUpsRequestedThisFrame_) {
        if (std::find(bubbles.begin(), bubbles.end(), offer) != bubbles.end()) {
            batch.push_back(offer);
        }
    }
    // Must be emptied, or the size could not return to 1 and no later batch would start.
    self->offerPopUpsRequestedThisFrame_.clear();
    batch = ByPriority(std::move(batch));
    if (batch.size() > PopUpAmount) {
        batch.resize(PopUpAmount);
    }
    self->isShowingPopUps_ = true;
    for (const auto& offer : batch) {
        // Tested before each pop-up: a pause or disposal drops the rest of the batch, but this
        // test does not close one already open.
        if (!self->isEnabled_->Value() || token.IsCancellationRequested()) {
            break;
        }
        try {
            co_await offer->ShowPopUp();
        } catch (const std::exception& e) {
            // The batch ends here, but the controller stays free for the pop-ups asked for later.
            sys::Log::Exception(e);
            break;
        }
    }
    self->isShowingPopUps_ = false;
}

} // namespace Kavo::Template::Shop
