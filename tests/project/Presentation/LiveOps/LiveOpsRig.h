// The live-operation screens over the shipped scene builders, without the start-up: the services
// their assets name are filled by hand (a presentation provider, a pool service, loaders that
// count, flying icons and an effect that record), a store stand-in that prices the premium track,
// and a battle pass of five levels on a wall clock moved by hand (as the model's own tests set it).
#pragma once

#include "BattlePass/BattlePassController.h"
#include "BattlePass/BattlePassReactiveAssets.h"
#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/LiveOpsScenes.h"
#include "Bootstrapping/SceneNames.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "LuckyDraw/LuckyDrawController.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "LuckyDraw/LuckyDrawRewardsGranter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManager.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"
#include "SceneManagement/SceneManagementReactiveAssets.h"
#include "ScreenEffects/ScreenEffectReactiveAsset.h"
#include "TimeProvider/TimeProvider.h"
#include "UI/FlyingIcons/FlyingIconsControllerReactiveAsset.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "common/LuckyDraw/LuckyDrawRig.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "project/Presentation/Meta/MetaTestSupport.h"
#include "rx/ReactiveProperty.h"
#include "services/crashreporting/CrashReporter.h"
#include "services/store/LocalStore.h"
#include "support/CultureScope.h"
#include "support/TestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace liveops {

namespace boot = Kavo::Ringfort::Bootstrapping;
using Kavo::BattlePass::BattlePassConfig;
using Kavo::BattlePass::BattlePassController;
using Kavo::BattlePass::ClaimedItem;
using Kavo::Inventory::SerializableInventoryItemCollection;

// The same second as the start time that Config writes into the pass, so a pass made with an
// untouched clock is running from its first moment.
inline const sys::DateTimeOffset T0 = sys::DateTimeOffset::FromUnixTimeSeconds(1'700'000'000);
inline constexpr const char* PremiumProduct = "premium";

using metatests::CountingLoader;
using RecordingIcons = metatests::RecordingFlyingIcons;

// Counts plays and finishes at once, so code that awaits the effect goes on without waiting for
// frames. The playing flag stays false because Play does not set it.
class CountingEffect final : public Kavo::ScreenEffects::IScreenEffect {
public:
    tasks::Task<> Play() override {
        ++plays;
        return tasks::Task<>::CompletedTask();
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPlaying() const override { return playing; }
    void MarkAsCompleted() override {}
    sys::Ref<rx::IDisposable> RegisterPlayer() override { return rx::Disposable::Empty(); }
    int plays = 0;
    sys::Ref<rx::ReactiveProperty<bool>> playing = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
};

// Items without an amount go in the first string by id, such as ticket; items with a whole-number
// amount go in the second as id and amount around a colon, such as hard-currency:50.
inline SerializableInventoryItemCollection Items(const std::string& simple, const std::string& ints) {
    return SerializableInventoryItemCollection::Parse(simple, ints, "", "", ':', '|');
}

// The current culture with the start-up's percent pattern: "25%", not "25 %".
inline sys::CultureInfo StartUpCulture() {
    // Pattern 1 puts the percent sign straight after the number, where pattern 0 would leave a
    // space between them.
    auto culture = sys::CultureInfo::Get(sys::CultureInfo::CurrentCulture().Name());
    culture.NumberFormat().SetPercentPositivePattern(1);
    return culture;
}

// Members are built in the order they are declared, and later ones use earlier ones: the engine
// needs the directory, the manager needs the store, and the purchase needs the manager. Keep that
// order when adding a member.
struct Rig {
    testsupport::LogCapture log;
    testsupport::CultureScope culture{StartUpCulture()};
    testsupport::TempDir dir;
    // The engine's saved data goes to the temporary directory, so runs do not read one another's
    // files. The directory has to be declared above for its path to exist here.
    std::unique_ptr<engine::Engine> engine = [this] {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        return std::make_unique<engine::Engine>(options);
    }();
    // Time stands still at T0 until a test moves it; stepping frames does not advance this clock.
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(T0);
        return c;
    }();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    // The catalogue's id must equal PremiumProduct, or the purchase below would find no product.
    // The price text is what the unlock button shows once the store is up.
    sys::Ref<services::LocalStore> store =
        sys::MakeRef<services::LocalStore>(services::LocalStore::ParseCatalogue(
            R"({"products": [{"id": "premium", "type": "Consumable", "priceText": "$4.99"}]})"));
    // Built but not initialized here, so that a test can look at a screen before prices are known;
    // StartStore does the rest.
    sys::Ref<Kavo::InAppPurchases::InAppPurchaseManager> manager =
        sys::MakeRef<Kavo::InAppPurchases::InAppPurchaseManager>(
            store, sys::MakeRef<services::LocalCrashReporter>());
    sys::Ref<Kavo::InAppPurchases::ConsumableInAppPurchase> premium =
        sys::MakeRef<Kavo::InAppPurchases::ConsumableInAppPurchase>(PremiumProduct, manager, nullptr,
                                                                    nullptr);
    sys::Ref<RecordingIcons> hardCurrencyIcons = sys::MakeRef<RecordingIcons>();
    sys::Ref<CountingEffect> celebrate = sys::MakeRef<CountingEffect>();
    sys::Ref<CountingLoader> pageLoader = sys::MakeRef<CountingLoader>();
    sys::Ref<CountingLoader> popUpLoader = sys::MakeRef<CountingLoader>();
    sys::Ref<BattlePassController> pass;
    sys::Ref<Kavo::LuckyDraw::LuckyDrawController> draw;
    sys::Ref<Kavo::LuckyDraw::LuckyDrawRewardsGranter> granter;
    sys::Ref<CountingLoader> drawLoader = sys::MakeRef<CountingLoader>();
    sys::Ref<CountingLoader> oddsLoader = sys::MakeRef<CountingLoader>();
    // When set, the value that the lucky draw's random function returns; while empty, the function
    // returns the middle of its range.
    std::optional<float> pinned;

    Rig() {
        engine->App().SetScreenSize(540, 960);
        // Asset classes and scene builders are registered first, because the Fill calls below load
        // assets by path and need their classes to be known.
        boot::RegisterBootstrappingClasses(engine->Assets());
        boot::RegisterLiveOpsScenes(engine->Scenes(), engine->Assets());
        std::vector<sys::Ref<Kavo::Inventory::InventoryItemPresentationConfig>> configs;
        // These ids cover what the pass can pay out. The plural is simply the id with an s, so
        // hard-currency reads hard-currencys, and tests compare against that.
        for (const char* id : {"soft-currency", "hard-currency", "ticket", "energy"}) {
            configs.push_back(Kavo::Inventory::InventoryItemPresentationConfig::Builder()
                                  .SetTypeId(id)
                                  .SetSingular(std::string(id))
                                  .SetPlural(std::string(id) + "s")
                                  .Build());
        }
        Fill<Kavo::Inventory::InventoryItemPresentationProviderReactiveAsset>(
            "Services/InventoryItemPresentationProvider",
            sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProvider>(configs));
        Fill<Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>(
            "Services/PooledReferenceManager",
            sys::MakeRef<Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponentsManager>());
        Fill<Kavo::FlyingIcons::FlyingIconsControllerReactiveAsset>("Services/HardCurrencyFlyingIcons",
                                                                    hardCurrencyIcons);
        Fill<Kavo::ScreenEffects::ScreenEffectReactiveAsset>(boot::BattlePassCelebrateEffectAssetPath,
                                                             celebrate);
        Fill<Kavo::SceneManagement::SceneLoaderReactiveAsset>(
            std::string("Scenes/") + boot::Scenes::BattlePassPage, pageLoader);
        Fill<Kavo::SceneManagement::SceneLoaderReactiveAsset>(
            std::string("Scenes/") + boot::Scenes::PremiumBattlePassPopUp, popUpLoader);
        Fill<Kavo::SceneManagement::SceneLoaderReactiveAsset>(
            std::string("Scenes/") + boot::Scenes::LuckyDrawScreen, drawLoader);
        Fill<Kavo::SceneManagement::SceneLoaderReactiveAsset>(
            std::string("Scenes/") + boot::Scenes::LuckyDrawProbabilitiesPopUp, oddsLoader);
        premium->Initialize();
    }
    // Controllers exist just when a test has made them, hence the null checks. The granter goes
    // before the draw it was built on. The engine is reset here by hand, while the loaders, effect
    // and icons that its assets refer to are still alive; left to member order, those declared
    // after it would be destroyed first.
    ~Rig() {
        if (pass) {
            pass->Dispose();
        }
        if (granter) {
            granter->Dispose();
        }
        if (draw) {
            draw->Dispose();
        }
        manager->Dispose();
        engine.reset();
    }
    // Clears the asset before setting it, so a path can be filled a second time, as when a test
    // swaps the constructor's loader for its own. The asset type must be the one the path is
    // loaded as elsewhere.
    template <class TAsset, class TValue> void Fill(const std::string& path, const sys::Ref<TValue>& value) {
        auto asset = engine->Assets().Load<TAsset>(path);
        asset->ResetValue();
        asset->SetValue(value);
    }

    // Level k needs 10 k; the free track pays 50 gems at level 1, one ticket at 2, coins after;
    // the premium track, bought with the store's product, pays gems.
    sys::Ref<BattlePassConfig> Config(int levels) {
        auto config = sys::MakeRef<BattlePassConfig>();
        config->Id = "SeasonPass";
        config->StartTimeTimestampUTCSeconds = 1'700'000'000;
        // Three days of 86,400 seconds after the start.
        config->EndTimeTimestampUTCSeconds = 1'700'000'000 + 3 * 86'400;
        // Track 0 is the free one, unlocked by default; track 1 is the premium one, which needs a
        // purchase.
        for (int t = 0; t < 2; ++t) {
            auto track = sys::MakeRef<Kavo::BattlePass::BattlePassTrackConfig>();
            track->IsUnlockedByDefault = t == 0;
            // An empty entry for level 0 makes the index into the rewards equal to the level.
            track->RewardsPerLevel.emplace_back();
            if (t == 1) {
                // The purchase asset is made directly instead of loaded by path, so it belongs to
                // this track alone. It wraps the rig's purchase, and buying that is what unlocks
                // the track.
                track->Purchase = sys::MakeRef<Kavo::InAppPurchases::ConsumableInAppPurchaseReactiveAsset>();
                track->Purchase->ResetValue();
                track->Purchase->SetValue(premium);
            }
            for (int level = 1; level <= levels; ++level) {
                // The premium test comes first, so its levels 1 and 2 pay gems too: level 2 gives
                // 20. On the free track level 3 is the first to pay coins, 300 of them.
                track->RewardsPerLevel.push_back(
                    t == 1       ? Items("", "hard-currency:" + std::to_string(10 * level))
                    : level == 1 ? Items("", "hard-currency:50")
                    : level == 2 ? Items("ticket", "")
                                 : Items("", "soft-currency:" + std::to_string(100 * level)));
            }
            config->Tracks.push_back(track);
        }
        // Level 0 needs nothing, which keeps this list as long as each track's rewards. Five
        // levels give 0, 10, 20, 30, 40, 50; zero levels give the single 0.
        config->RequiredProgressPerLevel.push_back(0);
        for (int level = 1; level <= levels; ++level) {
            config->RequiredProgressPerLevel.push_back(10 * level);
        }
        return config;
    }
    // Call it once per test and before opening a scene: the destructor disposes just the latest
    // pass, and the screens take theirs from the asset filled here. No track is passed as
    // unlocked, so the premium one starts locked.
    BattlePassController& Make(int levels, std::int32_t progress, std::vector<ClaimedItem> claimed = {}) {
        pass = sys::MakeRef<BattlePassController>(Config(levels), inventory, clock, claimed,
                                                  std::vector<std::int32_t>{}, progress, 0);
        // The controller is initialized before it is put in the asset, so whoever receives it from
        // there gets one that is already started.
        pass->Initialize();
        Fill<Kavo::BattlePass::BattlePassControllerReactiveAsset>(boot::BattlePassControllerAssetPath, pass);
        return *pass;
    }
    // A festival of `rewards.size()` slots (slot i weighs weights[i], pays rewards[i], rarity i mod 3)
    // for the hour from T0, and any later events, each spin 1 of 100 hard currency; a pinned draw picks
    // by value instead of the seed.
    Kavo::LuckyDraw::LuckyDrawController&
    MakeDraw(const std::vector<float>& weights, const std::vector<std::string>& rewards,
             std::vector<std::int32_t> claimed = {},
             const std::vector<sys::Ref<Kavo::LuckyDraw::LuckyDrawEventConfig>>& later = {}) {
        using Kavo::LuckyDraw::LuckyDrawItemConfig;
        // The loop runs over the weights, so rewards must hold at least as many entries. Slots 0
        // to 4 get rarities 0, 1, 2, 0, 1.
        std::vector<sys::Ref<LuckyDrawItemConfig>> slots;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            slots.push_back(
                sys::MakeRef<LuckyDrawItemConfig>(luckydrawtest::Bundle(rewards[i]), weights[i],
                                                  static_cast<LuckyDrawItemConfig::Rarity>(i % 3)));
        }
        auto set = sys::MakeRef<Kavo::LuckyDraw::LuckyDrawEventRewardConfig>(
            "set", std::move(slots),
            std::vector<SerializableInventoryItemCollection>{luckydrawtest::Bundle("hard-currency:1")});
        // The stock that spins are paid from. It is added to the shared inventory, so a second
        // MakeDraw in one test would add another 100.
        inventory->Add(
            sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 100), "");
        // The window opens 60 seconds before the lucky draw helpers' T0 and closes an hour after
        // it, so at that time the event is already under way instead of at its edge. Later events
        // follow it in the list.
        std::vector<sys::Ref<Kavo::LuckyDraw::LuckyDrawEventConfig>> events = {
            luckydrawtest::Event("festival", luckydrawtest::T0 - 60, luckydrawtest::T0 + 3600)};
        events.insert(events.end(), later.begin(), later.end());
        // The random function reads pinned at each draw, so a test may change it between spins.
        // Unpinned, a range of 0 to 4 gives 2 each time, which keeps results repeatable. It
        // captures this, so the rig must not move or go away while the controller is in use.
        draw = sys::MakeRef<Kavo::LuckyDraw::LuckyDrawController>(
            claimed, std::optional<std::string>("festival"), events,
            std::vector<sys::Ref<Kavo::LuckyDraw::LuckyDrawEventRewardConfig>>{set}, inventory,
            sys::MakeRef<rx::ReactiveProperty<bool>>(true), clock, 0,
            [this](float min, float max) { return pinned ? *pinned : min + (max - min) * 0.5f; });
        // The granter is built on the draw and the inventory, and both are initialized before the
        // asset hands the draw to any screen.
        granter = sys::MakeRef<Kavo::LuckyDraw::LuckyDrawRewardsGranter>(draw, inventory);
        draw->Initialize();
        granter->Initialize();
        Fill<Kavo::LuckyDraw::LuckyDrawControllerReactiveAsset>(boot::LuckyDrawControllerAssetPath, draw);
        return *draw;
    }
    // The frames after Initialize give the store time to answer with its products; without them
    // the price might not have arrived when the test reads it.
    void StartStore() {
        manager->Initialize();
        Frames(3);
    }
    // Loads beside whatever is already open and steps three frames, so that the scene's objects
    // have started and been laid out before a test looks at them.
    void Open(const std::string& scene) {
        engine->Scenes().LoadScene(scene, engine::LoadSceneMode::Additive);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // A fixed step makes results independent of the machine's speed. Ten frames are a
            // sixth of a second of engine time.
            engine->Step(1.0 / 60.0);
        }
    }
    // The first object so named below the scene's roots, inactive ones included.
    sys::Ref<engine::GameObject> Object(const std::string& scene, const std::string& name,
                                        int occurrence = 0) const {
        auto loaded = engine->Scenes().GetSceneByName(scene);
        if (!loaded) {
            return nullptr;
        }
        for (const auto& root : loaded->GetRootGameObjects()) {
            for (const auto& transform : root->GetComponentsInChildren<engine::Transform>(true)) {
                // The name is compared first, so the count drops on matches alone: occurrence 1
                // skips one match and returns the next. It runs on across the roots instead of
                // starting again at each.
                if (transform->GetGameObject()->Name() == name && occurrence-- == 0) {
                    return transform->GetGameObject();
                }
            }
        }
        return nullptr;
    }
    template <class T>
    sys::Ref<T> Find(const std::string& scene, const std::string& name, int occurrence = 0) const {
        auto object = Object(scene, name, occurrence);
        // Null both when the object is missing and when it has no such component; a caller that
        // dereferences the result has to be sure of both.
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string Text(const std::string& scene, const std::string& name, int occurrence = 0) const {
        auto text = Find<engine::Text>(scene, name, occurrence);
        // The placeholder makes a missing object or component show up as a failed text comparison
        // instead of a null dereference.
        return text ? text->GetText() : "<none>";
    }
};

} // namespace liveops
