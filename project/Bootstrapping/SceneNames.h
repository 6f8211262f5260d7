// The names of the game's scenes: the key of each scene and its loader in the container, and the
// name its builder is registered under.
#pragma once

namespace Kavo::Ringfort::Bootstrapping::Scenes {

inline constexpr const char* EmptyPage = "s_EmptyPage";
inline constexpr const char* ShopPage = "s_ShopPage";
inline constexpr const char* IdlePopUp = "s_IdlePopUp";
inline constexpr const char* SettingsPopUp = "s_SettingsPopUp";
inline constexpr const char* RewardsPopUp = "s_RewardsPopUp";
inline constexpr const char* NoAdsOfferPopUp = "s_NoAdsOfferPopUp";
inline constexpr const char* SkillChoicePopUp = "s_SkillChoicePopUp";
inline constexpr const char* GameWonPopUp = "s_GameWonPopup";
inline constexpr const char* GameLostPopUp = "s_GameLostPopup";
inline constexpr const char* PopUpBackground = "s_PopUpBackground";
inline constexpr const char* Game = "s_Game";
inline constexpr const char* GameHud = "s_GameHud";
inline constexpr const char* OverlayText = "s_OverlayText";
inline constexpr const char* TopBar = "s_TopBar";
inline constexpr const char* ScreenEffectsOverlay = "s_ScreenEffectsOverlay";
inline constexpr const char* TooltipOverlay = "s_TooltipOverlay";
inline constexpr const char* IapRequestOverlay = "s_IapRequestOverlay";
inline constexpr const char* AcceptTerms = "s_AcceptTerms";
// Built but never loaded by this game's start-up: an installed sign-in service or prompt opens them.
inline constexpr const char* SignIn = "s_SignIn";
inline constexpr const char* RateAppPopUp = "s_RateAppPopUp";
inline constexpr const char* BattlePassPage = "s_BattlePassPage";
inline constexpr const char* PremiumBattlePassPopUp = "s_PremiumBattlePassPopUp";
inline constexpr const char* LuckyDrawScreen = "s_LuckyDrawScreen";
inline constexpr const char* LuckyDrawProbabilitiesPopUp = "s_LuckyDrawProbabilitiesPopUp";
// Opened only by F12 in a run started with --debug-menu.
inline constexpr const char* DebugMenu = "s_DebugMenu";

} // namespace Kavo::Ringfort::Bootstrapping::Scenes
