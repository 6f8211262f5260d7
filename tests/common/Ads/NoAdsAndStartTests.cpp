/*
 * Checks what happens to adverts when the player owns no-ads, what is reported to analytics, and
 * how the start-up step brings up the mediation SDK. The first group puts a decorator between the
 * advert and two providers; a shared no-ads property decides which of them serves the next show,
 * and the SDK's call counts tell which one did. The second group runs the start-up step alone on
 * its own player loop, with the SDK scripted to start, to stay silent or to start late. Times
 * there are simulated, as the number of frames times the frame length.
 */
#include "Ads/AdsAnalyticsListener.h"
#include "Ads/BootstrapMaxSdk.h"
#include "Ads/NoAdsAdProvider.h"
#include "Ads/NoAdsAdProviderDecorator.h"
#include "AdsFixture.h"
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "support/RecordingAnalyticsService.h"
#include "tasks/CancellationTokenSource.h"

using namespace adstest;
using Kavo::Ads::AdParameters;
using Kavo::Ads::NoAdsAdProvider;
using Kavo::Ads::NoAdsAdProviderDecorator;

namespace {

class NoAdsTest : public AdsFixture {
protected:
    // Returned without Initialize, so that a test can place its adverts before or after that call.
    // The caller also disposes it.
    sys::Ref<NoAdsAdProviderDecorator> MakeDecorator(bool noAdsAtStart) {
        // Set before construction, because the decorator makes its first choice from this value
        // before it is initialised.
        noAds->SetValue(noAdsAtStart);
        auto decorator =
            sys::MakeRef<NoAdsAdProviderDecorator>(provider, sys::MakeRef<NoAdsAdProvider>(), noAds);
        return decorator;
    }
    // Works over the plain provider and over the decorator alike. Initialize asks that provider
    // for a load, so the choice of provider already matters here; the caller disposes the advert.
    sys::Ref<RewardedAd> AdOver(const sys::Ref<Kavo::Ads::IRewardedAdProvider>& over) {
        auto ad = sys::MakeRef<RewardedAd>("unit-a", "InstantIncome", nullptr, nullptr, over);
        ad->Initialize();
        return ad;
    }

    sys::Ref<rx::ReactiveProperty<bool>> noAds = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
};

} // namespace

TEST_F(NoAdsTest, AnOwnerOfNoAdsWatchesNothingAndLoadsNothing) {
    auto decorator = MakeDecorator(true);
    // Adverts may be initialised before the decorator; it has decided already.
    auto ad = AdOver(decorator);
    decorator->Initialize();
    auto show = ad->Show();
    // Completed without a frame: the reward is granted inside Show.
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), ShowResult::Success);
    // Frames in which a load or show sent on to the SDK by mistake would be noticed.
    Frames(5);
    EXPECT_EQ(sdk->CountOf("LoadRewardedAd"), 0);
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 0);
    EXPECT_FALSE(decorator->IsWatchingAd()->Value());
    ad->Dispose();
    decorator->Dispose();
}

TEST_F(NoAdsTest, NoAdsBoughtDuringARunSwitchesTheNextShow) {
    auto decorator = MakeDecorator(false);
    decorator->Initialize();
    auto ad = AdOver(decorator);
    Frames(3);
    int revenue = 0;
    // Subscribed while the real provider is the source, which matters for the count checked at the
    // end.
    auto revenueSub = decorator->OnRevenuePaid()->Subscribe([&](const auto&) { ++revenue; });
    auto watched = ad->Show();
    RunUntilDone(watched);
    EXPECT_EQ(watched.Result(), ShowResult::Success);
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 1);

    // The same advert and decorator stay in use; the change of the property alone redirects the
    // next show.
    noAds->SetValue(true);
    int successes = 0;
    auto sub = ad->OnSuccess()->Subscribe([&](const auto&) { ++successes; });
    auto granted = ad->Show();
    ASSERT_TRUE(granted.IsCompleted());
    EXPECT_EQ(granted.Result(), ShowResult::Success);
    // A granted show still raises the advert's own success signal, so rewards tied to it are paid
    // as after a watched one.
    EXPECT_EQ(successes, 1);
    // Still the one call from the watched show.
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 1);
    // A subscriber keeps the source it subscribed to.
    EXPECT_EQ(revenue, 1);
    sub->Dispose();
    revenueSub->Dispose();
    ad->Dispose();
    decorator->Dispose();
}

TEST_F(NoAdsTest, TheNoAdsProviderIsAlwaysReadyAndReportsNothing) {
    NoAdsAdProvider noAdsProvider;
    bool completed = false;
    int values = 0;
    // The third callback hears completion. It is expected during Subscribe itself, with no value
    // before it, so a listener is not left waiting on a stream that has nothing to send.
    auto sub = noAdsProvider.OnAdShown()->Subscribe([&](const bool&) { ++values; }, nullptr,
                                                    [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(values, 0);
    EXPECT_TRUE(noAdsProvider.IsRewardedAdReady("any"));
    EXPECT_EQ(noAdsProvider.ShowRewardedAd("any", "p").Result(), ShowResult::Success);
    EXPECT_FALSE(noAdsProvider.IsWatchingAd()->Value());
}

TEST_F(NoAdsTest, TheAnalyticsListenerReportsSuccessesWhileAdvertsShowAndEveryRevenue) {
    auto analytics = sys::MakeRef<testsupport::RecordingAnalyticsService>();
    auto asset = sys::MakeRef<Kavo::Ads::RewardedAdReactiveAsset>();
    asset->SetSettings({"DoubleIdleIncome", "unit-a", "ios-unit", nullptr});
    asset->ResetValue();
    auto ad = AdOver(provider);
    asset->SetValue(ad);
    auto listener = sys::MakeRef<Kavo::Ads::AdsAnalyticsListener>(
        analytics, std::vector<sys::Ref<Kavo::Ads::RewardedAdReactiveAsset>>{asset}, provider, noAds);
    listener->Initialize();
    Frames(3);

    AdParameters parameters;
    parameters.insert("level", sys::Any(std::int32_t{3}));
    // This key clashes with the one the listener fills in. The event must carry the asset's name,
    // DoubleIdleIncome, and not this value, while the other parameter is kept.
    parameters.insert("ad_placement", sys::Any(std::string("elsewhere")));
    auto show = ad->Show(parameters);
    RunUntilDone(show);
    Frames(3);
    // From here on successes are no longer reported, but revenue still is, because this advert
    // sits on the real provider and really shows.
    noAds->SetValue(true);
    ad->OnSuccess();
    sdk->EmitLoaded("unit-a");
    auto unreported = ad->Show();
    RunUntilDone(unreported);

    // The first show gives a revenue report and then a success event, the second a revenue report
    // only: 2 + 1 = 3.
    ASSERT_EQ(analytics->calls.size(), 3u);
    EXPECT_EQ(analytics->calls[0].operation, "LogAdRevenuePaid");
    EXPECT_EQ(analytics->calls[1].operation, "LogEvent");
    EXPECT_EQ(analytics->calls[1].name, "rewarded_ad_success");
    const auto& params = analytics->calls[1].parameters;
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params.begin()->first, "ad_placement");
    EXPECT_EQ(params.begin()->second.Get<std::string>(), "DoubleIdleIncome");
    EXPECT_EQ(analytics->calls[2].operation, "LogAdRevenuePaid");
    listener->Dispose();
    ad->Dispose();
}

namespace {

// Leaves out the provider and advert of the other fixture: the step needs only a container with
// the user id and an SDK, and the loop is stepped with a frame length chosen by each test.
class MaxSdkStepTest : public ::testing::Test {
protected:
    // The second argument is the length of one frame, not the total: 39 frames of 0.25 are 9.75 s.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(seconds);
        }
    }
    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    sys::Ref<LocalMediationSdk> sdk = sys::MakeRef<LocalMediationSdk>();
    sys::Ref<Kavo::Bootstrap::BootstrappingContainer> container =
        sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>();
};

} // namespace

TEST_F(MaxSdkStepTest, TheStepHandsOverTheUserIdAndCompletesWhenTheSdkStarts) {
    // Bound under the same id that is given to the step, which is how the step finds the string.
    container->Bind<std::string>("user-7", sys::Any("SDKUserId"));
    sdk->SetStart(LocalMediationSdk::StartOutcome::Start, 3);
    auto step = sys::MakeRef<Kavo::Ads::BootstrapMaxSdk>("SDKUserId", sdk);
    auto run = step->Run(container, {});
    // Both calls are made before the first frame, and the user id has to come before the
    // initialisation.
    EXPECT_EQ(sdk->Calls(),
              (std::vector<LocalMediationSdk::Call>{{"SetUserId", "", "user-7"}, {"InitializeSdk", "", ""}}));
    Frames(3, 1.0 / 60.0);
    EXPECT_FALSE(run.IsCompleted());
    Frames(2, 1.0 / 60.0);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 0u);
}

TEST_F(MaxSdkStepTest, ASdkThatNeverStartsHoldsTheStartUpTenSecondsAndAdvertsFail) {
    container->Bind<std::string>("user-7", sys::Any("SDKUserId"));
    sdk->SetStart(LocalMediationSdk::StartOutcome::NeverAnswer);
    auto step = sys::MakeRef<Kavo::Ads::BootstrapMaxSdk>("SDKUserId", sdk);
    auto run = step->Run(container, {});
    // 9.75 s is just inside the limit of 10 s; the two further frames bring it to 10.25 s.
    Frames(39, 0.25);
    EXPECT_FALSE(run.IsCompleted());
    Frames(2, 0.25);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(
        log->Contains(sys::LogLevel::Warning,
                      "The mediation SDK's start did not answer within 10 seconds; going on without it"));
    // The step must leave no wait behind once it has given up on the SDK.
    EXPECT_EQ(loop.PendingCount(tasks::PlayerLoopTiming::Update), 0u);

    auto provider = sys::MakeRef<MaxAdProvider>(sdk, sys::MakeRef<services::LocalCrashReporter>());
    provider->Initialize();
    auto ad = sys::MakeRef<RewardedAd>("unit-a", "InstantIncome", nullptr, nullptr, provider);
    ad->Initialize();
    Frames(4, 1.0 / 60.0);
    // The result is read without running a frame, so the show has to be refused at once and not
    // hang on the silent SDK.
    EXPECT_EQ(ad->Show().Result(), ShowResult::Failure);
    // Once the SDK starts, the retries load the advert.
    sdk->EmitStarted();
    // These 5 s are longer than the first back-off wait of 2 s.
    Frames(20, 0.25);
    EXPECT_TRUE(provider->IsRewardedAdReady("unit-a"));
    ad->Dispose();
    provider->Dispose();
}

TEST_F(MaxSdkStepTest, AMissingUserIdFailsTheStepWithItsMessage) {
    auto step = sys::MakeRef<Kavo::Ads::BootstrapMaxSdk>("SDKUserId", sdk);
    auto run = step->Run(container, {});
    // The error is stored in the task and not thrown by Run; GetResult below rethrows it.
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.GetResult();
        FAIL();
    } catch (const sys::InvalidOperationException& error) {
        // A search backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(error.what())
                      .rfind("Could not initialize MAX Ad Provider: No value found for type", 0),
                  0u)
            << error.what();
    }
    EXPECT_EQ(sdk->CountOf("InitializeSdk"), 0);
}

TEST_F(MaxSdkStepTest, ACancelledStartUpLeavesNoWaitOfTheStepRunning) {
    container->Bind<std::string>("user-7", sys::Any("SDKUserId"));
    sdk->SetStart(LocalMediationSdk::StartOutcome::NeverAnswer);
    tasks::CancellationTokenSource cancellation;
    auto step = sys::MakeRef<Kavo::Ads::BootstrapMaxSdk>("SDKUserId", sdk);
    auto run = step->Run(container, cancellation.Token());
    // 2 s, well inside the 10 s limit, so it is the cancellation and not the timeout that ends the
    // run.
    Frames(8, 0.25);
    ASSERT_FALSE(run.IsCompleted());
    cancellation.Cancel();
    // One frame is enough for the waiting step to notice the cancellation.
    Frames(1, 0.25);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(testsupport::PendingWaits(loop), 0u);
    // A start heard afterwards reaches nothing of the cancelled run.
    sdk->EmitStarted();
    Frames(2, 0.25);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 0u);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);
}
