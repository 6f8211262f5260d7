/*
 * Fills an asset database with the readers that turn stored JSON into the game's asset objects.
 * Control runs straight down one function: a guard, the modules' own registration functions, two
 * single reactive asset classes, and last the two start-up classes whose readers are written out
 * here. Those readers use the load context to resolve JSON values into references to other assets.
 * The database is the only state involved, and it also records whether the work has been done.
 */
#include "Bootstrapping/AssetClasses.h"

#include "AcceptTermsOfService/AcceptTermsOfServiceControllerReactiveAsset.h"
#include "ActionQueue/ActionQueueReactiveAsset.h"
#include "ActionSequences/ActionSequenceManagerReactiveAsset.h"
#include "Ads/Placements/TimedAdPlacementManager.h"
#include "Ads/RewardedAdReactiveAsset.h"
#include "Analytics/AnalyticsServiceReactiveAsset.h"
#include "Audio/AudioReactiveAssets.h"
#include "BattlePass/BattlePassReactiveAssets.h"
#include "Bootstrapping/ProjectBootstrapRunner.h"
#include "Cameras/CameraReactiveAsset.h"
#include "ColorPalettes/ColorPaletteAssets.h"
#include "DailyLoginRewards/DailyLoginRewardsReactiveAssets.h"
#include "Database/DatabaseAssetLoading.h"
#include "Domain/IdleIncome/IdleIncomeConfig.h"
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Domain/IncomeGenerators/IncomeGeneratorReactiveAsset.h"
#include "Domain/Inventory/StartingInventoryConfig.h"
#include "Domain/LevelUpgrades/ProcessingPipelineLevelUpgradeConfig.h"
#include "Domain/Shop/ShopConfig.h"
#include "Energy/Runtime/EnergyConfig.h"
#include "Haptics/HapticsReactiveAssets.h"
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "Inventory/Presentation/InventoryPresentationAssetLoading.h"
#include "Inventory/Runtime/InventoryAssetLoading.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/InsufficientAmountOfferPopUpHandlerReactiveAsset.h"
#include "Inventory/Runtime/Shop/ShopAssetLoading.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "OverlayText/OverlayTextControllerReactiveAsset.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "Presentation/Battle/ProjectilePresenters.h"
#include "RateApp/RateAppPopUpControllerReactiveAsset.h"
#include "ReactiveAssets/BattleReactiveAssets.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "RemoteConfigs/RemoteConfigProviderReactiveReactiveAsset.h"
#include "Requests/RequestHandlerReactiveAsset.h"
#include "Saving/SerializerToPathReactiveAsset.h"
#include "SceneManagement/SceneManagementReactiveAssets.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "ScriptableCommands/ScriptableCommandLoading.h"
#include "ScriptableConditions/ScriptableConditionLoading.h"
#include "Sessions/SessionProviderReactiveAsset.h"
#include "SignIn/SignInServiceReactiveAsset.h"
#include "SignalBus/SignalBusReactiveAsset.h"
#include "Ticks/Runtime/CompositeTickableReactiveAsset.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "Tooltips/TooltipControllerReactiveAsset.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioAssets.h"

namespace Kavo::Ringfort::Bootstrapping {

namespace {

// Registered last, so its presence means that everything before it is there too.
constexpr const char* LastClass = "ProjectBootstrapRunner";

} // namespace

void RegisterBootstrappingClasses(engine::AssetDatabase& db) {
    // Only this one name is looked up. If a registration below throws, the name is still absent,
    // so the next call starts again from the top of the list instead of returning early with half
    // the classes missing.
    if (db.IsClassRegistered(LastClass)) {
        return;
    }
    // A new module's call can join this list without touching the guard, as long as it stays above
    // the registration of LastClass.
    engine::RegisterAudioAssetClasses(db);
    engine::RegisterAnimationAssetClasses(db);
    ReactiveAssets::RegisterReactiveAssetClasses(db);
    PlayerPrefs::RegisterPlayerPrefsAssetClasses(db);
    Database::RegisterDatabaseAssetClasses(db);
    Requests::RegisterRequestsAssetClasses(db);
    RemoteConfigs::RegisterRemoteConfigsAssetClasses(db);
    // Once-only conditions keep their keys in the running engine's stored settings.
    ScriptableConditions::RegisterScriptableConditions(db);
    ScriptableCommands::RegisterScriptableCommands(db);
    Ticks::RegisterTicksAssetClasses(db);
    ActionQueues::RegisterActionQueueAssetClasses(db);
    ActionSequences::RegisterActionSequencesAssetClasses(db);
    TimeProviders::RegisterTimeProviderAssetClasses(db);
    Saving::RegisterSavingAssetClasses(db);
    ColorPalettes::RegisterColorPaletteAssetClasses(db);
    FlyingIcons::RegisterFlyingIconsAssetClasses(db);
    OverlayText::RegisterOverlayTextAssetClasses(db);
    Inventory::RegisterInventoryAssetClasses(db);
    Inventory::RegisterInventoryPresentationAssetClasses(db);
    Shop::RegisterShopAssetClasses(db);
    Inventory::RegisterInsufficientAmountOfferPopUpAssetClasses(db);
    Template::Shop::RegisterShopConfigAssetClasses(db);
    Haptics::RegisterHapticsAssetClasses(db);
    ScreenEffects::RegisterScreenEffectsAssetClasses(db);
    Cameras::RegisterCamerasAssetClasses(db);
    Audio::RegisterAudioControlAssetClasses(db);
    Tooltips::RegisterTooltipsAssetClasses(db);
    Analytics::RegisterAnalyticsAssetClasses(db);
    Assets::RegisterBattleAssetClasses(db);
    Presentation::RegisterProjectileAssetClasses(db);
    Sessions::RegisterSessionsAssetClasses(db);
    Ads::RegisterAdsAssetClasses(db);
    Quarrykin::Inventory::RegisterStartingInventoryAssetClasses(db);
    InAppPurchases::RegisterInAppPurchasesAssetClasses(db);
    Ads::RegisterAdPlacementsAssetClasses(db);
    LevelUpgrades::RegisterLevelUpgradesAssetClasses(db);
    IdleIncome::RegisterIdleIncomeAssetClasses(db);
    IncomeGenerators::RegisterIncomeGeneratorsAssetClasses(db);
    AdPlacements::RegisterIncomeAdPlacementsAssetClasses(db);
    AcceptTermsOfService::RegisterAcceptTermsOfServiceAssetClasses(db);
    SignIn::RegisterSignInAssetClasses(db);
    RateApp::RegisterRateAppAssetClasses(db);
    Kavo::Energy::RegisterEnergyAssetClasses(db);
    Kavo::LuckyDraw::RegisterLuckyDrawAssetClasses(db);
    Kavo::BattlePass::RegisterBattlePassAssetClasses(db);
    Kavo::DailyLoginRewards::RegisterDailyLoginRewardsAssetClasses(db);
    // The template argument fixes the C++ type and the string fixes the registered name. Nothing
    // ties the two together, so renaming the C++ class leaves the registered name as it was.
    ReactiveAssets::RegisterReactiveAssetClass<SignalBus::SignalBusReactiveAsset>(db,
                                                                                  "SignalBusReactiveAsset");
    ReactiveAssets::RegisterReactiveAssetClass<SceneManagement::SceneLoaderReactiveAsset>(
        db, "SceneLoaderReactiveAsset");

    // Neither this reader nor the next captures anything: the asset, its JSON and the load context
    // all arrive as arguments, so the readers depend on nothing from this call once it has
    // returned.
    db.RegisterClass<BootstrapProject>(
        "BootstrapProject",
        [](BootstrapProject& asset, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            auto entry = sys::MakeRef<BootstrapProjectInternal>();
            // When the key is absent, json.value gives back its second argument, here a null JSON
            // value, so the lookup itself does not throw and Reference receives null.
            entry->playerPrefsController = ctx.Reference<PlayerPrefs::PlayerPrefsController>(
                json.value("playerPrefsController", nlohmann::json()));
            entry->audioMixer = ctx.Reference<engine::AudioMixer>(json.value("audioMixer", nlohmann::json()));
            // The entry is handed over after both references are set, so code that reads the
            // asset's value from this point on finds it filled in.
            asset.SetValue(entry);
        });
    // Anything registered after this class would escape the guard: if it threw, LastClass would
    // already be present and the next call would return without trying it again.
    db.RegisterClass<ProjectBootstrapRunner>(
        LastClass,
        [](ProjectBootstrapRunner& runner, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            // The default is an empty array where the single references use null, because
            // References works on a list: a runner without this key gets a list of no assets.
            runner.SetReactiveAssets(ctx.References<ReactiveAssets::ReadOnlyReactiveAsset<>>(
                json.value("reactiveAssets", nlohmann::json::array())));
            // Points to an asset of the class registered just above, so loading a runner leads on
            // to its BootstrapProject, and through that to the preferences controller and the
            // audio mixer.
            runner.bootstrapEntry =
                ctx.Reference<BootstrapProject>(json.value("bootstrapEntry", nlohmann::json()));
        });
}

} // namespace Kavo::Ringfort::Bootstrapping
