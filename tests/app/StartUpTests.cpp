/*
 * Plays the start-up in process through Game and checks what it leaves behind: loaded scenes,
 * container bindings, item amounts, log entries and saved data. Each test gets its own data folder
 * and log capture from StartUpTest, builds a Game on the folder and steps it until Bootstrapped,
 * getting past the terms by pressing the button or by writing the accepted flag to
 * PlayerPrefs.json beforehand. Bound services are looked up after that point, since they appear
 * while the start-up runs. The later tests cover a second start, a retry after an injected
 * failure, closing the game midway and an unreadable save.
 */
#include "Ads/AdsWatchedCounter.h"
#include "Ads/IRewardedAd.h"
#include "Ads/Placements/TimedAdPlacementManager.h"
#include "Analytics/IAnalyticsService.h"
#include "Audio/AudioController.h"
#include "Bootstrapping/AssetClasses.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/BootstrapProjectScenes.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/IdleIncome/IdleIncomeController.h"
#include "Domain/IdleIncome/IdleIncomeSaveDataController.h"
#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/Saving/GameSaveDataController.h"
#include "Domain/Saving/MetaSaveDataController.h"
#include "Domain/Shop/OfferHighlightController.h"
#include "Domain/Shop/ShopSaveDataController.h"
#include "Haptics/IHapticsEnabledController.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "InProcessGame.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Shop/IShopController.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "OverlayText/IOverlayTextController.h"
#include "SceneManagement/ISceneLoader.h"
#include "Sessions/ISessionProvider.h"
#include "Tooltips/ITooltipController.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "services/store/LocalStore.h"
#include "support/PendingWaits.h"
#include "support/TestSupport.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace boot = Kavo::Ringfort::Bootstrapping;
using Kavo::BigNumbers::BigNumber;
using Kavo::Bootstrap::BootstrappingContainer;

namespace {

// An entry step whose first run fails right after the game's services are bound.
class FailingOnceAfterGameServices final : public boot::BootstrapProjectInternal {
public:
    // Counts the calls of InstallGameServices rather than the throws, so it reads 2 after one
    // failed run and one good one.
    int failures = 0;

protected:
    // The base runs first, so its bindings exist when the exception is thrown and the retry has
    // something to clear away. The post-increment makes the first call see 0 and throw, and the
    // second see 1 and pass.
    void InstallGameServices() override {
        BootstrapProjectInternal::InstallGameServices();
        if (failures++ == 0) {
            throw sys::InvalidOperationException("injected start-up failure");
        }
    }
};

using apptests::Game;

// Built anew for each test. A Game is a local of the test body, so it is destroyed before the
// folder it writes to and the log capture.
struct StartUpTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::LogCapture log;

    // The run's log, for a failure's message.
    std::string Log() const {
        std::string text;
        for (const auto& entry : log->Entries()) {
            text += entry.message + "\n";
        }
        return text;
    }
};

} // namespace

TEST_F(StartUpTest, TheFirstSessionAcceptsTheTermsAddsTheStartingInventoryOnceAndReachesTheGame) {
    Game game(dir.Path());
    ASSERT_TRUE(game.Until([&] { return game.Loaded(boot::Scenes::AcceptTerms); })) << Log();
    // Held by the terms: the runner's time-out never fires however long the player takes.
    game.Frames(60 * 40);
    EXPECT_FALSE(game.Bootstrapped());
    EXPECT_EQ(game.runner->RetryCount()->Value(), 0);
    // The terms and privacy links can be opened any number of times first.
    for (int i = 0; i < 3; ++i) {
        // Find is dereferenced without a check here, which relies on the terms scene having been
        // waited for above.
        game.Find(boot::Scenes::AcceptTerms, "TermsOfServiceButton")->Press();
        game.Find(boot::Scenes::AcceptTerms, "PrivacyPolicyButton")->Press();
    }
    EXPECT_FALSE(game.Bootstrapped());
    game.AcceptTerms();
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); })) << Log();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TERMS_OF_SERVICE_ACCEPTED"), 1);
    // Waited for separately, because Bootstrapped turning true does not by itself say that both
    // scenes are loaded.
    ASSERT_TRUE(
        game.Until([&] { return game.Loaded(boot::Scenes::Game) && game.Loaded(boot::Scenes::GameHud); }));
    for (const char* scene :
         {boot::Scenes::EmptyPage, boot::Scenes::Game, boot::Scenes::GameHud, boot::Scenes::TopBar,
          boot::Scenes::OverlayText, boot::Scenes::ScreenEffectsOverlay, boot::Scenes::TooltipOverlay}) {
        EXPECT_TRUE(game.Loaded(scene)) << scene;
    }
    EXPECT_FALSE(game.Loaded(boot::Scenes::AcceptTerms));
    EXPECT_FALSE(game.Loaded(boot::Scenes::ShopPage));
    EXPECT_FALSE(game.Loaded(boot::Scenes::IapRequestOverlay));
    // The starting inventory, added once.
    EXPECT_EQ(game.Int("hard-currency"), 20);
    EXPECT_EQ(game.Big("soft-currency"), BigNumber(100.0f));
    EXPECT_EQ(game.Int("match-currency"), 0);
    // The level has started.
    auto level = game.Container()->Get<Kavo::Ringfort::Level::ILevelController>();
    EXPECT_EQ(level->CurrentLevel()->Value(), 1);
    // Progress: 1/8 per constructed nested step, never above 5/8 before the whole step is done.
    ASSERT_FALSE(game.seen.empty());
    EXPECT_LE(game.highestBeforeDone, 0.625f);
    EXPECT_EQ(game.seen.back(), 1.0f);
    bool firstAboveZero = true;
    for (float value : game.seen) {
        // Leading zeros are passed over and just the first value above zero is compared. With 0,
        // 0, 0.125, 0.25 the check falls on 0.125; a first step straight to 0.25 would fail.
        if (value > 0.0f && firstAboveZero) {
            EXPECT_FLOAT_EQ(value, 0.125f);
            firstAboveZero = false;
        }
    }
}

TEST_F(StartUpTest, EveryServiceIsBoundUnderItsTypeAndKey) {
    engine::EngineOptions options;
    Game game(dir.Path());
    game.AcceptTerms();
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); })) << Log();
    // A reference into the container that the runner holds, so it must not be used after game is
    // gone.
    const auto& c = *game.Container();
    EXPECT_TRUE(c.HasValue<Kavo::PlayerPrefs::PlayerPrefsController>());
    EXPECT_TRUE(c.HasValue<Kavo::OverlayText::IOverlayTextController>());
    EXPECT_TRUE(c.HasValue<Kavo::Tooltips::ITooltipController>());
    EXPECT_TRUE(c.HasValue<Kavo::Haptics::IHapticsEnabledController>());
    EXPECT_TRUE(c.HasValue<Kavo::Audio::AudioSourceFactory>());
    EXPECT_TRUE(c.HasValue<Kavo::Audio::IAudioController>());
    EXPECT_TRUE(c.HasValue<boot::RunRandom>(sys::Any(boot::RunRandomKey)));
    EXPECT_TRUE(
        c.HasValue<rx::IReactiveProperty<float>>(sys::Any(BootstrappingContainer::GameTimeMultiplierKey)));
    EXPECT_TRUE(c.HasValue<Kavo::Saving::IDeserializerFromPath>());
    EXPECT_TRUE(c.HasValue<Kavo::Saving::ISerializerToPath>());
    EXPECT_TRUE(c.HasValue<std::string>(sys::Any("SDKUserId")));
    EXPECT_TRUE(c.HasValue<Kavo::Sessions::ISessionProvider>());
    EXPECT_TRUE(c.HasValue<Kavo::Inventory::IInventoryItemCollection>());
    EXPECT_TRUE(c.HasValue<Kavo::Ringfort::Level::ILevelController>());
    EXPECT_TRUE(c.HasValue<Kavo::Ringfort::Level::ILevelWaveController>());
    EXPECT_TRUE(c.HasValue<Kavo::Analytics::IAnalyticsService>());
    EXPECT_TRUE(c.HasValue<Kavo::Template::Saving::MetaSaveDataController>());
    EXPECT_TRUE(c.HasValue<Kavo::Template::Saving::GameSaveDataController>());
    // These ads share one type and differ by key alone, so a lookup without the key would not tell
    // them apart.
    for (const char* ad : {"InstantIncome", "IncomeBuff", "DoubleIdleIncome"}) {
        EXPECT_TRUE(c.HasValue<Kavo::Ads::IRewardedAd>(sys::Any(std::string(ad)))) << ad;
    }
    for (const char* pipeline : {"GlobalIncome", "Income-LemonadeStand", "IncomeFrequency-LemonadeStand"}) {
        EXPECT_TRUE(c.HasValue<Kavo::ProcessingPipelines::IProcessingPipeline<BigNumber>>(
            sys::Any(std::string(pipeline))))
            << pipeline;
    }
    // The names come from the step that handles the scenes, so a scene added there is checked here
    // without a change to this test.
    for (const auto& scene : boot::BootstrapProjectScenes::SceneNames()) {
        EXPECT_TRUE(c.HasValue<Kavo::SceneManagement::IScene>(sys::Any(scene))) << scene;
    }
    // The nested steps ran in the order of the sequence.
    std::vector<std::string> started;
    for (const auto& entry : log->Entries()) {
        const std::string prefix = "Bootstrapper ";
        // rfind with position 0 tests whether the message begins with the prefix. For
        // "Bootstrapper BootstrapShop starting" the prefix is 13 characters and " starting" begins
        // at 26, so the 13 characters from 13 on, "BootstrapShop", are kept.
        if (entry.message.rfind(prefix, 0) == 0 && entry.message.find(" starting") != std::string::npos) {
            started.push_back(
                entry.message.substr(prefix.size(), entry.message.find(" starting") - prefix.size()));
        }
    }
    // Compares the whole list, so a step that is missing, added, repeated or out of place fails
    // it. A retry would fail it too, by logging its steps a second time.
    EXPECT_EQ(started, (std::vector<std::string>{"BootstrapProjectInternal", "BootstrapProjectScenes",
                                                 "BootstrapAcceptTermsOfService", "BootstrapInAppPurchases",
                                                 "BootstrapFirebase", "BootstrapShop", "BootstrapMaxSdk",
                                                 "BootstrapSingular"}));
}

TEST_F(StartUpTest, PurchasesShopPlacementsAndIdleIncomeAreBoundFromTheShippedData) {
    Game game(dir.Path());
    game.AcceptTerms();
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); })) << Log();
    const auto& c = *game.Container();
    using Kavo::InAppPurchases::ConsumableInAppPurchase;
    using Kavo::InAppPurchases::NonConsumableInAppPurchase;
    EXPECT_TRUE(c.HasValue<Kavo::InAppPurchases::InAppPurchaseManager>());
    EXPECT_TRUE(
        c.HasValue<NonConsumableInAppPurchase>(sys::Any(std::string("com.hollowpine.template.noads"))));
    // The order counts: the position in this list is also the offer's index in the shop category
    // below.
    const std::vector<std::pair<std::string, std::int32_t>> packs = {
        {"com.hollowpine.ringfort.gems.small", 80},
        {"com.hollowpine.ringfort.gems.medium", 220},
        {"com.hollowpine.ringfort.gems.large", 500}};
    for (const auto& [product, gems] : packs) {
        EXPECT_TRUE(c.HasValue<ConsumableInAppPurchase>(sys::Any(product))) << product;
    }
    // One offer per hard-currency pack, at its index in the config, sold by its product and
    // granting its gems.
    auto shop = c.Get<Kavo::Shop::IShopController>();
    const auto* offers = shop->ShopOffersByCategoryId().find("HardCurrencyOffers");
    // Asserted because the next line dereferences it; find gives a null pointer for a category
    // without offers.
    ASSERT_NE(offers, nullptr);
    // Checked before the loop, which walks packs and would not notice an extra offer at the end.
    ASSERT_EQ(offers->size(), packs.size());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        auto offer = shop->FindOffer("HardCurrencyOffers", static_cast<std::int32_t>(i));
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Id(), packs[i].first);
        EXPECT_EQ(offer->DisplayTitle(), "");
        ASSERT_EQ(offer->PurchaseOptions().size(), 1u);
        auto option =
            std::dynamic_pointer_cast<Kavo::Shop::InAppPurchasePurchaseOption>(offer->PurchaseOptions()[0]);
        ASSERT_NE(option, nullptr);
        // Compares pointers: the option must hold the very purchase object bound in the container,
        // not another one with the same product id.
        EXPECT_EQ(option->InAppPurchase(), c.Get<ConsumableInAppPurchase>(sys::Any(packs[i].first)));
        ASSERT_EQ(offer->PurchaseRewards().size(), 1u);
        // The cast also checks the amount's type. A reward in another number type gives null and
        // stops at the ASSERT below.
        auto reward = std::dynamic_pointer_cast<Kavo::Shop::CurrencyPurchaseReward<std::int32_t>>(
            offer->PurchaseRewards()[0]);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->CurrencyId(), "hard-currency");
        EXPECT_EQ(reward->Amount()->Value(), packs[i].second);
    }
    // The no-ads offer is in the data, but its install step is not run.
    EXPECT_EQ(shop->ShopOffersByCategoryId().find("SpecialOffers"), nullptr);
    EXPECT_TRUE(c.HasValue<Kavo::Template::Shop::ShopSaveDataController>());
    EXPECT_TRUE(c.HasValue<Kavo::Template::Shop::IOfferHighlightController>());
    EXPECT_TRUE(c.HasValue<Kavo::Ads::ITimedAdPlacement>(sys::Any(std::string("InstantIncome"))));
    EXPECT_TRUE(c.HasValue<Kavo::Ads::ITimedAdPlacementManager>());
    EXPECT_TRUE(c.HasValue<Kavo::Ringfort::AdPlacements::IIncomeBuffAdPlacement>());
    EXPECT_TRUE(c.HasValue<Kavo::Ads::AdsWatchedCounter>());
    EXPECT_TRUE(c.HasValue<Kavo::Ringfort::IdleIncome::IIdleIncomeController>());
    EXPECT_TRUE(c.HasValue<Kavo::Ringfort::IdleIncome::IdleIncomeSaveDataController>());
    // The store started over the shipped catalogue: the packs show their prices.
    ASSERT_TRUE(game.Until(
        [&] { return c.Get<Kavo::InAppPurchases::InAppPurchaseManager>()->IsInitialized()->Value(); }));
    EXPECT_EQ(c.Get<ConsumableInAppPurchase>(sys::Any(packs[0].first))->GetLocalizedPrice(), "$0.99");
}

TEST_F(StartUpTest, APurchaseNoRequestAwaitedIsGrantedByItsHardCurrencyOfferAndThenConfirmed) {
    // The test keeps its own reference, so that it can deliver a purchase and read the
    // transactions while the game uses the same store.
    auto store = sys::MakeRef<services::LocalStore>(services::LocalStore::LoadCatalogue(
        testsupport::SourceDir() + "/assets/Services/StoreCatalogue.json"));
    Game game(dir.Path());
    // Put in place before the first frame is stepped, so the start-up finds this store on its
    // entry step.
    game.runner->bootstrapEntry->Value()->store = store;
    game.AcceptTerms();
    // Both conditions are needed: the delivery below goes to a store that has started and a game
    // whose services are bound.
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped() && store->IsStarted(); })) << Log();
    // The baseline for the grant: 20 from the starting inventory plus 80 from the small pack gives
    // the 100 awaited below.
    ASSERT_EQ(game.Int("hard-currency"), 20);
    // Paid outside a request of this run (a kill before the grant, a deferred approval).
    store->DeliverUnrequested("com.hollowpine.ringfort.gems.small");
    ASSERT_TRUE(game.Until([&] { return game.Int("hard-currency") == 100; })) << Log();
    // Further frames give a second grant of the same purchase time to show up; it would bring the
    // amount to 180.
    game.Frames(5);
    EXPECT_EQ(game.Int("hard-currency"), 100);
    ASSERT_EQ(store->Transactions().size(), 1u);
    // Completed rather than merely granted: a transaction left open would not pass here even
    // though the gems have arrived.
    EXPECT_EQ(store->Transactions()[0].state, services::LocalStore::TransactionState::Completed);
    // The meta save keeps its purchase bookkeeping over the same manager.
    const auto& meta = *game.runner->bootstrapEntry->Value()->SaveData()->MetaSaveData;
    ASSERT_EQ(meta.UnvalidatedPurchases.size(), 1u);
    EXPECT_EQ(meta.UnvalidatedPurchases[0].ProductId, "com.hollowpine.ringfort.gems.small");
    // The price of the one small pack, the same 0.99 that its localized price shows.
    EXPECT_DOUBLE_EQ(meta.UnvalidatedIAPSpend, 0.99);
}

TEST_F(StartUpTest, ASecondStartRestoresTheInventoryAndSkipsTheTerms) {
    {
        // The inner scope destroys the first game before the second opens the folder, so whatever
        // the second one knows came from disk.
        Game first(dir.Path());
        first.AcceptTerms();
        ASSERT_TRUE(first.Until([&] { return first.Bootstrapped(); }));
        first.Container()->Get<Kavo::Inventory::IInventoryItemCollection>()->Add<std::int32_t>(
            "hard-currency", 7, "");
        // An id that is not part of the starting inventory, so the second start can have it from
        // the save alone.
        first.Container()->Get<Kavo::Inventory::IInventoryItemCollection>()->Add<std::int32_t>(
            "gems-of-a-later-update", 3, "");
        first.Frames(2);
    }
    Game second(dir.Path());
    ASSERT_TRUE(second.Until([&] { return second.Bootstrapped(); }));
    EXPECT_FALSE(second.Loaded(boot::Scenes::AcceptTerms));
    // 20 from the first start plus the 7 added. If the starting inventory were added again, this
    // would be 47 and the soft currency 200.
    EXPECT_EQ(second.Int("hard-currency"), 27);
    EXPECT_EQ(second.Big("soft-currency"), BigNumber(100.0f));
    // Every saved stack comes back, not only the three currencies.
    EXPECT_EQ(second.Int("gems-of-a-later-update"), 3);
}

TEST_F(StartUpTest, ARetryAfterAFailureLeavesNothingOfTheFirstRun) {
    // What a clean run leaves, for comparison.
    std::size_t cleanBindings = 0;
    std::size_t cleanWaits = 0;
    {
        testsupport::TempDir clean;
        { std::ofstream(clean.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})"; }
        Game game(clean.Path());
        ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); })) << Log();
        // The same 30 frames are stepped in the retried game below, so that both are counted
        // equally long after the start-up finished.
        game.Frames(30);
        cleanBindings = game.Container()->BindingCount();
        cleanWaits = testsupport::PendingWaits(game.engine->Loop());
    }
    { std::ofstream(dir.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})"; }
    auto entry = sys::MakeRef<FailingOnceAfterGameServices>();
    Game game(dir.Path(), entry);
    // 1800 frames, 30 seconds of game time instead of the default 20, because the failed run and
    // its retry both have to fit.
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); }, 60 * 30));
    game.Frames(30);
    EXPECT_EQ(entry->failures, 2);
    EXPECT_EQ(game.runner->RetryCount()->Value(), 1);
    // Anything the failed run left bound or still waiting on the loop would make these counts
    // differ from the clean ones.
    EXPECT_EQ(game.Container()->BindingCount(), cleanBindings);
    EXPECT_EQ(testsupport::PendingWaits(game.engine->Loop()), cleanWaits);
    // The pool's twenty and the template they are copied from.
    EXPECT_EQ(game.LiveAudioSources(), 21u);
    // The retry must not add the starting inventory on top of the failed run's; twice would give
    // 40 and 200.
    EXPECT_EQ(game.Int("hard-currency"), 20);
    EXPECT_EQ(game.Big("soft-currency"), BigNumber(100.0f));
}

// A game closed at any point lets go of everything its start-up made: while the terms still wait
// for the player, and once it plays.
TEST_F(StartUpTest, AClosedGameKeepsNothingOfItsStartUpAlive) {
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "playing" : "waiting for the terms");
        // A folder for each pass instead of the fixture's, so that neither pass starts from files
        // the other one wrote.
        testsupport::TempDir data;
        if (accepted) {
            std::ofstream(data.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})";
        }
        // Weak pointers watch the objects without keeping them alive, and they are declared
        // outside the inner scope so that they can be asked after the game is gone.
        std::weak_ptr<BootstrappingContainer> container;
        std::weak_ptr<Kavo::Ringfort::Level::ILevelWaveController> waves;
        std::weak_ptr<Kavo::Bootstrap::BootstrapRunner> runner;
        {
            Game game(data.Path());
            ASSERT_TRUE(game.Until(
                [&] {
                    if (!accepted) {
                        return game.Loaded(boot::Scenes::AcceptTerms);
                    }
                    const auto& bound = game.Container();
                    using Waves = Kavo::Ringfort::Level::ILevelWaveController;
                    // The order of the tests matters: the container may still be empty and the
                    // controller not yet bound while this is polled. Waiting for an enemy makes
                    // sure the battle is under way when the game is closed.
                    return bound && bound->HasValue<Waves>() &&
                           bound->Get<Waves>()->ActiveEnemies()->Count() > 0;
                },
                60 * 60))
                << Log();
            container = game.Container();
            runner = game.runner;
            // In the pass that stops at the terms, waves stays empty, and an empty weak pointer
            // counts as expired. The last check below therefore tells something in the playing
            // pass alone.
            if (accepted) {
                waves = game.Container()->Get<Kavo::Ringfort::Level::ILevelWaveController>();
            }
        }
        // The game has been destroyed by now. A reference still held elsewhere, such as by a
        // callback or a cycle between services, would keep one of these from expiring.
        EXPECT_TRUE(runner.expired());
        EXPECT_TRUE(container.expired());
        EXPECT_TRUE(waves.expired());
    }
}

TEST_F(StartUpTest, AnUnreadableSaveIsSetAsideWithOneErrorAndTheGameStillStarts) {
    { std::ofstream(dir.File("PlayerPrefs.json")) << R"({"ints": {"TERMS_OF_SERVICE_ACCEPTED": 1}})"; }
    { std::ofstream(dir.File("data.save")) << "not a save"; }
    // Built after both files are written, so that the start-up meets the accepted terms and the
    // broken save on its first read.
    Game game(dir.Path());
    ASSERT_TRUE(game.Until([&] { return game.Bootstrapped(); })) << Log();
    // Exactly one: silence would hide the lost save, and repeated errors would mean that it was
    // reported more than once.
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u) << Log();
    bool named = false;
    for (const auto& entry : log->Entries()) {
        // Becomes true once an error mentions data.save and stays so. As there is a single error,
        // that must be the one.
        named = named ||
                (entry.level == sys::LogLevel::Error && entry.message.find("data.save") != std::string::npos);
    }
    EXPECT_TRUE(named) << Log();
    // With nothing restored from the save, the player gets the starting amount, as in a first
    // session.
    EXPECT_EQ(game.Int("hard-currency"), 20);
}
