/*
 * Exercises the purchase manager through the fixture's store: starting and retrying, requested
 * purchases, and purchases that the store delivers unasked. A requested purchase shows the
 * overlay, waits for the store, may pass through a server handler, and ends as success or failure;
 * a consumable's transaction then stays pending until the caller confirms it. Unasked purchases go
 * to a handler registered for their product and are confirmed after its grant. Most tests follow
 * one order: make the store, make the products, start, then queue outcomes and run frames.
 */
#include "PurchaseFixture.h"
#include "Requests/RequestException.h"
#include "tasks/TaskCompletionSource.h"

using namespace iaptest;
using State = PurchaseResultState;
using TState = LocalStore::TransactionState;

namespace {

// A server handler that keeps each payload and answers as told.
class RecordingHandler final : public RequestHandler {
public:
    tasks::Task<PurchasePayload> Handle(const PurchasePayload& request) override {
        // Kept before the answer is chosen, so a rejected payload can be inspected as well. Both
        // answers are finished tasks and add no waiting of their own.
        payloads.push_back(request);
        if (reject) {
            return tasks::Task<PurchasePayload>::FromException(
                Kavo::Requests::RequestException("receipt refused"));
        }
        return tasks::Task<PurchasePayload>::FromResult({});
    }
    std::vector<PurchasePayload> payloads;
    bool reject = false;
};

} // namespace

using PurchaseTest = PurchaseFixture;

TEST_F(PurchaseTest, PricesAreNotAvailableUntilTheStoreHasStarted) {
    MakeStore();
    auto gems = Consumable("gems.small");
    auto noAds = NoAds();
    EXPECT_EQ(gems->GetLocalizedPrice(), "Not available");
    EXPECT_FALSE(gems->IsAvailable()->Value());
    EXPECT_FALSE(noAds->IsAvailable()->Value());
    StartStore();
    EXPECT_TRUE(manager->IsInitialized()->Value());
    EXPECT_EQ(gems->GetLocalizedPrice(), "$0.99");
    EXPECT_EQ(noAds->GetLocalizedPrice(), "$2.99");
    // An id that the store does not know gives the same text as a store that has not started,
    // instead of an error.
    EXPECT_EQ(manager->GetLocalizedPrice("unknown.product"), "Not available");
    EXPECT_TRUE(gems->IsAvailable()->Value());
    EXPECT_TRUE(noAds->IsAvailable()->Value());
    EXPECT_FALSE(noAds->IsPurchased()->Value());
}

TEST_F(PurchaseTest, APurchaseBeforeTheStoreHasStartedFailsAtOnceAndChangesNothing) {
    MakeStore();
    auto gems = Consumable("gems.small");
    auto purchase = gems->PurchaseAsync(std::nullopt);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_EQ(purchase.Result(), State::Failed);
    // The manager refuses directly too, so the rule does not rest on the product class alone.
    auto direct = manager->Purchase("gems.small");
    ASSERT_TRUE(direct.IsCompleted());
    EXPECT_EQ(direct.Result().State, State::Failed);
    // A refused purchase must not flash the overlay or leave the manager marked as purchasing;
    // either would block the later purchase below.
    EXPECT_EQ(overlay->loads, 0);
    EXPECT_FALSE(manager->IsPurchasing());
    EXPECT_TRUE(store->PurchaseRequests().empty());
    // The store still starts normally afterwards.
    StartStore();
    auto later = gems->PurchaseAsync(std::nullopt);
    RunUntilDone(later);
    EXPECT_EQ(later.Result(), State::Success);
}

TEST_F(PurchaseTest, TwoPurchasesRunOneAfterTheOther) {
    MakeStore();
    auto small = Consumable("gems.small");
    auto large = Consumable("gems.large");
    StartStore();
    store->QueuePurchase({LocalStore::PurchaseOutcome::Success, 3});
    store->QueuePurchase({LocalStore::PurchaseOutcome::Success, 3});
    auto first = small->PurchaseAsync(std::nullopt);
    auto second = large->PurchaseAsync(std::nullopt);
    // Both calls have been made, but the second request is held back until the first purchase has
    // ended.
    EXPECT_EQ(store->PurchaseRequests(), std::vector<std::string>{"gems.small"});
    RunUntilDone(first);
    EXPECT_EQ(first.Result(), State::Success);
    EXPECT_FALSE(second.IsCompleted());
    // The waiting purchase takes its turn on a later frame, not inside the completion of the first
    // one.
    Frames(1);
    EXPECT_EQ(store->PurchaseRequests(), (std::vector<std::string>{"gems.small", "gems.large"}));
    RunUntilDone(second);
    EXPECT_EQ(second.Result(), State::Success);
    // Every purchase shows and hides the overlay for itself, so the two of them give two loads and
    // two unloads.
    EXPECT_EQ(overlay->loads, 2);
    EXPECT_EQ(overlay->unloads, 2);
}

TEST_F(PurchaseTest, EachOutcomeShowsAndHidesTheOverlayAndReportsFailures) {
    struct Case {
        const char* name;
        LocalStore::PurchaseOutcome outcome;
        State expected;
        const char* crashLog;
        bool exceptionLogged;
    };
    // A null crashLog means that no failure is reported. A cancellation by the user counts as a
    // failure and is logged like a declined payment; the plain Fail outcome also logs an
    // exception.
    const std::vector<Case> cases{
        {"success", LocalStore::PurchaseOutcome::Success, State::Success, nullptr, false},
        {"cancelled", LocalStore::PurchaseOutcome::UserCancelled, State::Failed,
         "Purchase failed: UserCancelled", false},
        {"declined", LocalStore::PurchaseOutcome::PaymentDeclined, State::Failed,
         "Purchase failed: PaymentDeclined", false},
        {"failed", LocalStore::PurchaseOutcome::Fail, State::Failed, "Purchase failed: Unknown", true},
    };
    MakeStore();
    auto gems = Consumable("gems.small");
    StartStore();
    std::vector<services::PurchaseFailureReason> errors;
    auto sub = manager->OnPurchaseError()->Subscribe(
        [&](const InAppPurchaseManager::PurchaseError& e) { errors.push_back(e.reason); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one manager and one product, so the counters and logs are emptied to let
        // each case be checked by itself.
        crash->Clear();
        log->Clear();
        errors.clear();
        overlay->loads = overlay->unloads = 0;
        store->QueuePurchase({c.outcome, 2});
        auto purchase = gems->PurchaseAsync(std::nullopt);
        // The overlay is up as soon as the call returns, before any frame has run.
        EXPECT_EQ(overlay->loads, 1);
        EXPECT_EQ(overlay->unloads, 0);
        RunUntilDone(purchase);
        EXPECT_EQ(purchase.Result(), c.expected);
        EXPECT_EQ(overlay->unloads, 1);
        // Failures have to release the manager as well, or the next case could not begin. The
        // success case is left unconfirmed, and that does not hold up the following purchases
        // either.
        EXPECT_FALSE(manager->IsPurchasing());
        if (c.crashLog) {
            EXPECT_EQ(crash->Texts(services::CrashReportKind::Log), std::vector<std::string>{c.crashLog});
            EXPECT_EQ(errors.size(), 1u);
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_EQ(log->Count(sys::LogLevel::Exception), c.exceptionLogged ? 1u : 0u);
    }
    sub->Dispose();
}

TEST_F(PurchaseTest, ARequestedPurchaseStaysPendingUntilTheCallerConfirmsIt) {
    MakeStore();
    auto gems = Consumable("gems.small");
    StartStore();
    std::vector<bool> successes;
    auto sub = manager->OnPurchaseSuccessful()->Subscribe(
        [&](const InAppPurchaseManager::PurchaseSuccessful& s) { successes.push_back(s.isRestored); });
    auto purchase = gems->PurchaseAsync(std::nullopt);
    RunUntilDone(purchase);
    ASSERT_EQ(purchase.Result(), State::Success);
    // The success signal comes before the confirmation and is marked as not restored.
    EXPECT_EQ(successes, std::vector<bool>{false});
    // The transaction stays open on purpose: if the game stopped before granting the gems, an
    // unconfirmed purchase could still be delivered again.
    EXPECT_EQ(States(), std::vector<TState>{TState::Pending});
    // The caller grants, then confirms.
    gems->ConfirmPurchase();
    EXPECT_EQ(States(), std::vector<TState>{TState::Completed});
    // A consumable stays available.
    EXPECT_TRUE(gems->IsAvailable()->Value());
    sub->Dispose();
}

TEST_F(PurchaseTest, APurchaseThatNeverAnswersTimesOutAndTheNextOneCompletes) {
    MakeStore();
    auto small = Consumable("gems.small");
    auto large = Consumable("gems.large");
    StartStore();
    int granted = 0;
    // Unlike products, handlers may be registered after the store has started. This one has no
    // part in the requested purchase and waits for the late answer.
    manager->RegisterUnrequestedPurchaseHandler("gems.small", [&](sys::Ref<services::Product>) {
        ++granted;
        return tasks::Task<>::CompletedTask();
    });
    store->QueuePurchase({LocalStore::PurchaseOutcome::NeverAnswer, 0});
    auto stuck = small->PurchaseAsync(std::nullopt);
    auto next = large->PurchaseAsync(std::nullopt);
    // 1195 frames of 0.25 seconds make 298.75 seconds, just short of the 300 second limit; ten
    // more bring it to 301.25.
    Frames(1195, 0.25);
    EXPECT_FALSE(stuck.IsCompleted());
    Frames(10, 0.25);
    ASSERT_TRUE(stuck.IsCompleted());
    EXPECT_EQ(stuck.Result(), State::Failed);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning,
                              "The purchase of gems.small had no answer in 300 seconds; it ends as failed"));
    // The time-out frees the queue, so the purchase that waited behind the stuck one now runs to
    // its end.
    RunUntilDone(next);
    EXPECT_EQ(next.Result(), State::Success);
    EXPECT_EQ(overlay->loads, 2);
    EXPECT_EQ(overlay->unloads, 2);
    // The store's answer after the time-out is granted once, through the handler, and confirmed.
    store->AnswerUnanswered("gems.small");
    Frames(2);
    EXPECT_EQ(granted, 1);
    ASSERT_EQ(store->Transactions().size(), 2u);
    // The late purchase is second because gems.large was bought while it was still unanswered.
    EXPECT_EQ(store->Transactions()[1].productId, "gems.small");
    EXPECT_EQ(store->Transactions()[1].state, TState::Completed);
}

TEST_F(PurchaseTest, AnUnrequestedPurchaseIsGrantedOnceAndConfirmedOnlyAfterTheGrant) {
    testsupport::TempDir server;
    MakeStore(server.Path());
    auto gems = Consumable("gems.small");
    StartStore();
    // Keeps the grant open for as long as the test likes, which makes the time between granting
    // and confirming visible.
    tasks::TaskCompletionSource<> grant;
    int grants = 0;
    manager->RegisterUnrequestedPurchaseHandler("gems.small", [&](sys::Ref<services::Product> product) {
        EXPECT_EQ(product->Definition().id, "gems.small");
        ++grants;
        return grant.Task();
    });
    store->DeliverUnrequested("gems.small");
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(States(), std::vector<TState>{TState::Pending});
    // Passing time alone must not confirm it: if the app stopped now, the player's purchase would
    // be lost.
    Frames(3);
    EXPECT_EQ(States(), std::vector<TState>{TState::Pending});
    grant.TrySetResult();
    // Confirmed as soon as the grant completes, with no frame in between.
    EXPECT_EQ(States(), std::vector<TState>{TState::Completed});
    EXPECT_EQ(grants, 1);
}

TEST_F(PurchaseTest, UnrequestedPurchasesGoToTheHandlerOfTheirProductAndOneProductHasOneHandler) {
    MakeStore();
    auto small = Consumable("gems.small");
    auto large = Consumable("gems.large");
    std::vector<std::string> grants;
    // Builds a handler that notes its own name with the product id, so an entry shows both who was
    // called and for what. The name is copied because the inner function outlives this call.
    auto handler = [&](const std::string& name) {
        return [&grants, name](sys::Ref<services::Product> product) {
            grants.push_back(name + ":" + product->Definition().id);
            return tasks::Task<>::CompletedTask();
        };
    };
    manager->RegisterUnrequestedPurchaseHandler("gems.small", handler("shop"));
    manager->RegisterUnrequestedPurchaseHandler("gems.large", handler("pass"));
    try {
        // Refused instead of replacing the first handler; the "pass" entry at the end shows that
        // the first one is still in place.
        manager->RegisterUnrequestedPurchaseHandler("gems.large", handler("other"));
        ADD_FAILURE() << "a second handler for one product";
    } catch (const sys::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An unrequested-purchase handler is already registered for gems.large");
    }
    StartStore();
    store->DeliverUnrequested("gems.large");
    store->DeliverUnrequested("gems.small");
    // The entries follow the order of delivery, not the order of registration.
    EXPECT_EQ(grants, (std::vector<std::string>{"pass:gems.large", "shop:gems.small"}));
}

TEST_F(PurchaseTest, WithoutAHandlerAnUnrequestedPurchaseWaitsForTheNextStart) {
    testsupport::TempDir server;
    MakeStore(server.Path());
    {
        auto gems = Consumable("gems.small");
        StartStore();
        store->DeliverUnrequested("gems.small");
        EXPECT_TRUE(log->Contains(sys::LogLevel::Error,
                                  "Purchased product gems.small is neither pending nor "
                                  "non-consumable; it stays unconfirmed until a handler grants it"));
        // With nobody to grant it, confirming would take the money and give nothing, so the
        // transaction is left open.
        EXPECT_EQ(States(), std::vector<TState>{TState::Pending});
        manager->Dispose();
    }
    // The next run's store delivers it again; this time a handler takes it.
    MakeStore(server.Path());
    auto gems = Consumable("gems.small");
    int grants = 0;
    // Registered before the start, because the redelivery happens while the store starts.
    manager->RegisterUnrequestedPurchaseHandler("gems.small", [&](sys::Ref<services::Product>) {
        ++grants;
        return tasks::Task<>::CompletedTask();
    });
    StartStore();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(States(), std::vector<TState>{TState::Completed});
    EXPECT_EQ(store->Transactions()[0].deliveries, 1);
}

TEST_F(PurchaseTest, AFailedStoreStartIsRetriedWithAGrowingWait) {
    MakeStore();
    auto gems = Consumable("gems.small");
    // Two failures are queued; the third start has no queued outcome and succeeds.
    store->QueueStart({LocalStore::StartOutcome::Fail, 1,
                       services::InitializationFailureReason::PurchasingUnavailable,
                       "GoogleBillingResponseCode: NetworkError"});
    store->QueueStart(
        {LocalStore::StartOutcome::Fail, 1, services::InitializationFailureReason::AppNotKnown, "bad app"});
    StartStore(3);
    EXPECT_FALSE(manager->IsInitialized()->Value());
    // A start that fails through the network is expected on phones, so it goes to the crash
    // reporter as a plain log entry. The other failure below is reported as an exception.
    EXPECT_EQ(crash->Texts(services::CrashReportKind::Log),
              std::vector<std::string>{"Iap initialization failed due to network error"});
    // The first wait is 2 seconds, so these 2.5 seconds cover the second start and its failure.
    Frames(10, 0.25);
    EXPECT_EQ(store->StartCount(), 2);
    EXPECT_EQ(crash->Texts(services::CrashReportKind::Exception),
              std::vector<std::string>{
                  "InvalidOperationException: Iap initialization failed: AppNotKnown bad app"});
    // The second wait is longer: 3.5 more seconds bring no new start, and another half second
    // does.
    Frames(14, 0.25);
    EXPECT_EQ(store->StartCount(), 2);
    Frames(2, 0.25);
    EXPECT_EQ(store->StartCount(), 3);
    Frames(2);
    EXPECT_TRUE(manager->IsInitialized()->Value());
    EXPECT_TRUE(gems->IsAvailable()->Value());
    EXPECT_EQ(InAppPurchaseManager::StartRetryDelaySeconds(1), 2.0);
    // Doubling from 2 seconds would give 1024 after ten failures; the wait is held at 64.
    EXPECT_EQ(InAppPurchaseManager::StartRetryDelaySeconds(10), 64.0);
}

TEST_F(PurchaseTest, ADisposedManagerLeavesNoRetryRunning) {
    MakeStore();
    auto gems = Consumable("gems.small");
    store->QueueStart({LocalStore::StartOutcome::Fail, 1, {}, "down"});
    StartStore(3);
    // Proves that a retry is really waiting; otherwise the zero below would say nothing.
    EXPECT_GT(testsupport::PendingWaits(loop), 0u);
    manager->Dispose();
    // The cancelled wait leaves the loop when the loop next runs.
    Frames(1);
    EXPECT_EQ(testsupport::PendingWaits(loop), 0u);
    // 100 seconds, longer than the 64 second wait checked in the retry test, and still just the
    // one start.
    Frames(400, 0.25);
    EXPECT_EQ(store->StartCount(), 1);
}

TEST_F(PurchaseTest, ADuplicateExtraPayloadKeyDoesNotFailAPaidPurchase) {
    MakeStore();
    auto handler = sys::MakeRef<RecordingHandler>();
    auto gems = Consumable("gems.small", handler);
    StartStore();
    PurchasePayload extra;
    // Collides with a key that the purchase fills in itself. The player has already paid by the
    // time the payload is built, so the clash is settled with a warning and not an exception.
    extra["productId"] = sys::Any(std::string("someone.else"));
    extra["level"] = sys::Any(std::int32_t{4});
    auto purchase = gems->PurchaseAsync(extra);
    RunUntilDone(purchase);
    EXPECT_EQ(purchase.Result(), State::Success);
    ASSERT_EQ(handler->payloads.size(), 1u);
    const auto& payload = handler->payloads[0];
    // The purchase's own value wins over the caller's, while "level", which does not collide, is
    // passed on unchanged.
    EXPECT_EQ(payload.at("productId").Get<std::string>(), "gems.small");
    EXPECT_EQ(payload.at("level").Get<std::int32_t>(), 4);
    EXPECT_FALSE(payload.at("receipt").Get<std::string>().empty());
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning,
                              "The extra payload of the purchase of gems.small repeats the key "
                              "productId; it was left out"));
}

TEST_F(PurchaseTest, APurchaseTheServerRejectsFailsGrantsNothingAndStaysUnconfirmed) {
    MakeStore();
    auto handler = sys::MakeRef<RecordingHandler>();
    // One handler serves both products, so the consumable and the non-consumable meet the same
    // refusal.
    handler->reject = true;
    auto gems = Consumable("gems.small", handler);
    auto noAds = NoAds(false, handler);
    StartStore();
    auto consumable = gems->PurchaseAsync(std::nullopt);
    RunUntilDone(consumable);
    EXPECT_EQ(consumable.Result(), State::Failed);
    auto nonConsumable = noAds->PurchaseAsync(std::nullopt);
    RunUntilDone(nonConsumable);
    EXPECT_EQ(nonConsumable.Result(), State::Failed);
    // The store took the payment, but ownership waits for the server's agreement.
    EXPECT_FALSE(noAds->IsPurchased()->Value());
    // Neither is confirmed, not even the non-consumable, which confirms itself when the server
    // accepts. Confirming would close a purchase that gave the player nothing.
    EXPECT_EQ(States(), (std::vector<TState>{TState::Pending, TState::Pending}));
    // The overlay is hidden on this path too, though the error arises after the store has
    // answered.
    EXPECT_EQ(overlay->loads, 2);
    EXPECT_EQ(overlay->unloads, 2);
}

TEST_F(PurchaseTest, RegistrationRules) {
    MakeStore();
    auto gems = Consumable("gems.small");
    // The inner catch checks the message and rethrows, so that EXPECT_THROW can check the type as
    // well.
    EXPECT_THROW(
        {
            try {
                Consumable("gems.small");
            } catch (const sys::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: gems.small");
                throw;
            }
        },
        sys::ArgumentException);
    StartStore();
    try {
        // This id has not been used before, so the refusal comes from the late moment and not from
        // a duplicate key.
        Consumable("gems.large");
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot register IAP after initialization");
    }
}
