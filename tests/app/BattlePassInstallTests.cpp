// The battle pass install step run as a game that installs battle passes would: after the whole
// start-up sequence, over the shipped runner, its assets and the local store, on a wall clock set
// inside the shipped pass's first window.
#include "BattlePass/BattlePassSaveData.h"
#include "BattlePass/BattlePassSaveDataController.h"
#include "BattlePass/IBattlePassController.h"
#include "Domain/Saving/FeatureSaveFile.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InProcessGame.h"
#include "serialization/Serializer.h"
#include "services/store/LocalStore.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using apptests::boot::BootstrapProjectInternal;
using Kavo::BattlePass::BattlePassSaveDataCollection;
using Kavo::BattlePass::ClaimedItem;
using Kavo::BattlePass::IBattlePassController;
using services::LocalStore;
using sys::DateTimeOffset;
using sys::TimeSpan;

// Names the premium track's product both in the store's purchase requests and as the id of its
// binding in the container.
constexpr const char* PremiumId = "com.hollowpine.ringfort.battlepass.premium";

// The project's own start-up with one step added behind it, so the install runs against bindings
// that are already complete.
class BattlePassGame final : public BootstrapProjectInternal {
protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        // The coroutine is static and takes an owning reference by value, so its frame keeps this
        // object alive across the co_await. A member coroutine would hold only a bare this
        // pointer.
        return RunThenInstall(std::static_pointer_cast<BattlePassGame>(shared_from_this()), std::move(token));
    }

private:
    static tasks::Task<> RunThenInstall(sys::Ref<BattlePassGame> self, tasks::CancellationToken token) {
        // The qualified name calls the base version directly. A virtual call would come back to
        // the override above and recurse without end.
        co_await self->BootstrapProjectInternal::RunInternal(std::move(token));
        self->InstallBattlePasses(self->LoadBattlePassSaveData());
    }
};

// Copies the live track collection, in its order, into a vector that EXPECT_EQ can compare with a
// literal list.
std::vector<std::int32_t> Tracks(const sys::Ref<IBattlePassController>& pass) {
    return {pass->UnlockedTracks()->begin(), pass->UnlockedTracks()->end()};
}

// Holds what outlives a single game: the data folder, the store server's folder and the clock.
// Calling Start twice in a test therefore plays a restart over whatever the first game left
// behind.
struct BattlePassInstallTest : ::testing::Test {
    BattlePassInstallTest() {
        // The lambda reads the member at each call through this, so the destructor must reset the
        // clock before the fixture's memory goes away.
        DateTimeOffset::SetClock([this] { return now; });
    }
    ~BattlePassInstallTest() override { DateTimeOffset::ResetClock(); }

    // A start of the game over the same data folder and store server; the terms are accepted once.
    std::unique_ptr<apptests::Game> Start() {
        // Each start gets a new entry and a new store object. The store member then means the
        // latest start's store, while earlier transactions carry over through the shared server
        // folder.
        auto entry = sys::MakeRef<BattlePassGame>();
        store = NewStore();
        entry->store = store;
        auto game = std::make_unique<apptests::Game>(dir.Path(), entry);
        // The acceptance is part of the data folder's state, so a second start over the same
        // folder does not give it again.
        if (!termsAccepted) {
            game->AcceptTerms();
            termsAccepted = true;
        }
        EXPECT_TRUE(game->Until([&] { return game->Bootstrapped(); }));
        // The store starts once the bound objects are initialised; until then purchases fail at once.
        EXPECT_TRUE(game->Until([&] { return store->IsStarted(); }));
        return game;
    }
    sys::Ref<LocalStore> NewStore() const {
        return sys::MakeRef<LocalStore>(
            LocalStore::LoadCatalogue(testsupport::SourceDir() + "/assets/Services/StoreCatalogue.json"),
            dir.File("server"));
    }
    static sys::Ref<IBattlePassController> Pass(const apptests::Game& game) {
        return game.Container()->Get<IBattlePassController>(sys::Any(std::string("SeasonPass")));
    }
    // Reads the save from disk rather than from the running game, so it shows what a restart would
    // find. A missing file leaves the stream failed and yields no bytes, which gives nullopt just
    // as an empty file, an absent record or a null record does.
    std::optional<Kavo::BattlePass::BattlePassSaveData> Saved() const {
        std::ifstream in(dir.File("battlepass.save"), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        if (bytes.empty()) {
            return std::nullopt;
        }
        const auto collection = serialization::Deserialize<BattlePassSaveDataCollection>(bytes);
        const auto* record = collection.Items.find("SeasonPass");
        return record && *record ? std::optional(**record) : std::nullopt;
    }
    std::vector<LocalStore::TransactionState> States() const {
        std::vector<LocalStore::TransactionState> states;
        for (const auto& transaction : store->Transactions()) {
            states.push_back(transaction.state);
        }
        return states;
    }

    DateTimeOffset now{2026, 1, 10, 12, 0, 0, TimeSpan::Zero()};
    // Members are destroyed in reverse order, so the store reference is released before the folder
    // that holds its server data.
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    sys::Ref<LocalStore> store;
    bool termsAccepted = false;
};

TEST_F(BattlePassInstallTest, EachPassIsBoundUnderItsIdAndAClaimIsSavedToItsFileAndRestored) {
    auto game = Start();
    EXPECT_EQ(game->Container()->GetAll<IBattlePassController>().size(), 1u);
    EXPECT_TRUE(game->Container()->Get<Kavo::BattlePass::BattlePassSaveDataController>());
    auto pass = Pass(*game);
    EXPECT_EQ(Tracks(pass), std::vector<std::int32_t>{0}) << "the free track, unlocked by default";
    game->Frames(2);
    EXPECT_TRUE(pass->IsActive()->Value());

    // The balance is taken before the claim, so the check is on the gain of 100 and does not
    // depend on what a new player starts with.
    const auto coins = game->Big("soft-currency");
    pass->AddProgress(25);
    pass->ClaimReward(0, 1);
    EXPECT_EQ(game->Big("soft-currency"), coins + Kavo::BigNumbers::BigNumber(100));
    game->Frames(2);
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Progress, 25);
    EXPECT_EQ(saved->ClaimedItems, (std::vector<ClaimedItem>{ClaimedItem{0, 1}}));
    EXPECT_EQ(saved->UnlockedTracks, std::vector<std::int32_t>{0});

    // The first game is closed before the second opens the same folder, so two games never write
    // one save at the same time.
    game.reset();
    auto again = Start();
    auto restored = Pass(*again);
    EXPECT_EQ(restored->Progress()->Value(), 25);
    EXPECT_FALSE(restored->GetIsClaimable(0, 1)->Value());
    // Level 2 being claimable shows that the progress of 25 came back. Without this check, lost
    // progress would also make level 1 unclaimable and the line above would pass for the wrong
    // reason.
    EXPECT_TRUE(restored->GetIsClaimable(0, 2)->Value());
    try {
        restored->ClaimReward(0, 1);
        ADD_FAILURE() << "claimed twice";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Level is not claimable");
    }
}

TEST_F(BattlePassInstallTest, TwoQuickUnlocksBuyOnceAndAddTheTrackOnce) {
    auto game = Start();
    auto pass = Pass(*game);
    auto first = pass->TryUnlockTrack(1);
    // No frame runs between the two calls, so the first purchase is still open when the second is
    // made.
    auto second = pass->TryUnlockTrack(1);
    ASSERT_TRUE(second.IsCompleted()) << "a second click while the first purchase runs";
    EXPECT_FALSE(second.Result());
    ASSERT_TRUE(game->Until([&] { return first.IsCompleted(); }));
    EXPECT_TRUE(first.Result());
    // The extra frames give a wrongly started second purchase time to show up in the store's
    // request list.
    game->Frames(60);
    EXPECT_EQ(store->PurchaseRequests(), std::vector<std::string>{PremiumId});
    EXPECT_EQ(Tracks(pass), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(States(), std::vector{LocalStore::TransactionState::Completed});
    try {
        // Once the track is owned the call throws, unlike the click during a running purchase,
        // which returns false.
        pass->TryUnlockTrack(1);
        ADD_FAILURE() << "bought twice";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Track is already unlocked");
    }
}

TEST_F(BattlePassInstallTest, ABoughtTrackIsConfirmedToTheStoreOnlyOnceItsFileHoldsIt) {
    auto game = Start();
    auto pass = Pass(*game);
    game->Frames(2);
    // The pass's file cannot be written for now: a folder stands where it goes.
    std::filesystem::remove(dir.File("battlepass.save"));
    // A folder at this path cannot be written as a file, and its child keeps it from being removed
    // as an empty one.
    std::filesystem::create_directories(dir.File("battlepass.save/blocked"));
    auto unlock = pass->TryUnlockTrack(1);
    game->Frames(120);
    EXPECT_EQ(Tracks(pass), (std::vector<std::int32_t>{0, 1})) << "paid and unlocked in the game";
    EXPECT_FALSE(unlock.IsCompleted());
    // The order under test is paid, unlocked, saved, confirmed. While the save is blocked the
    // transaction has to stay pending, so that the store can deliver the payment again if the game
    // dies here.
    EXPECT_EQ(States(), std::vector{LocalStore::TransactionState::Pending})
        << "confirmed before it was saved";

    std::filesystem::remove_all(dir.File("battlepass.save"));
    // Changes the pass once the path is free again. The save that follows must hold both tracks
    // before the waiting unlock finishes.
    pass->AddProgress(1);
    ASSERT_TRUE(game->Until([&] { return unlock.IsCompleted(); }));
    EXPECT_TRUE(unlock.Result());
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->UnlockedTracks, (std::vector<std::int32_t>{0, 1}));
    game->Frames(1);
    EXPECT_EQ(States(), std::vector{LocalStore::TransactionState::Completed});
}

TEST_F(BattlePassInstallTest, AFailedOrCancelledPurchaseGivesFalseAndUnlocksNothing) {
    auto game = Start();
    auto pass = Pass(*game);
    // One game serves all three outcomes, so each attempt meets the pass as the previous failure
    // left it.
    for (auto outcome : {LocalStore::PurchaseOutcome::UserCancelled,
                         LocalStore::PurchaseOutcome::PaymentDeclined, LocalStore::PurchaseOutcome::Fail}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // The outcome has to be queued before the unlock is requested, since the purchase takes it
        // from the store.
        store->QueuePurchase({outcome, 1});
        auto unlock = pass->TryUnlockTrack(1);
        EXPECT_TRUE(game->Until([&] { return unlock.IsCompleted(); }));
        EXPECT_FALSE(unlock.Result());
        EXPECT_EQ(Tracks(pass), std::vector<std::int32_t>{0});
    }
}

TEST_F(BattlePassInstallTest, APurchaseDeliveredAtTheNextStartWithoutARequestUnlocksTheTrackOnce) {
    std::string fileWhenKilled;
    {
        // Paid, and the game killed before the pass's file held the track.
        auto killed = Start();
        store->DeliverUnrequested(PremiumId);
        // The track is unlocked as soon as the delivery returns, with no frame in between.
        EXPECT_EQ(Tracks(Pass(*killed)), (std::vector<std::int32_t>{0, 1}));
        // Taken before any further frame runs, while the file still lists the free track alone.
        fileWhenKilled = testsupport::ReadFile(dir.File("battlepass.save"));
    }
    // A closed game writes its changes on its way out; a killed one leaves the file as it was.
    std::ofstream(dir.File("battlepass.save"), std::ios::binary | std::ios::trunc) << fileWhenKilled;
    // Still the killed game's store object, as the next Start replaces it.
    EXPECT_EQ(States(), std::vector{LocalStore::TransactionState::Pending});
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->UnlockedTracks, std::vector<std::int32_t>{0});
    auto game = Start();
    auto pass = Pass(*game);
    EXPECT_TRUE(
        game->Until([&] { return States() == std::vector{LocalStore::TransactionState::Completed}; }));
    EXPECT_EQ(Tracks(pass), (std::vector<std::int32_t>{0, 1}));
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->UnlockedTracks, (std::vector<std::int32_t>{0, 1}));
    // Delivered again (a second copy of the same payment): the track is not added twice.
    store->DeliverUnrequested(PremiumId);
    game->Frames(3);
    EXPECT_EQ(Tracks(pass), (std::vector<std::int32_t>{0, 1}));
    // The second payment is recorded as a transaction of its own, although the track list stays at
    // 0 and 1.
    EXPECT_EQ(store->Transactions().size(), 2u);
}

TEST_F(BattlePassInstallTest, TheTracksProductIsMadeByTheInstallStepAloneAndOnlyOneHandlerPerProduct) {
    auto game = Start();
    const auto product = game->Container()->Get<Kavo::InAppPurchases::ConsumableInAppPurchase>(
        sys::Any(std::string(PremiumId)));
    ASSERT_TRUE(product);
    // The container and the pass's config must share one product object, not two with equal ids.
    EXPECT_EQ(Pass(*game)->Config()->Tracks[1]->Purchase->Value(), product);
    auto manager = game->Container()->Get<Kavo::InAppPurchases::InAppPurchaseManager>();
    // The install step has already registered a handler for this product, so a second registration
    // is refused and the empty handler given here is not used.
    EXPECT_THROW(manager->RegisterUnrequestedPurchaseHandler(
                     PremiumId, [](sys::Ref<services::Product>) { return tasks::Task<>::CompletedTask(); }),
                 sys::ArgumentException);

    // The game itself makes no product of it.
    apptests::Game plain(dir.File("plain"));
    // This game has a folder of its own, so the terms accepted in the fixture's folder do not
    // count for it.
    plain.AcceptTerms();
    ASSERT_TRUE(plain.Until([&] { return plain.Bootstrapped(); }));
    EXPECT_FALSE(plain.Container()->HasValue<Kavo::InAppPurchases::ConsumableInAppPurchase>(
        sys::Any(std::string(PremiumId))));
    EXPECT_FALSE(plain.Container()->HasValue<IBattlePassController>(sys::Any(std::string("SeasonPass"))));
}

} // namespace
