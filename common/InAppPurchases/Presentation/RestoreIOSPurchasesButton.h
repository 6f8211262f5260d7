// The restore-purchases button of the other mobile platform. Here the store delivers owned
// products at every start, so the button hides its own object whenever it is enabled.
#pragma once

#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"

namespace Kavo::InAppPurchases::Presentation {

struct RestoreIOSPurchasesButtonSettings {
    sys::Ref<InAppPurchaseManagerReactiveAsset> inAppPurchaseManager;
    sys::Ref<engine::Button> button;
};

class RestoreIOSPurchasesButton : public engine::Behaviour {
public:
    ENGINE_CLONEABLE(RestoreIOSPurchasesButton)

    RestoreIOSPurchasesButtonSettings settings;

    // The editor's reset hook: takes the button of its own object.
    void Reset();

protected:
    void OnEnable() override;
};

} // namespace Kavo::InAppPurchases::Presentation
