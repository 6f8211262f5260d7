/*
 * Builds the game's services and binds them into the run's container, in install steps that
 * alternate with awaited nested steps. Later steps fetch by type and key what earlier ones bound,
 * so the order in RunSequence is a dependency order and not a matter of taste. The save is loaded
 * near the start and kept in saveData_, from which the inventory, advert count, idle income and
 * save controllers take their records. The save writer is made last, over the save controllers
 * bound by then, and is then attached to the deferred writes that stood in for it.
 */
#include "Bootstrapping/BootstrapProjectInternal.h"

#include "AcceptTermsOfService/BootstrapAcceptTermsOfService.h"
#include "ActionQueue/SequentialActionQueue.h"
#include "Ads/AdsWatchedCounter.h"
#include "Ads/BootstrapMaxSdk.h"
#include "Ads/MaxAdProvider.h"
#include "Ads/NoAdsAdProvider.h"
#include "Ads/NoAdsAdProviderDecorator.h"
#include "Ads/Placements/TimedAdPlacementManager.h"
#include "Ads/RewardedAd.h"
#include "Ads/RewardedAdReactiveAsset.h"
#include "Analytics/CompositeAnalyticsService.h"
#include "Analytics/FirebaseAnalyticsService.h"
#include "Audio/AudioController.h"
#include "Audio/AudioReactiveAssets.h"
#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "Bootstrapping/BootstrapFirebase.h"
#include "Bootstrapping/BootstrapProjectScenes.h"
#include "Bootstrapping/BootstrapShop.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/Attacks/AttacksController.h"
#include "Domain/Enemies/EnemyFactory.h"
#include "Domain/Heroes/HeroFactory.h"
#include "Domain/Heroes/HeroSpawnController.h"
#include "Domain/IdleIncome/IdleIncomeConfig.h"
#include "Domain/IdleIncome/IdleIncomeController.h"
#include "Domain/IdleIncome/IdleIncomeSaveDataController.h"
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Domain/IncomeAdPlacements/InstantIncomeTimedAdPlacement.h"
#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "Domain/IncomeGenerators/IncomeGeneratorExtensions.h"
#include "Domain/IncomeGenerators/IncomeGeneratorIds.h"
#include "Domain/IncomeGenerators/ProcessingPipelineIds.h"
#include "Domain/Inventory/InventorySaveDataController.h"
#include "Domain/Inventory/StartingInventoryConfig.h"
#include "Domain/Level/LevelController.h"
#include "Domain/Level/LevelWaveController.h"
#include "Domain/Physics/PhysicsTickHandler.h"
#include "Domain/Saving/GameSaveDataController.h"
#include "Domain/Saving/MetaSaveDataController.h"
#include "Domain/SkillChoice/SkillChoiceController.h"
#include "Domain/SkillChoice/SkillChoiceProvider.h"
#include "Domain/Skills/SkillFactory.h"
#include "Haptics/HapticsEnabledController.h"
#include "InAppPurchases/BootstrapInAppPurchases.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/IsPurchasedFollower.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/InsufficientAmountHandling/InventoryItemCollectionInsufficientAmountDecorator.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "Inventory/Runtime/Rewards/RewardsPopUpController.h"
#include "OverlayText/OverlayTextController.h"
#include "Presentation/Battle/ProjectilePresenters.h"
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManager.h"
#include "Saving/DeferredSaveWrites.h"
#include "Saving/MemoryPackSerializer.h"
#include "ScreenEffects/ScreenEffect.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "Sessions/SessionProvider.h"
#include "SignalBus/SignalBus.h"
#include "Singular/BootstrapSingular.h"
#include "TimeProvider/TimeProvider.h"
#include "Tooltips/TooltipController.h"
#include "UI/FlyingIcons/FlyingIconsController.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"
#include "services/attribution/AttributionSdk.h"
#include "services/crashreporting/CrashReporter.h"
#include "services/store/LocalStore.h"
#include "system/CultureInfo.h"
#include "system/Log.h"

#include <functional>
#include <limits>

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using BigNumbers::BigNumber;
using sys::Any;

constexpr std::int32_t AudioSourcePoolSize = 20;
constexpr const char* CurrencyShortfallFormat = "Not enough {0}";
// These ids are also the keys of the saved amounts. If one were renamed, an old save would load
// its amount as an ordinary extra stack under the old id, and the currency itself would start at
// 0.
constexpr const char* SoftCurrency = "soft-currency";
constexpr const char* HardCurrency = "hard-currency";
constexpr const char* MatchCurrency = "match-currency";
// Container keys under which InstallAds and InstallIdleIncome look up their rewarded adverts;
// InstantIncome is also the key of its timed placement.
constexpr const char* InstantIncomeAd = "InstantIncome";
constexpr const char* IncomeBuffAd = "IncomeBuff";
constexpr const char* DoubleIdleIncomeAd = "DoubleIdleIncome";
// Joined directly to the assets root, hence the leading slash.
constexpr const char* StoreCatalogueFile = "/Services/StoreCatalogue.json";

// The object is made inactive before the source is added, so the source never sits on an active
// object before play-on-awake is switched off. It is kept across scene loads because later runs
// reuse it.
sys::Ref<engine::AudioSource> MakeAudioSourceTemplate() {
    auto object = engine::GameObject::Create("SFX Audio Source");
    object->SetActive(false);
    engine::DontDestroyOnLoad(object);
    auto source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

// Builds one stack from the saved amounts: the saved value converted to T, or T's zero value when
// the id was never saved. T decides how the amount is held: BigNumber for the soft currency, a
// 32-bit integer for the other two.
template <class T, class Amounts>
sys::Ref<Inventory::IInventoryItem> CreateStackableItem(const std::string& id, const Amounts& amounts) {
    const auto* saved = amounts.find(id);
    return sys::MakeRef<Inventory::StackableInventoryItem<T>>(id, saved ? T(*saved) : T{});
}

// Configs keyed by their own ids; a repeated id fails the run, as a dictionary build would.
template <class TConfig>
sys::OrderedMap<std::string, sys::Ref<TConfig>> ById(const std::vector<sys::Ref<TConfig>>& configs) {
    sys::OrderedMap<std::string, sys::Ref<TConfig>> out;
    for (const auto& config : configs) {
        // The insert gives false when the id is already there, so of two configs with the id "a"
        // the second throws and is not silently dropped.
        if (!out.insert(config->Id, config)) {
            throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                         config->Id);
        }
    }
    return out;
}

} // namespace

// Five nested steps are made once here and reused by every run; the cloud and attribution steps
// are made anew in RunSequence. The purchase step gets functions instead of values because neither
// value is settled yet: the store field is set after construction, and saveData_ is replaced on
// each run and null until the first load.
BootstrapProjectInternal::BootstrapProjectInternal()
    : bootstrapScenes_(sys::MakeRef<BootstrapProjectScenes>()),
      bootstrapMaxSdk_(sys::MakeRef<Ads::BootstrapMaxSdk>(UserIdKey)),
      bootstrapAcceptTermsOfService_(
          sys::MakeRef<Kavo::Bootstrapping::BootstrapAcceptTermsOfService>(Scenes::AcceptTerms)),
      // The nested steps live as long as this one, so they may ask it for the run's values.
      bootstrapInAppPurchases_(sys::MakeRef<InAppPurchases::BootstrapInAppPurchases>(
          Scenes::IapRequestOverlay, nullptr, [this] { return RunStore(); },
          [this] { return saveData_ ? saveData_->InAppPurchasesSaveData : nullptr; })),
      bootstrapShop_(sys::MakeRef<BootstrapShop>()) {}

// The order of this list is not the order of execution: the terms and purchase steps run before
// the mediation SDK, which runs together with the shop and the cloud step. Callers must allow for
// null entries.
std::vector<sys::Ref<Bootstrap::IBootstrapper>> BootstrapProjectInternal::GetNestedBootstrappers() const {
    return {bootstrapScenes_,         bootstrapMaxSdk_, bootstrapAcceptTermsOfService_,
            bootstrapInAppPurchases_, bootstrapShop_,   bootstrapFirebase_,
            bootstrapSingular_};
}

// Hands the coroutine a shared reference to this object, so a run that is suspended keeps its step
// alive. The object must therefore be owned by a shared pointer; one on the stack cannot be run.
tasks::Task<> BootstrapProjectInternal::RunInternal(tasks::CancellationToken cancellationToken) {
    return RunSequence(std::static_pointer_cast<BootstrapProjectInternal>(shared_from_this()),
                       std::move(cancellationToken));
}

// Static, with self and the token taken by value, so that both live in the coroutine's own frame
// across each await. An exception from a step ends the sequence there, and the later steps do not
// run.
tasks::Task<> BootstrapProjectInternal::RunSequence(sys::Ref<BootstrapProjectInternal> self,
                                                    tasks::CancellationToken cancellationToken) {
    self->ApplyEngineSettings();
    // Both steps are new objects on each run, so a retry does not meet the state of the failed
    // attempt in them. The template name is read here too, so a value set after construction still
    // counts.
    self->bootstrapFirebase_ = sys::MakeRef<BootstrapFirebase>();
    self->bootstrapSingular_ = sys::MakeRef<Singular::BootstrapSingular>(
        UserIdKey, self->singularTemplate, sys::MakeRef<services::LocalAttributionSdk>(),
        sys::MakeRef<services::LocalAdvertisingIdProvider>());
    // Comes before the load because it binds the deserializer that LoadSaveData fetches and the
    // time provider that the session provider needs.
    self->InstallIndependentObjects();
    self->InstallProcessingPipelines();
    self->LoadSaveData();
    // A reference into the loaded save, used only before the first await below.
    const auto& meta = *self->saveData_->MetaSaveData;
    self->Bind<Sessions::ISessionProvider>(sys::MakeRef<Sessions::SessionProvider>(
        meta.SessionCount, meta.LastSessionTimestamp, sys::TimeSpan::FromMinutes(10),
        self->Get<TimeProviders::ITimeProvider>()));
    // The install steps that follow fetch scene loaders by scene name and bind none themselves, so
    // the scene step has to finish first.
    co_await self->Run(self->bootstrapScenes_, cancellationToken);
    self->InstallInventory();
    self->InstallGameServices();
    co_await self->Run(self->bootstrapAcceptTermsOfService_, cancellationToken);
    // Needs the loaded save, whose purchases record it asks for through the function given in the
    // constructor. It stands before the last install step, which fetches the purchase manager and
    // looks for the no-ads product.
    co_await self->Run(self->bootstrapInAppPurchases_, cancellationToken);
    // Named: a braced list in a coroutine's await trips the compiler.
    const std::vector<sys::Ref<Bootstrap::IBootstrapper>> together = {
        self->bootstrapFirebase_, self->bootstrapShop_, self->bootstrapMaxSdk_};
    // One await covers all three steps, so the adverts and analytics below are installed only
    // after the mediation SDK and cloud steps are through.
    co_await self->Run(together, cancellationToken);
    self->InstallAds();
    self->InstallAnalytics();
    co_await self->Run(self->bootstrapSingular_, cancellationToken);
    // Has to follow InstallAds, which binds the rewarded advert that doubles the idle income.
    self->InstallIdleIncome();
    self->InstallSaveDataControllers();
}

void BootstrapProjectInternal::ApplyEngineSettings() {
    engine::Application::SetTargetFrameRate(60);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // The changes are made on a local culture and take effect only once it is set as current. In
    // .NET's numbering, pattern 1 puts the percent sign straight after the number, as in 25% and
    // -25%, whatever the player's culture does by default; its other formats are left alone.
    auto culture = sys::CultureInfo::Get(sys::CultureInfo::CurrentCulture().Name());
    culture.NumberFormat().SetPercentPositivePattern(1);
    culture.NumberFormat().SetPercentNegativePattern(1);
    sys::CultureInfo::SetCurrentCulture(culture);
}

// Binds what needs neither the save nor the scenes. Order still matters inside: the settings
// controller comes before the haptics and audio that take it, and the source factory before the
// audio controller.
void BootstrapProjectInternal::InstallIndependentObjects() {
    // Starts at 1, which leaves game time unscaled. InstallGameServices passes this same property
    // to the physics tick handler and the skill choice controller, so a value set through it is
    // seen by both.
    Bind<rx::IReactiveProperty<float>>(sys::MakeRef<rx::ReactiveProperty<float>>(1.0f),
                                       Any(Bootstrap::BootstrappingContainer::GameTimeMultiplierKey));
    if (random) {
        Bind<RunRandom>(random, Any(RunRandomKey));
    }
    // A controller made here is not stored in the field, so each run without a given one makes its
    // own. The audio source template below is handled the other way round.
    auto prefs =
        playerPrefsController ? playerPrefsController : sys::MakeRef<PlayerPrefs::PlayerPrefsController>();
    Bind<PlayerPrefs::PlayerPrefsController>(prefs);
    Bind<ActionQueues::IActionQueue>(sys::MakeRef<ActionQueues::SequentialActionQueue>());
    Bind<ReactiveAssets::IPooledReactiveAssetReferenceComponentsManager>(
        sys::MakeRef<ReactiveAssets::PooledReactiveAssetReferenceComponentsManager>());
    Bind<SignalBus::ISignalBus>(sys::MakeRef<SignalBus::SignalBus>());
    Bind<OverlayText::IOverlayTextController>(sys::MakeRef<OverlayText::OverlayTextController>());
    Bind<TimeProviders::ITimeProvider>(sys::MakeRef<TimeProviders::TimeProvider>(0.0f));
    Bind<Tooltips::ITooltipController>(sys::MakeRef<Tooltips::TooltipController>());
    Bind<Haptics::IHapticsEnabledController>(sys::MakeRef<Haptics::HapticsEnabledController>(prefs));
    // Tests for a live engine object and not just for null, since a reference can outlast the
    // object it points to. The new template is written back to the field, so a retry reuses it and
    // does not leave a second persistent object behind.
    if (!engine::Alive(audioSourceTemplate)) {
        audioSourceTemplate = MakeAudioSourceTemplate();
    }
    auto audioSourceFactory = Bind<Audio::AudioSourceFactory>(
        sys::MakeRef<Audio::AudioSourceFactory>(audioSourceTemplate, AudioSourcePoolSize));
    auto audioController = Bind<Audio::IAudioController>(sys::MakeRef<Audio::AudioController>(
        prefs, audioMixer, audioSourceFactory, Get<Ticks::CompositeTickable>()));
    // The function holds the controller by value, as a shared reference, and so does not depend on
    // this method's locals.
    BindAllReactiveAssets<Audio::SoundFXReactiveAsset, Audio::ISoundFX>(
        [audioController](const sys::Ref<Audio::SoundFXReactiveAsset>& asset) {
            return asset->ToSoundFX(audioController);
        });
    BindAllReactiveAssets<ScreenEffects::ScreenEffectReactiveAsset, ScreenEffects::IScreenEffect>(
        [](const auto&) { return sys::MakeRef<ScreenEffects::ScreenEffect>(); });
    // One object serves both interfaces: LoadSaveData fetches it to read the save,
    // InstallSaveDataControllers to write it.
    auto serializer = sys::MakeRef<Saving::MemoryPackSerializer>();
    Bind<Saving::IDeserializerFromPath>(serializer);
    Bind<Saving::ISerializerToPath>(serializer);
}

// Makes one global income pipeline, then an income and a frequency pipeline for each income
// source; three sources would give 1 + 2 * 3 = 7. They share one interface, so only the key tells
// them apart.
void BootstrapProjectInternal::InstallProcessingPipelines() {
    using Ids = IncomeGenerators::ProcessingPipelineIds;
    using Pipeline = ProcessingPipelines::ProcessingPipeline<BigNumber>;
    using IPipeline = ProcessingPipelines::IProcessingPipeline<BigNumber>;
    auto global = Bind<IPipeline>(sys::MakeRef<Pipeline>(), Any(Ids::GlobalIncome));
    for (const auto& id : IncomeGenerators::IncomeGeneratorIds::All()) {
        // Each source's income pipeline takes in the global one through the processor added below,
        // so a change to the global pipeline reaches every source without being registered on
        // each.
        auto income = Bind<IPipeline>(sys::MakeRef<Pipeline>(), Any(Ids::GetIncomeFromIncomeSourceId(id)));
        // Bound so that the container disposes it with the rest.
        Bind<rx::IDisposable>(Ids::AddGlobalIncomeProcessor(*income, global),
                              Any(Ids::GetIncomeFromIncomeSourceId(id)));
        // The frequency pipeline gets no global processor: a global change alters how much a
        // source earns, not how often.
        Bind<IPipeline>(sys::MakeRef<Pipeline>(), Any(Ids::GetIncomeFrequencyFromIncomeSourceId(id)));
    }
}

// Replaces saveData_ with a freshly loaded save. It must run before the steps that read the field,
// and after the deserializer is bound. The user id is bound under UserIdKey, from where
// InstallAnalytics reads it.
void BootstrapProjectInternal::LoadSaveData() {
    saveData_ = Template::Saving::GameSaveDataController::Load(Get<Saving::IDeserializerFromPath>());
    Bind<Template::Saving::GameSaveData>(*saveData_);
    // The purchases record is reached through the bound save (a record bound on its own would be a
    // copy that the save file never sees).
    Bind<std::string>(saveData_->MetaSaveData->SDKUserId, Any(UserIdKey));
    // Store confirmations wait for the save writer, made last; purchases granted before then wait
    // for its first write.
    Bind<Saving::ISaveWrites>(sys::MakeRef<Saving::DeferredSaveWrites>());
}

// Prefers the store set from outside. Otherwise each call makes a new local store over the same
// server folder, so a caller that needs one instance must keep what it gets.
sys::Ref<services::IStore> BootstrapProjectInternal::RunStore() const {
    if (store) {
        return store;
    }
    const auto& root = engine::Engine::Current().Assets().Root();
    return sys::MakeRef<services::LocalStore>(services::LocalStore::LoadCatalogue(root + StoreCatalogueFile),
                                              engine::Application::PersistentDataPath() + "/server");
}

sys::Ref<SceneManagement::ISceneLoader> BootstrapProjectInternal::SceneLoader(const char* sceneName) const {
    return Get<SceneManagement::ISceneLoader>(Any(std::string(sceneName)));
}

// Rebuilds the player's inventory from the save, wraps it and binds it, then handles the starting
// items. The game services, adverts and idle income fetch this binding, so it has to come before
// them.
void BootstrapProjectInternal::InstallInventory() {
    auto presentation = Bind<Inventory::IInventoryItemPresentationProvider>(
        sys::MakeRef<Inventory::InventoryItemPresentationProvider>(
            GetAll<Inventory::InventoryItemPresentationConfig>()));
    const auto& saved = *saveData_->InventorySaveData;
    // Saved big amounts are converted to BigNumber up front, so that the currency and the other
    // stacks below read from the same map.
    sys::OrderedMap<std::string, BigNumber> bigNumbers;
    for (const auto& [id, amount] : saved.BigNumberStackableItemAmounts) {
        bigNumbers.insert(id, BigNumbers::ToBigNumber(amount));
    }
    const auto& ints = saved.IntStackableItemAmounts;
    // The three currencies first, at 0 when never saved; then every other saved stack and unique
    // item, so that nothing the player held is lost on a restart.
    std::vector<sys::Ref<Inventory::IInventoryItem>> items = {
        CreateStackableItem<BigNumber>(SoftCurrency, bigNumbers),
        CreateStackableItem<std::int32_t>(HardCurrency, ints),
        CreateStackableItem<std::int32_t>(MatchCurrency, ints)};
    // The soft currency is already in the list, so it is skipped here; without the test its id
    // would appear twice.
    for (const auto& [id, amount] : bigNumbers) {
        if (id != SoftCurrency) {
            items.push_back(sys::MakeRef<Inventory::StackableInventoryItem<BigNumber>>(id, amount));
        }
    }
    // With saved integers of hard-currency 5 and gem 2, the list above gives hard-currency 5 and
    // match-currency 0, and this loop adds only gem 2.
    for (const auto& [id, amount] : ints) {
        if (id != HardCurrency && id != MatchCurrency) {
            items.push_back(sys::MakeRef<Inventory::StackableInventoryItem<std::int32_t>>(id, amount));
        }
    }
    for (const auto& id : saved.SimpleInventoryItemIds) {
        items.push_back(sys::MakeRef<Inventory::SimpleInventoryItem>(id));
    }
    auto collection = sys::MakeRef<Inventory::InventoryItemCollection>(items);
    // Only the decorated collection is bound, so code that fetches the inventory from the
    // container goes through the shortfall handling and does not reach the plain collection
    // directly.
    auto inventory = Bind<Inventory::IInventoryItemCollection>(
        sys::MakeRef<Inventory::InventoryItemCollectionInsufficientAmountDecorator>(
            collection, Get<OverlayText::IOverlayTextController>(), presentation, CurrencyShortfallFormat));
    BindAllReactiveAssets<FlyingIcons::FlyingIconsControllerReactiveAsset,
                          FlyingIcons::IFlyingIconsController>(
        [](const auto&) { return sys::MakeRef<FlyingIcons::FlyingIconsController>(); });
    Bind<Inventory::IRewardsPopUpController>(
        sys::MakeRef<Inventory::RewardsPopUpController>(SceneLoader(Scenes::RewardsPopUp)));
    Bind<Template::Inventory::InventorySaveDataController>(
        sys::MakeRef<Template::Inventory::InventorySaveDataController>(saveData_->InventorySaveData,
                                                                       inventory));
    // The session count is passed on and not tested here, so the config is handed over on later
    // sessions as well. The warning is limited to a count of 0, since a returning player has a
    // saved inventory.
    if (HasValue<Quarrykin::Inventory::StartingInventoryConfig>()) {
        Quarrykin::Inventory::GrantStartingInventory(saveData_->MetaSaveData->SessionCount, *inventory,
                                                     *Get<Quarrykin::Inventory::StartingInventoryConfig>());
    } else if (saveData_->MetaSaveData->SessionCount == 0) {
        sys::Log::Warning("No starting inventory is configured: a new player starts with nothing");
    }
}

// Wires up the battle side: levels, enemies, skills, heroes and waves. Each factory is made before
// the controller that takes it, and the wave controller, which needs most of the others, is made
// last.
void BootstrapProjectInternal::InstallGameServices() {
    // Without the run's source the controllers draw from the engine's global one.
    std::function<sys::Random&()> randomSource;
    if (random) {
        // The function owns a share of the random source and returns a reference into it, so the
        // controllers that receive it draw from one common sequence and the source lives as long
        // as they hold the function.
        randomSource = [keep = random]() -> sys::Random& { return keep->Source(); };
    }
    auto multiplier =
        Get<rx::IReactiveProperty<float>>(Any(Bootstrap::BootstrappingContainer::GameTimeMultiplierKey));
    Bind<Physics::PhysicsTickHandler>(sys::MakeRef<Physics::PhysicsTickHandler>(multiplier));
    auto inventory = Get<Inventory::IInventoryItemCollection>();
    auto levels = Get<Level::LevelConfigCollection>();
    auto level = Bind<Level::ILevelController>(sys::MakeRef<Level::LevelController>(
        levels->LevelConfigs, inventory, SceneLoader(Scenes::GameWonPopUp),
        SceneLoader(Scenes::GameLostPopUp)));
    Bind<Attacks::IAttacksController>(sys::MakeRef<Attacks::AttacksController>());
    // Enemy configs are keyed by the id they were bound with, whereas skill and hero configs below
    // are keyed again by their own Id field through ById.
    auto enemyConfigs = GetAllWithId<std::string, Enemies::EnemyConfig>();
    Bind<Enemies::EnemyFactory::Configs>(enemyConfigs);
    auto enemyFactory =
        Bind<Level::LevelWaveController::EnemyFactoryType>(sys::MakeRef<Enemies::EnemyFactory>(enemyConfigs));
    // The projectile views build the shots; a build without them shoots nothing it can show.
    for (const auto& asset : GetAllReactiveAssets<Presentation::ProjectileFactoryReactiveAsset,
                                                  Presentation::ProjectileFactory>()) {
        Bind<Projectiles::ProjectileSkillController::ProjectileFactoryType>(asset->Create());
    }
    auto skillConfigs = ById(GetAllOfType<Skills::SkillConfig>());
    Bind<Skills::SkillFactory::Configs>(skillConfigs);
    auto skillFactory =
        Bind<Level::LevelWaveController::SkillFactoryType>(sys::MakeRef<Skills::SkillFactory>(skillConfigs));
    // Breaks a circle: this provider needs the wave controller, which needs the choice controller,
    // which needs this provider. It therefore gets a property that follows the binding, and must
    // not count on a wave controller being there until the last bind of this method.
    auto provider = Bind<SkillChoice::ISkillChoiceProvider>(sys::MakeRef<SkillChoice::SkillChoiceProvider>(
        skillConfigs, level, GetAsReadOnlyReactiveProperty<Level::ILevelWaveController>(), inventory,
        randomSource));
    auto choice = Bind<SkillChoice::ISkillChoiceController>(sys::MakeRef<SkillChoice::SkillChoiceController>(
        skillConfigs, SceneLoader(Scenes::SkillChoicePopUp), multiplier, provider, level, randomSource));
    auto heroConfigs = ById(GetAllOfType<Heroes::HeroConfig>());
    Bind<Heroes::HeroFactory::Configs>(heroConfigs);
    auto heroFactory =
        Bind<Heroes::HeroSpawnController::HeroFactoryType>(sys::MakeRef<Heroes::HeroFactory>(heroConfigs));
    Bind<Heroes::IHeroSpawnController>(
        sys::MakeRef<Heroes::HeroSpawnController>(inventory, level, heroFactory, randomSource));
    // Completes the circle begun at the skill choice provider, whose property can now yield a
    // controller. The tick provider is likewise taken as a property and not as a fixed object.
    Bind<Level::ILevelWaveController>(sys::MakeRef<Level::LevelWaveController>(
        level, inventory, enemyFactory, skillFactory, choice,
        GetAsReadOnlyReactiveProperty<Ticks::ITickProvider>(), randomSource));
}

// Builds the advert chain from provider to rewarded adverts to placements and counter. Each stage
// fetches what the one before has bound, so the stages cannot be reordered.
void BootstrapProjectInternal::InstallAds() {
    auto maxProvider =
        Bind<Ads::MaxAdProvider>(sys::MakeRef<Ads::MaxAdProvider>(services::AdMediation::Current()));
    auto noAdsProvider = Bind<Ads::NoAdsAdProvider>(sys::MakeRef<Ads::NoAdsAdProvider>());
    // False until the no-ads product is bound (never, when the data holds none).
    auto isNoAdsEnabled = InAppPurchases::FollowIsPurchased(
        GetAsReadOnlyReactiveProperty<InAppPurchases::NonConsumableInAppPurchase>(
            Any(std::string(NoAdsProductId))));
    // The rewarded adverts below are made over this decorator and not over either provider, so the
    // no-ads switch is made in one place. The flag is a live property, so a purchase made later in
    // the session can change it without new bindings.
    auto provider = Bind<Ads::IRewardedAdProvider>(
        sys::MakeRef<Ads::NoAdsAdProviderDecorator>(maxProvider, noAdsProvider, isNoAdsEnabled));
    BindAllReactiveAssets<Ads::RewardedAdReactiveAsset, Ads::IRewardedAd>(
        [provider](const sys::Ref<Ads::RewardedAdReactiveAsset>& asset) {
            return sys::MakeRef<Ads::RewardedAd>(asset->Settings().adIdAndroid, asset->AdName(), nullptr,
                                                 nullptr, provider);
        });
    auto inventory = Get<Inventory::IInventoryItemCollection>();
    Bind<Ads::ITimedAdPlacement>(sys::MakeRef<AdPlacements::InstantIncomeTimedAdPlacement>(
                                     Get<Ads::IRewardedAd>(Any(std::string(InstantIncomeAd))), inventory,
                                     Get<Inventory::IRewardsPopUpController>()),
                                 Any(std::string(InstantIncomeAd)));
    // Placement time runs only while no advert is being watched.
    auto noAdvertShowing = rx::ToReadOnlyReactiveProperty(
        rx::Select(provider->IsWatchingAd(), [](bool watching) { return !watching; }),
        !provider->IsWatchingAd()->Value());
    // Collects the timed placements bound so far, so a new one has to be bound above this line.
    // The first of the two flags is a plain true that nothing here changes; the second carries the
    // advert state.
    Bind<Ads::ITimedAdPlacementManager>(sys::MakeRef<Ads::TimedAdPlacementManager>(
        Get<Ads::TimedAdPlacementManagerConfig>(), GetAll<Ads::ITimedAdPlacement>(),
        sys::MakeRef<rx::ReactiveProperty<bool>>(true), noAdvertShowing));
    // Works on the global income pipeline, so the buff reaches every income source through the
    // processors added in InstallProcessingPipelines.
    Bind<AdPlacements::IIncomeBuffAdPlacement>(sys::MakeRef<AdPlacements::IncomeBuffAdPlacement>(
        Get<Ads::IRewardedAd>(Any(std::string(IncomeBuffAd))),
        Get<AdPlacements::IncomeBuffAdPlacementConfig>(),
        Get<ProcessingPipelines::IProcessingPipeline<BigNumber>>(
            Any(std::string(IncomeGenerators::ProcessingPipelineIds::GlobalIncome)))));
    // Continues from the saved total and takes the rewarded adverts bound by now, so it has to
    // come after they are bound above.
    Bind<Ads::AdsWatchedCounter>(sys::MakeRef<Ads::AdsWatchedCounter>(
        saveData_->MetaSaveData->TotalAdsWatchedCount, GetAll<Ads::IRewardedAd>()));
}

void BootstrapProjectInternal::InstallAnalytics() {
    // The composite holds a single service for now; another one would be added to this list, with
    // no change for the code that uses the interface.
    auto analytics = Bind<Analytics::IAnalyticsService>(sys::MakeRef<Analytics::CompositeAnalyticsService>(
        std::vector<sys::Ref<Analytics::IAnalyticsService>>{
            sys::MakeRef<Analytics::FirebaseAnalyticsService>()}));
    const auto userId = Get<std::string>(Any(UserIdKey));
    analytics->SetEnabled(userId);
    // The user id is set before collection is switched on, so that reports collected from then on
    // carry it.
    services::CrashReporting::Current().SetUserId(userId);
    services::CrashReporting::Current().SetCollectionEnabled(true);
}

void BootstrapProjectInternal::InstallIdleIncome() {
    // The sum of every generator's income per second; zero while none is bound.
    sys::Ref<rx::IObservable<BigNumber>> perSecond =
        sys::MakeRef<rx::ReactiveProperty<BigNumber>>(BigNumber());
    // Folds the generators into one running sum: rates of 3, 4 and 5 give 0 + 3 = 3, then 7, then
    // 12. The starting property supplies the first operand. CombineLatest emits only once both
    // sides have a value, so a single generator that has not emitted yet keeps the total at its
    // initial zero.
    for (const auto& generator : GetAll<IncomeGenerators::IIncomeGenerator>()) {
        perSecond = rx::CombineLatest(
            perSecond, IncomeGenerators::IncomeGeneratorExtensions::GetIncomeGeneratedPerSecond(generator),
            [](const BigNumber& a, const BigNumber& b) { return a + b; });
    }
    // Gives the stream a current value, zero until the sum first emits, so the controller can read
    // a rate at any time.
    auto idleIncomePerSecond = rx::ToReadOnlyReactiveProperty(perSecond, BigNumber());
    auto controller = Bind<IdleIncome::IIdleIncomeController>(sys::MakeRef<IdleIncome::IdleIncomeController>(
        Get<TimeProviders::ITimeProvider>(), Get<Sessions::ISessionProvider>(),
        SceneLoader(Scenes::IdlePopUp), Get<IdleIncome::IdleIncomeConfig>(),
        Get<Inventory::IInventoryItemCollection>(), saveData_->IdleIncomeSaveData->LastClaimedTime,
        Get<Ads::IRewardedAd>(Any(std::string(DoubleIdleIncomeAd))), idleIncomePerSecond));
    Bind<IdleIncome::IdleIncomeSaveDataController>(
        sys::MakeRef<IdleIncome::IdleIncomeSaveDataController>(controller, saveData_->IdleIncomeSaveData));
}

// Runs last because it draws on nearly all that came before: the advert counter, the purchase
// manager, the sessions and the save controllers of other steps.
void BootstrapProjectInternal::InstallSaveDataControllers() {
    using Template::Saving::MetaSaveDataController;
    auto counter = Get<Ads::AdsWatchedCounter>();
    // Without a no-ads product in the data the meta save counts it as not owned.
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased;
    const Any noAdsKey{std::string(NoAdsProductId)};
    // Looks for the product once, at this moment, unlike InstallAds, whose property also follows a
    // later binding. The purchase step must therefore have bound it already.
    if (HasValue<InAppPurchases::NonConsumableInAppPurchase>(noAdsKey)) {
        isNoAdsPurchased = Get<InAppPurchases::NonConsumableInAppPurchase>(noAdsKey)->IsPurchased();
    } else {
        sys::Log::Warning(std::string("No product ") + NoAdsProductId + " is configured: adverts stay on");
    }
    // Turns the manager's purchase event into the meta controller's own type, keeping the mark
    // that tells a restored purchase from a new one.
    auto purchases = rx::Select(
        Get<InAppPurchases::InAppPurchaseManager>()->OnPurchaseSuccessful(),
        [](const InAppPurchases::InAppPurchaseManager::PurchaseSuccessful& purchase) {
            return MetaSaveDataController::PurchaseSucceeded{purchase.product, purchase.isRestored};
        });
    Bind<MetaSaveDataController>(sys::MakeRef<MetaSaveDataController>(
        saveData_->MetaSaveData, nullptr, counter->AdsWatchedCount(), isNoAdsPurchased, purchases,
        Get<TimeProviders::ITimeProvider>(), Get<Sessions::ISessionProvider>()));
    // Gathers the save controllers bound so far, the meta one just above included. A controller
    // bound after this line would be left out of the save.
    auto saves =
        Bind<Template::Saving::GameSaveDataController>(sys::MakeRef<Template::Saving::GameSaveDataController>(
            Get<Saving::ISerializerToPath>(), saveData_, GetAllOfType<Saving::ISaveDataController>(),
            Get<TimeProviders::ITimeProvider>(), nullptr,
            std::static_pointer_cast<sys::Object>(runner.lock())));
    // From here the deferred writes have a real writer behind them. The cast relies on
    // LoadSaveData having bound exactly this type, so the two places must change together.
    std::dynamic_pointer_cast<Saving::DeferredSaveWrites>(Get<Saving::ISaveWrites>())->Attach(saves);
}

} // namespace Kavo::Ringfort::Bootstrapping
