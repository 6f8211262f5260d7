// A button that buys its product: interactable exactly while the product is available, with the
// product's price in its optional price view (written again whenever the availability changes,
// so a button shown before the store started shows the price once it has).
#pragma once

#include "InAppPurchases/InAppPurchase.h"
#include "UI/Text/TextView.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

namespace Kavo::InAppPurchases::Presentation {

struct BuyIAPButtonSettings {
    sys::Ref<engine::Button> button;
    sys::Ref<InAppPurchase> iap;
    sys::Ref<UI::TextView> priceView;
    bool operator==(const BuyIAPButtonSettings&) const = default;
};

class BuyIAPButton : public engine::Behaviour {
public:
    BuyIAPButton() = default;
    BuyIAPButton(const BuyIAPButton& other)
        : sys::Object(other), engine::Behaviour(other), settings(other.settings) {}
    ENGINE_CLONEABLE(BuyIAPButton)
    const BuyIAPButtonSettings& Settings() const { return settings; }
    void SetSettings(const BuyIAPButtonSettings& value) { settings = value; }
    ~BuyIAPButton() override { subscriptions_.Clear(); }

    BuyIAPButtonSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rx::CompositeDisposable subscriptions_;
    engine::UIEvent::Token clickToken_{};
    bool listening_ = false;
};

} // namespace Kavo::InAppPurchases::Presentation
