/*
 * Checks how sessions, advert counts and purchases end up in the meta save record. The fixture
 * feeds the controller through observable sources: a test sets a value or pushes a purchase, the
 * controller updates the shared record, and a change signal tells the file's controller that a
 * write is due. `signals` counts these and stands at 1 once the fixture is built. One test joins
 * the game save controller to follow a session as far as the disk.
 */
#include "Domain/Saving/MetaSaveDataController.h"
#include "FakeSessions.h"
#include "SaveRig.h"
#include "rx/Subject.h"

#include <gtest/gtest.h>

namespace {

using Kavo::Template::Saving::GameSaveData;
using Kavo::Template::Saving::MetaSaveDataController;
using savetest::FakeSessions;
using PurchaseSucceeded = MetaSaveDataController::PurchaseSucceeded;

class MetaSaveDataControllerTest : public ::testing::Test, public savetest::SaveRig {
protected:
    // The order matters: the saved total of 5 is in place before the controller starts, and the
    // subscription comes before Initialize() so that its signal is counted.
    MetaSaveDataControllerTest() {
        data->MetaSaveData->TotalAdsWatchedCount = 5;
        meta = sys::MakeRef<MetaSaveDataController>(data->MetaSaveData, nullptr, adsWatched, noAds, purchases,
                                                    clock, sessions);
        signals = 0;
        changes = meta->OnSaveDataChangedAsObservable()->Subscribe([this](const rx::Unit&) { ++signals; });
        meta->Initialize();
    }
    ~MetaSaveDataControllerTest() override {
        // The callback captures this fixture, so it is cut off before the controller is disposed
        // and the members are destroyed.
        changes->Dispose();
        meta->Dispose();
    }

    static sys::Ref<services::Product> Product(const std::string& id, double price,
                                               const std::string& currency) {
        return sys::MakeRef<services::Product>(services::ProductDefinition{id},
                                               services::ProductMetadata{"", price, currency});
    }

    std::shared_ptr<GameSaveData> data = GameSaveData::Create();
    sys::Ref<rx::ReactiveProperty<std::int32_t>> adsWatched =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
    sys::Ref<rx::ReactiveProperty<bool>> noAds = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::Subject<PurchaseSucceeded>> purchases = sys::MakeRef<rx::Subject<PurchaseSucceeded>>();
    sys::Ref<FakeSessions> sessions = sys::MakeRef<FakeSessions>(3);
    sys::Ref<MetaSaveDataController> meta;
    sys::Ref<rx::IDisposable> changes;
    int signals = 0;
};

TEST_F(MetaSaveDataControllerTest, InitialisationStoresTheSessionAndSignalsOnce) {
    EXPECT_EQ(data->MetaSaveData->SessionCount, 3);
    EXPECT_EQ(signals, 1);
    auto start = sys::DateTimeOffset(2024, 2, 2, 8, 0, 0, sys::TimeSpan::Zero());
    sessions->Set(4, start);
    EXPECT_EQ(data->MetaSaveData->SessionCount, 4);
    EXPECT_EQ(data->MetaSaveData->LastSessionTimestamp, start);

    // Written with the next write of the file.
    auto game = MakeController(data, {meta});
    game->Initialize();
    Frame();
    // The first frame wrote session 4, so finding 5 in the file takes a second write, which the
    // session change alone has to cause.
    sessions->Set(5, start.AddHours(1));
    Frame();
    EXPECT_EQ(Load()->MetaSaveData->SessionCount, 5);
    game->Dispose();
}

TEST_F(MetaSaveDataControllerTest, AdvertsAddToTheSavedTotalUntilNoAdsIsOwned) {
    // The source holds a running count: 5 saved plus 2 watched gives 7. Adding each value in full
    // would give 5 + 1 + 2 = 8.
    adsWatched->SetValue(1);
    adsWatched->SetValue(2);
    EXPECT_EQ(data->MetaSaveData->TotalAdsWatchedCount, 7);
    noAds->SetValue(true);
    // Taken after the flag is set, so a signal from the flag itself would not upset the
    // comparison.
    int before = signals;
    adsWatched->SetValue(3);
    EXPECT_EQ(data->MetaSaveData->TotalAdsWatchedCount, 7);
    EXPECT_EQ(signals, before);
}

TEST_F(MetaSaveDataControllerTest, RealMoneyPurchasesAreRecordedInOrderAndRestoredOnesAreNot) {
    // The true marks a restored purchase. It adds no spend, no entry and no signal; the 1 below
    // comes from Initialize().
    purchases->OnNext({Product("com.hollowpine.template.noads", 2.99, "USD"), true});
    EXPECT_EQ(data->MetaSaveData->UnvalidatedIAPSpend, 0.0);
    EXPECT_TRUE(data->MetaSaveData->UnvalidatedPurchases.empty());
    EXPECT_EQ(signals, 1);

    clock->SetFakeNow(sys::DateTimeOffset(2024, 3, 1, 10, 0, 0, sys::TimeSpan::Zero()));
    purchases->OnNext({Product("gems.small", 4.99, "EUR"), false});
    purchases->OnNext({Product("gems.medium", 9.99, "EUR"), false});
    purchases->OnNext({Product("gems.large", 19.99, "EUR"), false});
    const auto& entries = data->MetaSaveData->UnvalidatedPurchases;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].ProductId, "gems.small");
    EXPECT_EQ(entries[0].SpentLocalizedCurrency, 4.99);
    EXPECT_EQ(entries[0].CurrencyCode, "EUR");
    EXPECT_EQ(entries[0].PurchaseTimestamp, clock->GetNow());
    EXPECT_EQ(entries[2].ProductId, "gems.large");
    EXPECT_DOUBLE_EQ(data->MetaSaveData->UnvalidatedIAPSpend, 4.99 + 9.99 + 19.99);
    // One signal from Initialize() and one for each of the three recorded purchases.
    EXPECT_EQ(signals, 4);
}

TEST(MetaSaveDataControllerNoProductTest, AMissingNoAdsFlagCountsAsNotOwned) {
    auto data = GameSaveData::Create();
    auto ads = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
    // The no-ads flag and the purchase source are both null, so Initialize() and the advert
    // handling have to work without them. The count then jumps from 0 to 2 in one step, and both
    // adverts must be added.
    auto meta = sys::MakeRef<MetaSaveDataController>(data->MetaSaveData, nullptr, ads, nullptr, nullptr,
                                                     sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>(),
                                                     sys::MakeRef<FakeSessions>(1));
    meta->Initialize();
    ads->SetValue(2);
    EXPECT_EQ(data->MetaSaveData->TotalAdsWatchedCount, 2);
    meta->Dispose();
}

} // namespace
