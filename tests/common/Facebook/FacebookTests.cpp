#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "Facebook/BootstrapFacebookSDK.h"
#include "Facebook/FacebookIAPAnalyticsListener.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "services/store/LocalStore.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>

using namespace Kavo;
using services::LocalSocialSdk;

namespace {

struct FacebookTest : ::testing::Test {
    // Time moves only through these calls, so a test can pass a ten-second timeout without really
    // waiting.
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(seconds);
        }
    }
    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    sys::Ref<LocalSocialSdk> sdk = sys::MakeRef<LocalSocialSdk>();
    sys::Ref<Bootstrap::BootstrappingContainer> container = sys::MakeRef<Bootstrap::BootstrappingContainer>();
};

} // namespace

TEST_F(FacebookTest, TheStepNeverFailsTheStartUp) {
    struct Case {
        const char* name;
        LocalSocialSdk::StartOutcome outcome;
        int frames;
        int activations;
        const char* error;
        const char* warning;
    };
    // The first two outcomes need no frames because the step completes within the call. The silent
    // one gets 41 frames of 0.25 s, or 10.25 s, just past the 10-second limit.
    for (const auto& c : std::vector<Case>{
             {"starts", LocalSocialSdk::StartOutcome::Start, 0, 1, nullptr, nullptr},
             {"fails", LocalSocialSdk::StartOutcome::Fail, 0, 0, "Failed to Initialize the Facebook SDK",
              nullptr},
             {"silent", LocalSocialSdk::StartOutcome::NeverAnswer, 41, 0, nullptr,
              "The social SDK's start did not answer within 10 seconds; going on without it"}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // A new SDK for each case keeps the activation count from carrying over.
        sdk = sys::MakeRef<LocalSocialSdk>();
        sdk->SetStartOutcome(c.outcome);
        auto step = sys::MakeRef<Facebook::BootstrapFacebookSDK>(sdk);
        auto run = step->Run(container, {});
        Frames(c.frames, 0.25);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(sdk->Activations(), c.activations);
        // The count is checked even when no error is expected, so a stray error fails the case
        // too.
        EXPECT_EQ(log->Count(sys::LogLevel::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_TRUE(log->Contains(sys::LogLevel::Error, c.error));
        }
        if (c.warning) {
            EXPECT_TRUE(log->Contains(sys::LogLevel::Warning, c.warning));
        }
    }
    // An SDK that has started already is only activated.
    auto step = sys::MakeRef<Facebook::BootstrapFacebookSDK>(sdk);
    sdk->SetStartOutcome(LocalSocialSdk::StartOutcome::Start);
    // This SDK is left from the silent case, where the step asked it to start once. Starting it
    // directly makes two, and the count staying at 2 below shows that the step did not ask again.
    sdk->Initialize(nullptr);
    ASSERT_TRUE(step->Run(container, {}).IsCompletedSuccessfully());
    EXPECT_EQ(sdk->InitializeCount(), 2);
    EXPECT_EQ(sdk->Activations(), 1);
}

TEST_F(FacebookTest, NewPurchasesAreReportedAndRestoredOnesAreNotReportedAgain) {
    // The folder outlives both runs and is what carries the purchase from the first store to the
    // second.
    testsupport::TempDir server;
    const auto catalogue = services::LocalStore::ParseCatalogue(
        R"({"products": [{"id": "noads", "type": "NonConsumable", "price": 2.99, "currency": "EUR"}]})");
    auto run = [&](bool buy) {
        auto store = sys::MakeRef<services::LocalStore>(catalogue, server.Path());
        auto manager = sys::MakeRef<InAppPurchases::InAppPurchaseManager>(
            store, sys::MakeRef<services::LocalCrashReporter>());
        auto noAds = sys::MakeRef<InAppPurchases::NonConsumableInAppPurchase>("noads", manager, nullptr,
                                                                              nullptr, false);
        auto listener = sys::MakeRef<Facebook::FacebookIAPAnalyticsListener>(manager, sdk);
        // The listener is initialized before the manager, so it is already in place for whatever
        // the manager does while starting, restoring included.
        listener->Initialize();
        noAds->Initialize();
        manager->Initialize();
        Frames(3);
        EXPECT_TRUE(manager->IsInitialized()->Value());
        if (buy) {
            auto purchase = noAds->PurchaseAsync(std::nullopt);
            Frames(3);
            EXPECT_EQ(purchase.Result(), InAppPurchases::PurchaseResultState::Success);
        }
        // Holds in both runs: in the first through the purchase, in the second through the restore
        // alone.
        EXPECT_TRUE(noAds->IsPurchased()->Value());
        listener->Dispose();
        manager->Dispose();
    };
    run(true);
    EXPECT_EQ(sdk->Purchases(), (std::vector<LocalSocialSdk::Purchase>{{2.99, "EUR"}}));
    // The next start restores the product; the social SDK hears nothing new.
    run(false);
    // The SDK object is shared by both runs, so a repeated report would make this 2.
    EXPECT_EQ(sdk->Purchases().size(), 1u);
}
