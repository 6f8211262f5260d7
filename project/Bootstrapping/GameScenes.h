// The builders of the game's scenes: the terms pop-up, the main page with the battlefield and its
// HUD, the shop page, the pop-ups and their background, and the overlays. Each scene is a portrait
// layout made with the scene kit; the objects that presenters go on are named for them.
#pragma once

#include "engine/Fwd.h"

namespace Kavo::Ringfort::Bootstrapping {

// The controller asset the terms pop-up reaches, under the assets folder.
inline constexpr const char* AcceptTermsControllerAssetPath = "Services/AcceptTermsOfServiceController";
// The service assets the sign-in page and the rate-the-app pop-up reach; nothing binds them here.
inline constexpr const char* SignInServiceAssetPath = "Services/SignInService";
inline constexpr const char* RateAppControllerAssetPath = "Services/RateAppPopUpController";
inline constexpr const char* TermsOfServiceUrl = "https://hollowpine.example/ringfort/terms";
inline constexpr const char* PrivacyPolicyUrl = "https://hollowpine.example/ringfort/privacy";

void RegisterGameScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets);

} // namespace Kavo::Ringfort::Bootstrapping
