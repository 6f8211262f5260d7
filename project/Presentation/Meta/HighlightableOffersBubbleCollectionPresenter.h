// The bubbles of the highlighted offers: the no-ads bubble, shown while the highlight controller
// lists the no-ads offer and placed first among its siblings.
#pragma once

#include "Domain/Shop/IHighlightableOffer.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"

namespace Kavo::Ringfort::Presentation {

class HighlightableOffersBubbleCollectionPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Template::Shop::IOfferHighlightController> {
public:
    static constexpr const char* UnsupportedOfferWarning = "Unsupported offer type. {0}";

    sys::Ref<engine::GameObject> noAdsGameObject;

protected:
    void OnModelChanged(const sys::Ref<Template::Shop::IOfferHighlightController>& model) override;

private:
    void Refresh(const Template::Shop::IOfferHighlightController& model);
};

} // namespace Kavo::Ringfort::Presentation
