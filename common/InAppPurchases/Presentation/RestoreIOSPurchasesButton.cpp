/*
 * Enabling the component deactivates its whole game object, not just the button; Reset fills
 * settings.button and nothing else.
 */
#include "InAppPurchases/Presentation/RestoreIOSPurchasesButton.h"

#include "engine/GameObject.h"

namespace Kavo::InAppPurchases::Presentation {

void RestoreIOSPurchasesButton::Reset() {
    settings.button = GetComponent<engine::Button>();
}

void RestoreIOSPurchasesButton::OnEnable() {
    GetGameObject()->SetActive(false);
}

} // namespace Kavo::InAppPurchases::Presentation
