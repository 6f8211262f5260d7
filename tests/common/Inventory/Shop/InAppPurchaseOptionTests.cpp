/*
 * Runs in-app purchases from the store through a shop offer to the inventory, and checks when the
 * store's transaction is confirmed. A purchase is granted while its transaction is still pending,
 * and the transaction completes only after every reward succeeded; otherwise it stays pending and
 * comes back at the next start through the unrequested-purchase handler. Start simulates a
 * restart: store, manager, offer and shop are rebuilt, while the server directory and the
 * inventory carry over between calls.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/OnlyOncePurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "common/InAppPurchases/PurchaseFixture.h"
#include "common/Inventory/Shop/ShopTestSupport.h"

using namespace Kavo::Shop;
using services::LocalStore;
using shoptests::FakeRequirement;

namespace {

// The store stand-in and its manager, one hard-currency offer of the product "gems.small", and an
// inventory that reports each addition.
struct InAppShopTest : iaptest::PurchaseFixture {
    // Holds the store's state across Start calls, so a transaction left pending in one run is
    // found by the next.
    testsupport::TempDir server;
    // Created once per test and not reset by Start, so balances add up over simulated restarts.
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<Kavo::Inventory::StackableInventoryItem<std::int32_t>>("hard-currency", 0)});
    std::vector<std::string> adds;
    sys::Ref<rx::IDisposable> addSubscription =
        inventory->ObserveAdd()->Subscribe([this](const Kavo::Inventory::InventoryItemChange& change) {
            adds.push_back(change.item->Id() + " from " + change.source);
        });
    sys::Ref<ShopController> shop;
    sys::Ref<InAppPurchasePurchaseOption> option;

    // The subscription's callback writes to a member through the captured pointer, so it is ended
    // here. Tests that build their own option leave the member null and dispose theirs themselves.
    ~InAppShopTest() override {
        addSubscription->Dispose();
        if (option) {
            option->Dispose();
        }
    }

    // A fresh start of the game over the same store server: store, manager, product, offer, shop.
    // `unsold`: store products that no offer sells.
    void Start(std::vector<sys::Ref<IPurchaseReward>> extraRewards = {},
               std::vector<std::string> unsold = {}) {
        // The previous run is taken down before the new store is made. On a first call there is no
        // option yet to dispose.
        if (option) {
            option->Dispose();
        }
        if (manager) {
            manager->Dispose();
        }
        MakeStore(server.Path());
        option = sys::MakeRef<InAppPurchasePurchaseOption>(Consumable("gems.small"));
        option->Initialize();
        for (const auto& id : unsold) {
            Consumable(id);
        }
        std::vector<sys::Ref<IPurchaseReward>> rewards = std::move(extraRewards);
        // Inserted at the front, so the currency is granted before any extra reward. A failing
        // extra reward therefore finds the 80 already in the inventory.
        rewards.insert(rewards.begin(), sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "hard-currency", 80,
                                                                               "HardCurrencyOffers_0"));
        auto offer = sys::MakeRef<ShopOfferController>("HardCurrencyOffers_0", "A few gems",
                                                       "HardCurrencyOffers", 0, std::move(rewards),
                                                       std::vector<sys::Ref<IPurchaseOption>>{option});
        shop = sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{offer});
        // The handler holds the shop weakly, so it does not keep a replaced shop alive. If the
        // shop is gone, the handler answers with a faulted task instead of reporting a grant.
        sys::WeakRef<ShopController> weakShop = shop;
        manager->RegisterUnrequestedPurchaseHandler(
            "gems.small", [weakShop](sys::Ref<services::Product> product) -> tasks::Task<> {
                if (auto s = weakShop.lock()) {
                    return s->GrantUndeliveredPurchase(product->Definition().id);
                }
                return tasks::Task<>::FromException(sys::InvalidOperationException("no shop"));
            });
        // Comes last because starting can deliver purchases left pending by an earlier run; the
        // products, the shop and the handler have to be in place by then.
        StartStore();
    }
    sys::Ref<ShopOfferController> Offer() const { return shop->FindOffer("HardCurrencyOffers", 0); }
    std::int32_t Hard() const {
        return inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value();
    }
    tasks::Task<ShopOfferController::Result> Buy() { return Offer()->TryPurchase(option); }
};

TEST_F(InAppShopTest, AvailableWithTheStoreAndHeldBackByARequirement) {
    MakeStore();
    auto product = Consumable("gems.small");
    auto requirement = sys::MakeRef<FakeRequirement>("r", true);
    auto inApp = sys::MakeRef<InAppPurchasePurchaseOption>(
        product, std::vector<sys::Ref<IPurchaseOptionRequirement>>{requirement});
    inApp->Initialize();
    // Until the store has started, the option is unavailable and shows a placeholder instead of a
    // price.
    EXPECT_FALSE(inApp->IsAvailable()->Value());
    EXPECT_EQ(inApp->LocalizedPrice(), "Not available");
    StartStore();
    EXPECT_TRUE(inApp->IsAvailable()->Value());
    EXPECT_EQ(inApp->LocalizedPrice(), "$0.99");
    // The unmet requirement makes the option unavailable, yet it can still be fulfilled: the two
    // flags are separate.
    requirement->flag->SetValue(false);
    EXPECT_FALSE(inApp->IsAvailable()->Value());
    EXPECT_TRUE(inApp->CanBeFulfilled()->Value());
    inApp->Dispose();
}

// An in-app option checks no requirement: the store purchase runs even while one is unmet.
TEST_F(InAppShopTest, PurchaseRunsWithAnUnmetRequirementAndUsesItOnSuccess) {
    MakeStore();
    // Constructed as already bought, so the requirement is unmet from the beginning.
    auto once = sys::MakeRef<OnlyOncePurchaseOptionRequirement>(true);
    auto inApp = sys::MakeRef<InAppPurchasePurchaseOption>(
        Consumable("gems.small"), std::vector<sys::Ref<IPurchaseOptionRequirement>>{once});
    inApp->Initialize();
    StartStore();
    auto result = inApp->TryFulfill();
    RunUntilDone(result);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result().IsSuccess());
    EXPECT_EQ(store->PurchaseRequests(), std::vector<std::string>{"gems.small"});
    inApp->Dispose();
}

TEST_F(InAppShopTest, FailedStorePurchaseAnswersPurchaseFailed) {
    // Each outcome gets a fresh start, but the inventory is shared, so the zero balance after the
    // loop covers all three.
    for (auto outcome : {LocalStore::PurchaseOutcome::UserCancelled,
                         LocalStore::PurchaseOutcome::PaymentDeclined, LocalStore::PurchaseOutcome::Fail}) {
        Start();
        store->QueuePurchase({outcome, 1});
        auto result = Buy();
        RunUntilDone(result);
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(result.Result().FailureReason(), "Purchase failed");
    }
    EXPECT_EQ(Hard(), 0);
}

// The whole way: the store purchase, the currency in the inventory under the offer's id, and the
// store's transaction confirmed only after that.
TEST_F(InAppShopTest, HardCurrencyOfferIsBoughtGrantedAndThenConfirmed) {
    std::vector<std::string> steps;
    auto probe = sys::MakeRef<shoptests::StepReward>("granted", &steps);
    // Its step runs before it logs its own name, so "pending" followed by "granted" shows the
    // transaction was still open during the grant.
    probe->step = [this, &steps] {
        steps.push_back(store->Transactions().back().state == LocalStore::TransactionState::Pending
                            ? "pending"
                            : "confirmed");
    };
    Start({probe});
    std::vector<std::string> purchases;
    auto s = shop->OnShopOfferPurchased()->Subscribe(
        [&](const ShopOfferPurchase& p) { purchases.push_back(p.offer->Id()); });
    auto result = Buy();
    RunUntilDone(result);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result().IsSuccess());
    EXPECT_EQ(Hard(), 80);
    // A single entry proves one addition, with the offer's id as its source.
    EXPECT_EQ(adds, std::vector<std::string>{"hard-currency from HardCurrencyOffers_0"});
    EXPECT_EQ(steps, (std::vector<std::string>{"pending", "granted"}));
    EXPECT_EQ(States(), std::vector<LocalStore::TransactionState>{LocalStore::TransactionState::Completed});
    EXPECT_EQ(purchases, std::vector<std::string>{"HardCurrencyOffers_0"});
    s->Dispose();

    // Nothing is delivered again at the next start.
    Start();
    // The frames give the store a chance to deliver again; an unchanged balance of 80 shows that a
    // completed transaction is not repeated.
    Frames(5);
    EXPECT_EQ(Hard(), 80);
}

// A grant that fails after the store took the money: not confirmed, delivered again at the next
// start, granted then, once.
TEST_F(InAppShopTest, GrantThatFailsAfterPaymentIsRetriedAtTheNextStartAndGrantedOnce) {
    int attempts = 0;
    auto flaky = sys::MakeRef<shoptests::StepReward>("flaky", nullptr);
    // The counter lives outside the reward and survives restarts: attempt 1 throws, later attempts
    // succeed.
    flaky->step = [&attempts] {
        if (++attempts == 1) {
            throw sys::InvalidOperationException("the inventory is not ready");
        }
    };
    Start({flaky});
    auto result = Buy();
    RunUntilDone(result);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result().FailureReason(), "Rewards could not be granted");
    EXPECT_EQ(States(), std::vector<LocalStore::TransactionState>{LocalStore::TransactionState::Pending});
    EXPECT_TRUE(
        log->Contains(sys::LogLevel::Error,
                      "The purchase of gems.small stays unconfirmed, so the store delivers it again at the "
                      "next start"));
    // The first reward went in before the failing one.
    EXPECT_EQ(Hard(), 80);

    Start({flaky});
    Frames(5);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(States(), std::vector<LocalStore::TransactionState>{LocalStore::TransactionState::Completed});
    // The currency reward comes first and ran in both attempts, so the balance is 80 + 80 = 160.
    // Rewards granted before a failure are not taken back.
    EXPECT_EQ(Hard(), 160);

    // The transaction is completed by now, so a third start changes neither the attempt count nor
    // the balance.
    Start({flaky});
    Frames(5);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Hard(), 160);
}

TEST_F(InAppShopTest, UndeliveredPurchaseOfAProductNoOfferSellsStaysUnconfirmed) {
    // The second product is known to the store, but no offer sells it and no handler is registered
    // for it.
    Start({}, {"gems.large"});
    auto grant = shop->GrantUndeliveredPurchase("gems.large");
    // The task is already faulted when the call returns; no frame is needed.
    EXPECT_TRUE(grant.IsFaulted());
    store->DeliverUnrequested("gems.large");
    Frames(3);
    EXPECT_EQ(States(), std::vector<LocalStore::TransactionState>{LocalStore::TransactionState::Pending});
    EXPECT_EQ(Hard(), 0);
}

} // namespace
