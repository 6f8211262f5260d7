/*
 * Checks that advert revenue, purchases and analytics events end up as the right calls on a
 * recording attribution SDK. The fixture binds a user id, an advert provider and a purchase
 * manager in a container; the bootstrap step starts the SDK and adds a controller and two
 * listeners, which then turn the provider's revenue stream and the manager's purchase results into
 * SDK calls. The last two tests leave the container out and drive the controller or the analytics
 * service directly.
 */
#include "Ads/IRewardedAdProvider.h"
#include "Ads/NoAdsAdProvider.h"
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "Singular/BootstrapSingular.h"
#include "Singular/SingularAdsAnalyticsListener.h"
#include "Singular/SingularAnalyticsService.h"
#include "Singular/SingularIAPAnalyticsListener.h"
#include "rx/Subject.h"
#include "services/store/LocalStore.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>

using namespace Kavo;
using services::LocalAttributionSdk;

namespace {

// An advert provider whose revenue reports the test sends.
class RevenueProvider final : public Ads::IRewardedAdProvider {
public:
    bool IsRewardedAdReady(const std::string&) override { return false; }
    void LoadRewardedAd(const std::string&) override {}
    tasks::Task<Ads::IRewardedAd::ShowResult> ShowRewardedAd(const std::string&,
                                                             const std::string&) override {
        return tasks::Task<Ads::IRewardedAd::ShowResult>::FromResult(Ads::IRewardedAd::ShowResult::Failure);
    }
    sys::Ref<rx::IObservable<Ads::RevenuePaidData>> OnRevenuePaid() override { return revenue; }
    sys::Ref<rx::IObservable<bool>> OnAdShown() override { return shown; }
    sys::Ref<rx::IObservable<sys::TimeSpan>> OnAdShownDuration() override { return durations; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsWatchingAd() override { return watching; }

    // Public so that a test can push a report with OnNext; OnRevenuePaid hands out this same
    // subject, so the listener hears what the test sends.
    sys::Ref<rx::Subject<Ads::RevenuePaidData>> revenue = sys::MakeRef<rx::Subject<Ads::RevenuePaidData>>();
    sys::Ref<rx::Subject<bool>> shown = sys::MakeRef<rx::Subject<bool>>();
    sys::Ref<rx::Subject<sys::TimeSpan>> durations = sys::MakeRef<rx::Subject<sys::TimeSpan>>();
    sys::Ref<rx::ReactiveProperty<bool>> watching = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
};

class SingularTest : public ::testing::Test {
protected:
    SingularTest() {
        // Bound under the id SDKUserId, the same name RunStep gives the step, which is how user-9
        // becomes the SDK's custom user id.
        container->Bind<std::string>("user-9", sys::Any(std::string("SDKUserId")));
        container->Bind<Ads::IRewardedAdProvider>(provider);
        container->Bind<InAppPurchases::InAppPurchaseManager>(manager);
    }
    ~SingularTest() override { manager->Dispose(); }

    tasks::Task<> RunStep() {
        // The step is built here and not in the constructor, so that a test can replace
        // advertisingId or set the SDK's failure first. The fixture keeps it alive after the call
        // returns.
        step =
            sys::MakeRef<Singular::BootstrapSingular>("SDKUserId", "SingularSDKObject", sdk, advertisingId);
        return step->Run(container, {});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(1.0 / 60.0);
        }
    }

    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    sys::Ref<LocalAttributionSdk> sdk = sys::MakeRef<LocalAttributionSdk>();
    sys::Ref<services::LocalAdvertisingIdProvider> advertisingId =
        sys::MakeRef<services::LocalAdvertisingIdProvider>();
    sys::Ref<RevenueProvider> provider = sys::MakeRef<RevenueProvider>();
    sys::Ref<services::LocalStore> store =
        sys::MakeRef<services::LocalStore>(services::LocalStore::ParseCatalogue(
            R"({"products": [{"id": "gems", "type": "Consumable", "price": 1.99, "currency": "EUR"}]})"));
    // Declared after store because its initialiser uses it, and members are built in declaration
    // order.
    sys::Ref<InAppPurchases::InAppPurchaseManager> manager =
        sys::MakeRef<InAppPurchases::InAppPurchaseManager>(store,
                                                           sys::MakeRef<services::LocalCrashReporter>());
    sys::Ref<Bootstrap::BootstrappingContainer> container = sys::MakeRef<Bootstrap::BootstrappingContainer>();
    sys::Ref<Singular::BootstrapSingular> step;
};

} // namespace

TEST_F(SingularTest, TheStepStartsTheSdkAndItsListenersReportRevenueAndPurchases) {
    auto gems = sys::MakeRef<InAppPurchases::ConsumableInAppPurchase>("gems", manager, nullptr, nullptr);
    auto run = RunStep();
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The order is part of the check: data sharing and the user id are set before InitializeSdk,
    // so the SDK starts with both in place.
    EXPECT_EQ(sdk->Operations(), (std::vector<std::string>{"SetLimitDataSharing", "InstantiateTemplate",
                                                           "SetCustomUserId", "InitializeSdk"}));
    EXPECT_EQ(sdk->Calls()[0].name, "false");
    EXPECT_EQ(sdk->Calls()[1].name, "SingularSDKObject");
    EXPECT_EQ(sdk->Calls()[2].name, "user-9");
    auto controller = container->Get<Singular::SingularController>();
    EXPECT_EQ(controller->DeviceId(), "");
    EXPECT_TRUE(container->HasValue<Singular::SingularAdsAnalyticsListener>());
    EXPECT_TRUE(container->HasValue<Singular::SingularIAPAnalyticsListener>());

    // The product is initialised before the container starts its bound objects; the manager has to
    // report itself ready within the three frames.
    gems->Initialize();
    container->InitializeBoundObjects();
    Frames(3);
    ASSERT_TRUE(manager->IsInitialized()->Value());
    // Start-up has already filled part of the call list, so the later checks count from here:
    // advert at before, purchase at before + 1, cancellation at before + 2.
    const std::size_t before = sdk->Calls().size();
    provider->revenue->OnNext(Ads::RevenuePaidData("NetworkX", "unit-a", "USD", 0.5));
    auto bought = gems->PurchaseAsync(std::nullopt);
    Frames(3);
    ASSERT_TRUE(bought.IsCompleted());
    // Queued after the first purchase has ended, so that one succeeds with the store's default
    // outcome and this result goes to the second.
    store->QueuePurchase({services::LocalStore::PurchaseOutcome::UserCancelled, 1});
    auto cancelled = gems->PurchaseAsync(std::nullopt);
    Frames(3);
    ASSERT_TRUE(cancelled.IsCompleted());

    const auto& calls = sdk->Calls();
    // Exactly one call per action, so a purchase reported twice would show. Fatal, because the
    // lines below index into the list.
    ASSERT_EQ(calls.size(), before + 3);
    EXPECT_EQ(calls[before].operation, "AdRevenue");
    EXPECT_EQ(calls[before].name, "NetworkX");
    EXPECT_EQ(calls[before].currency, "USD");
    EXPECT_EQ(calls[before].revenue, 0.5);
    EXPECT_EQ(calls[before].adUnitId, "unit-a");
    EXPECT_EQ(calls[before + 1].operation, "InAppPurchase");
    EXPECT_EQ(calls[before + 1].name, "gems");
    EXPECT_FALSE(calls[before + 1].isRestored);
    EXPECT_EQ(calls[before + 2].operation, "Event");
    EXPECT_EQ(calls[before + 2].name, "kavo_purchase_failed");
    ASSERT_TRUE(calls[before + 2].attributes);
    EXPECT_EQ(calls[before + 2].attributes->at("product").Get<std::string>(), "gems");
    EXPECT_EQ(calls[before + 2].attributes->at("reason").Get<std::string>(), "UserCancelled");
}

TEST_F(SingularTest, TheAdvertisingIdIsKeptAndAFailingLookupIsAWarningWithAnEmptyId) {
    // Must be replaced before RunStep, which passes the provider to the step.
    advertisingId = sys::MakeRef<services::LocalAdvertisingIdProvider>("ad-id-1");
    ASSERT_TRUE(RunStep().IsCompletedSuccessfully());
    EXPECT_EQ(container->Get<Singular::SingularController>()->DeviceId(), "ad-id-1");

    advertisingId->failure = "no play services";
    // Calls the lookup directly; the step is not run again. The failure gives an empty id and a
    // warning instead of an exception.
    EXPECT_EQ(Singular::BootstrapSingular::GetAndroidAdvertisingId(*advertisingId), "");
    EXPECT_EQ(log->Messages(sys::LogLevel::Warning),
              std::vector<std::string>{"SingularSDK: Failed to get Android Advertiser ID: no play services"});
}

TEST_F(SingularTest, AFailingAttributionStepIsLoggedAndTheStartUpGoesOn) {
    sdk->failure = "sdk crashed";
    auto run = RunStep();
    // The step absorbs the SDK's failure and completes normally, so a fault in attribution does
    // not stop the start-up.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning,
                              "The attribution SDK's start failed: sdk crashed; going on without it"));
}

TEST(SingularControllerTest, OnATestDeviceNothingIsSent) {
    auto sdk = sys::MakeRef<LocalAttributionSdk>();
    Singular::SingularController controller(sdk);
    // Set before anything is sent, since the flag is checked when a call is made: the same login
    // event is dropped here and goes through once the flag is cleared below.
    controller.SetIsTestDevice(true);
    auto product =
        sys::MakeRef<services::Product>(services::ProductDefinition{"gems"}, services::ProductMetadata{});
    controller.SetSingUserId("u");
    controller.SendLoginEvent(true);
    controller.SendRateAppEvent(false);
    controller.SendPurchaseEvent(product);
    controller.SendPurchaseEvent(product, true);
    controller.SendPurchaseEvent(product, services::AttributionAttributes{}, true);
    controller.SendPurchaseFailedEvent(product, "UserCancelled");
    controller.SendAdRevenueEvent("n", "USD", 1.0, "u");
    controller.SendGenericEvent("e", std::nullopt);
    EXPECT_TRUE(sdk->Calls().empty());
    controller.SetIsTestDevice(false);
    controller.SendLoginEvent(true);
    ASSERT_EQ(sdk->Calls().size(), 1u);
    EXPECT_EQ(sdk->Calls()[0].name, "sngLogin");
    EXPECT_EQ(sdk->Calls()[0].attributes->at("sngAttrSuccess").Get<bool>(), true);
}

TEST(SingularAnalyticsServiceTest, EachOperationReachesTheSdkAsItsEvent) {
    auto sdk = sys::MakeRef<LocalAttributionSdk>();
    Singular::SingularAnalyticsService service(sys::MakeRef<Singular::SingularController>(sdk));
    // Makes two SDK calls, the user id and then sngLogin, so the events logged below start at
    // calls[2].
    service.SetEnabled("user-2");
    service.LogEvent("bare");
    service.LogEvent("count", "n", std::int32_t{3});
    // 1 << 40 is 1099511627776, too large for 32 bits, so narrowing on the way to the SDK would be
    // noticed.
    service.LogEvent("big", "n", std::int64_t{1} << 40);
    service.LogEvent("ratio", "r", 0.5);
    service.LogEvent("text", "t", std::string("x"));
    service.LogRateAppEvent(true);
    EXPECT_EQ(sdk->Operations(), (std::vector<std::string>{"SetCustomUserId", "Event", "Event", "Event",
                                                           "Event", "Event", "Event", "Event"}));
    const auto& calls = sdk->Calls();
    EXPECT_EQ(calls[1].name, "sngLogin");
    // An event without parameters carries no attributes at all, not an empty set.
    EXPECT_FALSE(calls[2].attributes.has_value());
    EXPECT_EQ(calls[3].attributes->at("n").Get<std::int32_t>(), 3);
    EXPECT_EQ(calls[4].attributes->at("n").Get<std::int64_t>(), std::int64_t{1} << 40);
    EXPECT_EQ(calls[5].attributes->at("r").Get<double>(), 0.5);
    EXPECT_EQ(calls[6].attributes->at("t").Get<std::string>(), "x");
    EXPECT_EQ(calls[7].name, "sngRate");

    auto value = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    auto sub = service.LogChangeEvents("level", "value", value);
    value->SetValue(2);
    // Eight calls were made before the subscription, which adds none for the starting value 1; the
    // change to 2 makes the ninth.
    ASSERT_EQ(sdk->Calls().size(), 9u);
    EXPECT_EQ(sdk->Calls()[8].name, "level");
    EXPECT_EQ(sdk->Calls()[8].attributes->at("value").Get<std::int32_t>(), 2);
    sub->Dispose();

    auto product =
        sys::MakeRef<services::Product>(services::ProductDefinition{"gems"}, services::ProductMetadata{});
    Analytics::AnalyticsParameters reason;
    reason.insert("reason", sys::Any(std::string("PaymentDeclined")));
    service.LogPurchaseFailedEvent(product, reason, false);
    EXPECT_EQ(sdk->Calls().back().attributes->at("reason").Get<std::string>(), "PaymentDeclined");
    // The reason key is required: empty parameters throw instead of sending an event without it.
    EXPECT_THROW(service.LogPurchaseFailedEvent(product, {}, false), sys::KeyNotFoundException);
    try {
        // Empty parameters are still parameters and are refused; std::nullopt, used further down,
        // is how a caller says there are none.
        service.LogAdRevenuePaid("n", "u", "USD", 1.0, Analytics::AnalyticsParameters{});
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Singular does not support additional parameters for Ad Revenue Paid event.");
    }
    service.LogAdRevenuePaid("n", "u", "USD", 1.0, std::nullopt);
    EXPECT_EQ(sdk->Calls().back().operation, "AdRevenue");
}
