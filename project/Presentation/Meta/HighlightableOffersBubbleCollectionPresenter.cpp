/*
 * Keeps one bubble object in step with the highlight controller's list of offers. OnModelChanged
 * runs Refresh once for the current list and again after each change event; Refresh rebuilds the
 * state from nothing instead of tracking differences.
 */
#include "Presentation/Meta/HighlightableOffersBubbleCollectionPresenter.h"

#include "Domain/Shop/NoAdsOfferController.h"
#include "engine/Transform.h"
#include "system/Cast.h"
#include "system/Format.h"
#include "system/Log.h"
#include "system/Type.h"

namespace Kavo::Ringfort::Presentation {

void HighlightableOffersBubbleCollectionPresenter::OnModelChanged(
    const sys::Ref<Template::Shop::IOfferHighlightController>& model) {
    Refresh(*model);
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<Template::Shop::IOfferHighlightController> weakModel = model;
    ModelSubscriptions().Add(
        model->OnHighlightedOfferBubblesChanged()->Subscribe([weak, weakModel](const rx::Unit&) {
            auto self = std::static_pointer_cast<HighlightableOffersBubbleCollectionPresenter>(weak.lock());
            auto controller = weakModel.lock();
            if (self && self->IsAlive() && controller) {
                self->Refresh(*controller);
            }
        }));
}

void HighlightableOffersBubbleCollectionPresenter::Refresh(
    const Template::Shop::IOfferHighlightController& model) {
    if (!noAdsGameObject) {
        return;
    }
    // Hidden first, so that an offer gone from the list leaves no bubble behind.
    noAdsGameObject->SetActive(false);
    const auto offers = model.HighlightedOfferBubbles();
    // Walked from the back because each match moves its bubble to the front: the earliest offer in
    // the list is handled last and so ends up first.
    for (auto it = offers.rbegin(); it != offers.rend(); ++it) {
        // A null entry fails the cast as well, which is why the warning has a text for it.
        if (!sys::As<Template::Shop::NoAdsOfferController>(*it)) {
            // A bubble this game has no view for is left out; the others still show.
            sys::Log::Warning(sys::Format(UnsupportedOfferWarning,
                                          *it ? sys::TypeOfInstance(**it).Name() : std::string("null")));
            continue;
        }
        noAdsGameObject->SetActive(true);
        noAdsGameObject->GetTransform()->SetAsFirstSibling();
    }
}

} // namespace Kavo::Ringfort::Presentation
