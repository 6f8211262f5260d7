/*
 * Covers how ownership of non-consumables is stored, restored and believed. The first tests check
 * the byte format of the save record; the product tests then run purchases through the fixture's
 * store and watch the record, the save signals and the ownership state together. A server folder
 * shared by two stores plays the part of a reinstall. The last group runs the bootstrap step that
 * creates the manager, products and save controller in a container, including when the services
 * environment fails or stays silent.
 */
#include "Ads/MaxAdProvider.h"
#include "Ads/NoAdsAdProvider.h"
#include "Ads/NoAdsAdProviderDecorator.h"
#include "Ads/RewardedAd.h"
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "InAppPurchases/BootstrapInAppPurchases.h"
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "InAppPurchases/InAppPurchasesSaveDataController.h"
#include "PurchaseFixture.h"
#include "serialization/Serializer.h"
#include "services/ads/LocalMediationSdk.h"
#include "services/environment/ServicesEnvironment.h"

using namespace iaptest;
using State = PurchaseResultState;

namespace {

// The purchases record with one member more, as a later version might write it.
struct LaterPurchasesSaveData {
    std::vector<std::string> PurchasedNonConsumableIds;
    std::int32_t Extra = 0;
    // The visiting order is the order in the bytes. The shared list comes first and the extra
    // member last, which lets a reader that knows one member find its list.
    template <class V> void Describe(V& v) {
        v("PurchasedNonConsumableIds", PurchasedNonConsumableIds);
        v("Extra", Extra);
    }
};

} // namespace

TEST(PurchasesSaveDataTest, TheRecordRoundTripsAndKeepsItsLayout) {
    InAppPurchasesSaveData record{{"com.hollowpine.template.noads", "vip"}};
    const auto bytes = serialization::Serialize(record);
    // One member, its length, then the list: a count and each text.
    ASSERT_GE(bytes.size(), 2u);
    // The leading byte is the member count, 1 for this record. Adding a member changes it, so this
    // check guards the layout of existing saves.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(serialization::Deserialize<InAppPurchasesSaveData>(bytes), record);
    EXPECT_EQ(serialization::Deserialize<InAppPurchasesSaveData>(
                  serialization::Serialize(InAppPurchasesSaveData{})),
              InAppPurchasesSaveData{});
    // An absent record reads as an empty one.
    EXPECT_TRUE(serialization::Deserialize<InAppPurchasesSaveData>(std::vector<std::uint8_t>{0xFF})
                    .PurchasedNonConsumableIds.empty());
}

TEST(PurchasesSaveDataTest, ARecordWithAnUnknownMemberStillReadsItsList) {
    const auto bytes = serialization::Serialize(LaterPurchasesSaveData{{"a", "b"}, 7});
    EXPECT_EQ(serialization::Deserialize<InAppPurchasesSaveData>(bytes).PurchasedNonConsumableIds,
              (std::vector<std::string>{"a", "b"}));
    // Read into an existing record, the list is replaced.
    InAppPurchasesSaveData existing{{"old"}};
    // The list held "old" before; a read that appended would give three entries instead of two.
    serialization::DeserializeInto(bytes, existing);
    EXPECT_EQ(existing.PurchasedNonConsumableIds, (std::vector<std::string>{"a", "b"}));
    // Truncated bytes fail and leave the record as it was.
    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.end() - 2);
    // The record holds "a" and "b" when the failing read begins, and must still hold both after
    // the throw.
    EXPECT_THROW(serialization::DeserializeInto(truncated, existing), sys::SerializationException);
    EXPECT_EQ(existing.PurchasedNonConsumableIds, (std::vector<std::string>{"a", "b"}));
}

using ProductTest = PurchaseFixture;

TEST_F(ProductTest, ANonConsumableBoughtNowIsOwnedNowSavedOnceAndConfirmed) {
    MakeStore();
    auto noAds = NoAds();
    auto record = std::make_shared<InAppPurchasesSaveData>();
    int saves = 0;
    auto controller = SaveController(record, noAds, saves);
    // Initialising the controller raises one signal by itself, so the purchase below brings the
    // count to 2.
    EXPECT_EQ(saves, 1);
    StartStore();
    auto purchase = noAds->PurchaseAsync(std::nullopt);
    RunUntilDone(purchase);
    EXPECT_EQ(purchase.Result(), State::Success);
    EXPECT_TRUE(noAds->IsPurchased()->Value());
    // A non-consumable can be bought once, so owning it makes it unavailable.
    EXPECT_FALSE(noAds->IsAvailable()->Value());
    EXPECT_EQ(record->PurchasedNonConsumableIds, std::vector<std::string>{"com.hollowpine.template.noads"});
    EXPECT_EQ(saves, 2);
    ASSERT_EQ(store->Transactions().size(), 1u);
    // The test makes no confirm call: the non-consumable product confirms its own transaction
    // after a successful purchase, whereas a consumable waits for its caller.
    EXPECT_EQ(store->Transactions()[0].state, LocalStore::TransactionState::Completed);
    controller->Dispose();
}

TEST_F(ProductTest, ARestoredNonConsumableIsOwnedAndSavedAtTheNextStart) {
    // Both stores below use this folder, which carries the owned product from the first run to the
    // second.
    testsupport::TempDir server;
    MakeStore(server.Path());
    {
        auto noAds = NoAds();
        StartStore();
        auto purchase = noAds->PurchaseAsync(std::nullopt);
        RunUntilDone(purchase);
        // The first manager is disposed before MakeStore replaces it, since the fixture then no
        // longer refers to it.
        manager->Dispose();
    }
    // A new install: no saved record, the store still knows the product is owned.
    MakeStore(server.Path());
    auto noAds = NoAds();
    auto record = std::make_shared<InAppPurchasesSaveData>();
    int saves = 0;
    auto controller = SaveController(record, noAds, saves);
    std::vector<bool> restored;
    // Subscribed before the start, because the restored purchase is announced while the store
    // starts.
    auto successSub = manager->OnPurchaseSuccessful()->Subscribe(
        [&](const InAppPurchaseManager::PurchaseSuccessful& s) { restored.push_back(s.isRestored); });
    EXPECT_FALSE(noAds->IsPurchased()->Value());
    StartStore();
    EXPECT_TRUE(noAds->IsPurchased()->Value());
    EXPECT_FALSE(noAds->IsAvailable()->Value());
    // One signal, marked as restored, although nobody called PurchaseAsync in this run.
    EXPECT_EQ(restored, std::vector<bool>{true});
    EXPECT_EQ(record->PurchasedNonConsumableIds, std::vector<std::string>{"com.hollowpine.template.noads"});
    // One signal from initialising the controller and one from adding the restored id to the empty
    // record.
    EXPECT_EQ(saves, 2);
    successSub->Dispose();
    controller->Dispose();
}

TEST_F(ProductTest, TheSavedRecordCountsOnlyWhenTheAssetBelievesIt) {
    struct Case {
        bool believed;
        bool ownedAtStore;
        bool ownedBeforeStart;
        bool ownedAfterStart;
    };
    // In order: a believed record with a store that knows nothing is owned from the outset; no
    // record and no store ownership is never owned; no record but store ownership becomes owned
    // once the store has started.
    for (const auto& c : std::vector<Case>{
             {true, false, true, true}, {false, false, false, false}, {false, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.believed) + std::to_string(c.ownedAtStore));
        testsupport::TempDir server;
        // Plays an earlier run that buys the product, so that the server folder knows the owner
        // before the store under test opens it.
        if (c.ownedAtStore) {
            MakeStore(server.Path());
            auto first = NoAds();
            StartStore();
            auto purchase = first->PurchaseAsync(std::nullopt);
            RunUntilDone(purchase);
            manager->Dispose();
            first.reset();
        }
        MakeStore(server.Path());
        auto noAds = NoAds(c.believed);
        auto record = std::make_shared<InAppPurchasesSaveData>(
            InAppPurchasesSaveData{c.believed ? std::vector<std::string>{"com.hollowpine.template.noads"}
                                              : std::vector<std::string>{}});
        int saves = 0;
        auto controller = SaveController(record, noAds, saves);
        EXPECT_EQ(noAds->IsPurchased()->Value(), c.ownedBeforeStart);
        StartStore();
        EXPECT_EQ(noAds->IsPurchased()->Value(), c.ownedAfterStart);
        // With the store started, availability is the opposite of ownership: the middle case,
        // owned nowhere, is the one that can still be bought.
        EXPECT_EQ(noAds->IsAvailable()->Value(), !c.ownedAfterStart);
        // Owned from the record: its id is listed already, so only the initial signal.
        EXPECT_EQ(saves, c.believed ? 1 : (c.ownedAfterStart ? 2 : 1));
        controller->Dispose();
        // The next round's MakeStore replaces the manager, so it has to be disposed here; the
        // fixture's destructor reaches just the last one.
        manager->Dispose();
    }
}

TEST_F(ProductTest, ANoAdsOwnersFirstShowSucceedsWithNothingLoadedBeforeTheStoreAnswers) {
    MakeStore();
    // The store start stays unanswered for the whole test, so ownership can come only from the
    // saved flag given to NoAds below.
    store->QueueStart({LocalStore::StartOutcome::NeverAnswer, 0, {}, {}});
    auto noAds = NoAds(true);
    manager->Initialize();
    auto sdk = sys::MakeRef<services::LocalMediationSdk>();
    sdk->InitializeSdk();
    auto max = sys::MakeRef<Kavo::Ads::MaxAdProvider>(sdk, crash);
    max->Initialize();
    // The decorator chooses between the real provider and the no-adverts one by the ownership
    // property, which is already true here.
    auto decorator = sys::MakeRef<Kavo::Ads::NoAdsAdProviderDecorator>(
        max, sys::MakeRef<Kavo::Ads::NoAdsAdProvider>(), noAds->IsPurchased());
    auto ad = sys::MakeRef<Kavo::Ads::RewardedAd>("unit-a", "InstantIncome", nullptr, nullptr, decorator);
    ad->Initialize();
    decorator->Initialize();
    auto show = ad->Show();
    // The task is complete on return, without a single frame having run: the owner gets the reward
    // with no advert to wait for.
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), Kavo::Ads::IRewardedAd::ShowResult::Success);
    // These frames give a late load the chance to show up before the SDK calls are counted. The
    // uninitialised manager proves that the store played no part.
    Frames(5);
    EXPECT_FALSE(manager->IsInitialized()->Value());
    EXPECT_EQ(sdk->CountOf("LoadRewardedAd"), 0);
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 0);
    // Taken down from the user inwards: the advert uses the decorator, and the decorator uses the
    // provider.
    ad->Dispose();
    decorator->Dispose();
    max->Dispose();
}

namespace {

// Sets up what the bootstrap step expects to find: two assets with their ids, a container holding
// them, and the overlay loader bound under the name the step is given. The step creates its own
// manager, separate from the fixture's, so the tests dispose the one they get from the container.
class PurchaseStepTest : public PurchaseFixture {
protected:
    PurchaseStepTest() {
        noAdsAsset->SetStoredFields("com.hollowpine.template.noads", false);
        // Lets the noads product believe the saved record; the record below already lists its id.
        noAdsAsset->SetSaveIsPurchasedLocally(true);
        gemsAsset->SetStoredFields("gems.small", false);
        container = sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>(
            std::vector<sys::Ref<Kavo::ReactiveAssets::ReadOnlyReactiveAsset<>>>{noAdsAsset, gemsAsset});
        container->Bind<Kavo::SceneManagement::ISceneLoader>(overlay,
                                                             sys::Any(std::string("s_IapRequestOverlay")));
        MakeStore();
    }
    tasks::Task<> RunStep() {
        // The callback holds its own shared pointer to the record, so it does not depend on the
        // fixture object. The step is kept in a member so that it stays alive while its task is
        // still running.
        auto saved = record;
        step = sys::MakeRef<BootstrapInAppPurchases>(
            "s_IapRequestOverlay", nullptr, store, [saved] { return saved; }, environment);
        return step->Run(container, {});
    }

    sys::Ref<NonConsumableInAppPurchaseReactiveAsset> noAdsAsset =
        sys::MakeRef<NonConsumableInAppPurchaseReactiveAsset>();
    sys::Ref<ConsumableInAppPurchaseReactiveAsset> gemsAsset =
        sys::MakeRef<ConsumableInAppPurchaseReactiveAsset>();
    std::shared_ptr<InAppPurchasesSaveData> record =
        std::make_shared<InAppPurchasesSaveData>(InAppPurchasesSaveData{{"com.hollowpine.template.noads"}});
    sys::Ref<services::LocalServicesEnvironment> environment =
        sys::MakeRef<services::LocalServicesEnvironment>();
    sys::Ref<Kavo::Bootstrap::BootstrappingContainer> container;
    sys::Ref<BootstrapInAppPurchases> step;
};

} // namespace

TEST_F(PurchaseStepTest, TheStepBindsTheManagerTheProductsAndTheSaveController) {
    auto run = RunStep();
    // The step waits for the services environment first, so it cannot finish within the call.
    EXPECT_FALSE(run.IsCompleted());
    Frames(2);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(environment->EnvironmentNames(), std::vector<std::string>{"production"});
    auto boundManager = container->Get<InAppPurchaseManager>();
    auto noAds =
        container->Get<NonConsumableInAppPurchase>(sys::Any(std::string("com.hollowpine.template.noads")));
    auto gems = container->Get<ConsumableInAppPurchase>(sys::Any(std::string("gems.small")));
    ASSERT_TRUE(boundManager && noAds && gems);
    // The asset and the container must hand out the same product object, or the UI would watch a
    // different one from the one being bought.
    EXPECT_EQ(noAdsAsset->Value(), noAds);
    // Believed from the record before the store has started.
    EXPECT_TRUE(noAds->IsPurchased()->Value());
    EXPECT_EQ(container->GetAll<Kavo::Saving::ISaveDataController>().size(), 1u);
    // The store starts here and not in the step. StartStore would not do, since it starts the
    // fixture's own manager.
    container->InitializeBoundObjects();
    Frames(3);
    EXPECT_TRUE(boundManager->IsInitialized()->Value());
    EXPECT_TRUE(gems->IsAvailable()->Value());
    boundManager->Dispose();
}

TEST_F(PurchaseStepTest, AnEnvironmentThatFailsOrNeverAnswersIsLoggedAndTheStepGoesOn) {
    struct Case {
        services::LocalServicesEnvironment::Outcome outcome;
        int frames;
        const char* warning;
    };
    // A failure is known within three frames. For the silent environment, 41 frames of 0.25
    // seconds make 10.25 seconds, just past the 10 second limit.
    for (const auto& c : std::vector<Case>{
             {services::LocalServicesEnvironment::Outcome::Fail, 3,
              "The services environment failed: Services failed to start; going on without it"},
             {services::LocalServicesEnvironment::Outcome::NeverAnswer, 41,
              "The services environment did not answer within 10 seconds; going on without it"}}) {
        SCOPED_TRACE(c.warning);
        log->Clear();
        // Each round needs a new container, because the previous one already holds the bindings of
        // an earlier run.
        container = sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>(
            std::vector<sys::Ref<Kavo::ReactiveAssets::ReadOnlyReactiveAsset<>>>{noAdsAsset, gemsAsset});
        container->Bind<Kavo::SceneManagement::ISceneLoader>(overlay,
                                                             sys::Any(std::string("s_IapRequestOverlay")));
        MakeStore();
        environment->SetOutcome(c.outcome);
        auto run = RunStep();
        Frames(c.frames, 0.25);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(log->Contains(sys::LogLevel::Warning, c.warning));
        // The manager is bound even without the environment, so purchases do not depend on it.
        EXPECT_TRUE(container->HasValue<InAppPurchaseManager>());
        container->Get<InAppPurchaseManager>()->Dispose();
    }
}
