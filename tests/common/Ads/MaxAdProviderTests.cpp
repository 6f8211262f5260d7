/*
 * Plays scripted SDK callback timelines against the rewarded-advert provider and checks what its
 * callers see: the show's result, the success and reward signals, the watching flag, the logs and
 * the reloads. Most tests first run a few frames so that the load can answer, then queue a
 * timeline, call Show and step the loop until the task completes. The timeline has to be queued
 * before Show; a show with nothing queued gets the SDK's default, which these tests expect to
 * succeed. The provider, the SDK, the crash reporter and the log come from the fixture and are
 * shared by all steps of a test.
 */
#include "Ads/AdsWatchedCounter.h"
#include "AdsFixture.h"

#include <thread>

using namespace adstest;

namespace {

// The note is written by the coroutine that awaited the show, so its place in the list tells when
// a caller resumes. The list is passed as a pointer and must outlive the returned task.
tasks::Task<> AwaitAndNote(tasks::Task<ShowResult> show, std::vector<std::string>* order) {
    co_await show;
    order->push_back("result");
}

} // namespace

using MaxAdProviderTest = AdsFixture;

TEST_F(MaxAdProviderTest, EachTimelineGivesItsResultAndResetsTheWatchingFlag) {
    struct Case {
        const char* name;
        LocalMediationSdk::ShowTimeline timeline;
        ShowResult expected;
        int successes;
        int rewards;
        int crashLogs;
    };
    const std::vector<Case> cases{
        {"reward then hidden", LocalMediationSdk::RewardThenHidden(), ShowResult::Success, 1, 1, 0},
        {"hidden without reward", LocalMediationSdk::HiddenWithoutReward(), ShowResult::Failure, 0, 0, 0},
        {"display failed then hidden", LocalMediationSdk::DisplayFailedThenHidden(), ShowResult::Failure, 0,
         0, 1},
        {"reward in the frame of the hide",
         {{LocalMediationSdk::ShowEventKind::Hidden, 1},
          {LocalMediationSdk::ShowEventKind::ReceivedReward, 1}},
         ShowResult::Success,
         1,
         1,
         0},
        {"reward after the hide", LocalMediationSdk::LateReward(), ShowResult::Failure, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reporter outlives a single case. Without clearing it, the entry of the display
        // failure would still be counted in the two cases after it, which expect none.
        crash->Clear();
        auto ad = MakeAd("unit-a");
        // The load's answer needs frames to arrive; a show before that would be refused as not
        // ready and the timeline would go unused.
        Frames(3);
        ASSERT_TRUE(provider->IsRewardedAdReady("unit-a"));
        sdk->QueueShow("unit-a", c.timeline);
        int successes = 0;
        int rewards = 0;
        // Two separate signals are counted: the advert's own success and the provider's reward.
        // Both are expected once for a rewarded show and not at all for a failed one.
        auto s1 = ad->OnSuccess()->Subscribe([&](const auto&) { ++successes; });
        auto s2 = provider->OnAdShown()->Subscribe([&](const bool&) { ++rewards; });
        auto show = ad->Show();
        // No frame has run since Show, so the flag must be raised inside the call itself.
        EXPECT_TRUE(provider->IsWatchingAd()->Value());
        RunUntilDone(show);
        ASSERT_TRUE(show.IsCompletedSuccessfully());
        EXPECT_EQ(show.Result(), c.expected);
        // Further frames after the result give a late reward time to arrive, so a count of zero
        // means it was ignored and not merely still on its way.
        Frames(6);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_FALSE(provider->IsWatchingAd()->Value());
        EXPECT_EQ(crash->Texts(services::CrashReportKind::Log).size(), static_cast<std::size_t>(c.crashLogs));
        // The provider lives on into the next case while the lambdas refer to this case's local
        // counters, so the subscriptions have to end here.
        s1->Dispose();
        s2->Dispose();
        ad->Dispose();
    }
}

TEST_F(MaxAdProviderTest, ADisplayFailureIsReportedToTheCrashLog) {
    auto ad = MakeAd("unit-a");
    Frames(3);
    sdk->QueueShow("unit-a", LocalMediationSdk::DisplayFailedThenHidden());
    auto show = ad->Show();
    RunUntilDone(show);
    Frames(4);
    EXPECT_EQ(show.Result(), ShowResult::Failure);
    // The whole list is compared, so a second entry for the same failure would fail the test as
    // well.
    EXPECT_EQ(
        crash->Texts(services::CrashReportKind::Log),
        (std::vector<std::string>{"Ad unit-a failed to display: -23, Fullscreen ad failed to display."}));
}

TEST_F(MaxAdProviderTest, ASuccessSignalsBeforeTheCallerHearsTheResult) {
    auto ad = MakeAd("unit-a");
    Frames(3);
    std::vector<std::string> order;
    auto sub = ad->OnSuccess()->Subscribe([&](const auto&) { order.push_back("success"); });
    // The watcher already awaits the show before any frame runs, so both notes are made as the
    // callbacks come in.
    auto watch = AwaitAndNote(ad->Show(), &order);
    RunUntilDone(watch);
    EXPECT_EQ(order, (std::vector<std::string>{"success", "result"}));
    sub->Dispose();
}

TEST_F(MaxAdProviderTest, ALateRewardChangesNothingAndTheNextShowWorks) {
    auto ad = MakeAd("unit-a");
    Frames(3);
    sdk->QueueShow("unit-a", LocalMediationSdk::LateReward());
    int rewards = 0;
    auto sub = provider->OnAdShown()->Subscribe([&](const bool&) { ++rewards; });
    auto first = ad->Show();
    RunUntilDone(first);
    EXPECT_EQ(first.Result(), ShowResult::Failure);
    // The show has already ended as a failure at the hide; these frames bring in the reward that
    // follows it.
    Frames(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning,
                              "Ad unit-a sent a reward with no show pending; it changes nothing"));
    // A stray hide with nothing pending is ignored as well.
    sdk->EmitHidden("unit-a");
    Frames(3);
    auto second = ad->Show();
    RunUntilDone(second);
    EXPECT_EQ(second.Result(), ShowResult::Success);
    // The count covers both shows: the late reward added 0 and the second show 1.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(provider->IsWatchingAd()->Value());
    sub->Dispose();
}

TEST_F(MaxAdProviderTest, OneUnitsDisplayFailureDoesNotFailAnotherUnitsWatchedAdvert) {
    auto a = MakeAd("unit-a", "IncomeBuff");
    auto b = MakeAd("unit-b", "InstantIncome");
    Frames(3);
    // This timeline has a display failure and no hide, so the show of A has to end without waiting
    // for one.
    sdk->QueueShow("unit-a", {{LocalMediationSdk::ShowEventKind::DisplayFailed, 0}});
    sdk->QueueShow("unit-b", LocalMediationSdk::RewardThenHidden());
    // No load of unit A answers meanwhile, so nothing but B's own callbacks decides B's show.
    sdk->QueueLoad("unit-a", {false, 50});
    // B starts first, so its show is already pending when A's display failure arrives. A provider
    // that kept a single failure state for all units would fail B here.
    auto showB = b->Show();
    auto showA = a->Show();
    RunUntilDone(showB);
    RunUntilDone(showA);
    EXPECT_EQ(showA.Result(), ShowResult::Failure);
    EXPECT_EQ(showB.Result(), ShowResult::Success);
    // A display failure of a unit is not carried over to its next show either.
    Frames(4);
    // The queued load of A answers with a failure, so the unit is made ready by hand before it is
    // shown again.
    sdk->EmitLoaded("unit-a");
    Frames(2);
    auto again = a->Show();
    RunUntilDone(again);
    EXPECT_EQ(again.Result(), ShowResult::Success);
    EXPECT_FALSE(provider->IsWatchingAd()->Value());
}

TEST_F(MaxAdProviderTest, ASecondShowOfAPendingUnitFailsAtOnce) {
    auto ad = MakeAd("unit-a");
    Frames(3);
    // The provider is called directly, twice with no frame between, so the first show is still
    // pending at the second call. The second must be refused without disturbing the first.
    auto first = provider->ShowRewardedAd("unit-a", "InstantIncome");
    auto second = provider->ShowRewardedAd("unit-a", "InstantIncome");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), ShowResult::Failure);
    RunUntilDone(first);
    EXPECT_EQ(first.Result(), ShowResult::Success);
}

TEST_F(MaxAdProviderTest, CallbacksFromAWorkerThreadAreHandledOnTheMainThread) {
    // Set before the advert is made, so that the answer to its first load comes from the worker
    // thread too.
    sdk->SetCallbacksFromWorkerThread(true);
    auto ad = MakeAd("unit-a");
    Frames(4);
    ASSERT_TRUE(provider->IsRewardedAdReady("unit-a"));
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    auto s1 =
        provider->OnAdShown()->Subscribe([&](const bool&) { threads.push_back(std::this_thread::get_id()); });
    auto s2 = provider->OnRevenuePaid()->Subscribe(
        [&](const Kavo::Ads::RevenuePaidData&) { threads.push_back(std::this_thread::get_id()); });
    auto show = ad->Show();
    RunUntilDone(show);
    EXPECT_EQ(show.Result(), ShowResult::Success);
    // One reward and one revenue report are expected. The size is asserted first because the loop
    // below would pass on an empty list.
    ASSERT_EQ(threads.size(), 2u);
    for (const auto& id : threads) {
        EXPECT_EQ(id, mainThread);
    }
    s1->Dispose();
    s2->Dispose();
}

TEST_F(MaxAdProviderTest, RetryWaitsGrowToSixtyFourSeconds) {
    struct Case {
        std::int32_t failures;
        double seconds;
    };
    // The wait is 2 to the power of the failures, capped from the sixth on: 5 gives 32, 6 gives
    // 64, and 9 gives 64 instead of 512. With 40 failures the plain power would no longer fit in
    // 32 bits, so the cap must hold there too.
    for (const auto& c :
         std::vector<Case>{{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {9, 64}, {40, 64}}) {
        EXPECT_EQ(MaxAdProvider::LoadRetryDelaySeconds(c.failures), c.seconds) << c.failures;
    }
}

TEST_F(MaxAdProviderTest, FailedLoadsAreRetriedAfterTheBackOffAndLoggedFromTheThird) {
    sdk->SetDefaultLoad({false, 0});
    auto ad = MakeAd("unit-a");
    // The time of each load the SDK was asked for, in scaled engine time.
    std::vector<double> loads;
    int seen = 0;
    // The waits add up to 2+4+8+16+32+64+64 = 190 s, and 3000 frames of 0.1 s give 300 s, so the
    // bound only stops a run in which retries fail to come.
    for (int frame = 0; frame < 3000 && loads.size() < 8; ++frame) {
        loop.RunFrame(0.1);
        const int count = sdk->CountOf("LoadRewardedAd", "unit-a");
        // Adds one entry for each new call, so two loads asked for in one frame would both be
        // recorded, with equal times.
        for (; seen < count; ++seen) {
            loads.push_back(loop.Time().ScaledTime());
        }
    }
    ASSERT_EQ(loads.size(), 8u);
    const std::vector<double> waits{2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // The callback and the hop to the main thread add a few frames to each wait.
        EXPECT_NEAR(loads[i + 1] - loads[i], waits[i] + 0.2, 0.15) << i;
    }
    // Eight loads are the first request and seven retries. The loop stopped in the frame of the
    // eighth, so its failure is not counted yet.
    EXPECT_EQ(provider->LoadRetryCount("unit-a"), 7);
    const auto errors = log->Messages(sys::LogLevel::Error);
    // Failures 3 to 7 are logged, which makes five; the first two stay silent.
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "Ad unit-a failed to load for 3 attempts! 204, No Fill, No ad network had an advert "
                         "to fill the request.");
    // A new load request starts the count again.
    provider->LoadRewardedAd("unit-a");
    EXPECT_EQ(provider->LoadRetryCount("unit-a"), 0);
}

TEST_F(MaxAdProviderTest, AnAdvertThatIsNotReadyFailsWithoutAReloadAndAFailedShowReloads) {
    sdk->SetDefaultLoad({false, 0});
    int notAvailable = 0;
    auto ad = MakeAd("unit-a", "InstantIncome", [&] { ++notAvailable; });
    const int loadsBefore = sdk->CountOf("LoadRewardedAd");
    auto refused = ad->Show();
    // No frame has run: the refusal comes straight from Show, calls the not-available callback
    // once and does not reach the SDK.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_EQ(refused.Result(), ShowResult::Failure);
    EXPECT_EQ(notAvailable, 1);
    EXPECT_EQ(sdk->CountOf("LoadRewardedAd"), loadsBefore);
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 0);

    // Changed before the failed show, so that the reload it causes is answered with an advert.
    sdk->SetDefaultLoad({true, 0});
    sdk->EmitLoaded("unit-a");
    sdk->QueueShow("unit-a", LocalMediationSdk::HiddenWithoutReward());
    auto failed = ad->Show();
    RunUntilDone(failed);
    EXPECT_EQ(failed.Result(), ShowResult::Failure);
    EXPECT_EQ(sdk->CountOf("LoadRewardedAd"), loadsBefore + 1);
}

TEST_F(MaxAdProviderTest, RevenueIsReportedOnceInUsd) {
    sdk->SetRevenue("NetworkX", 0.25);
    auto ad = MakeAd("unit-a");
    Frames(3);
    std::vector<Kavo::Ads::RevenuePaidData> reports;
    auto sub = provider->OnRevenuePaid()->Subscribe(
        [&](const Kavo::Ads::RevenuePaidData& r) { reports.push_back(r); });
    auto show = ad->Show();
    RunUntilDone(show);
    // Frames after the result would let a second report of the same show come in.
    Frames(3);
    EXPECT_EQ(reports, (std::vector<Kavo::Ads::RevenuePaidData>{{"NetworkX", "unit-a", "USD", 0.25}}));
    sub->Dispose();
}

TEST_F(MaxAdProviderTest, TheWatchedCounterCountsSuccessesFromTheSavedCount) {
    auto ad = MakeAd("unit-a");
    auto counter = sys::MakeRef<Kavo::Ads::AdsWatchedCounter>(5, std::vector<sys::Ref<IRewardedAd>>{ad});
    counter->Initialize();
    Frames(3);
    for (auto timeline : {LocalMediationSdk::RewardThenHidden(), LocalMediationSdk::HiddenWithoutReward(),
                          LocalMediationSdk::RewardThenHidden()}) {
        sdk->QueueShow("unit-a", timeline);
        auto show = ad->Show();
        RunUntilDone(show);
        // The next Show needs the unit ready again, so the load that follows a show gets time to
        // answer.
        Frames(3);
    }
    // The saved 5 plus 1, 0 and 1 for the three timelines.
    EXPECT_EQ(counter->AdsWatchedCount()->Value(), 7);
    counter->Dispose();
}

TEST_F(MaxAdProviderTest, NothingRunsForADisposedProviderOrAdvert) {
    sdk->SetDefaultLoad({false, 0});
    auto ad = MakeAd("unit-a");
    Frames(10);
    // The failed loads have left a back-off wait running. Without this check the zero asserted
    // after disposal would prove nothing.
    ASSERT_GT(PendingWaits(), 0u);
    sdk->QueueShow("unit-a", LocalMediationSdk::NeverAnswers());
    sdk->EmitLoaded("unit-a");
    auto show = ad->Show();
    // The advert goes first while its show is pending, so it is the provider's disposal that has
    // to complete the task.
    ad->Dispose();
    provider->Dispose();
    // The pending show ends with the provider.
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), ShowResult::Failure);
    EXPECT_FALSE(provider->IsWatchingAd()->Value());
    Frames(2);
    EXPECT_EQ(PendingWaits(), 0u);
    EXPECT_EQ(sdk->ListenerCount(), 0u);
    const auto calls = sdk->Calls().size();
    sdk->EmitLoadFailed("unit-a", {1, "late", ""});
    // 400 frames of 0.25 s are 100 s, longer than the longest back-off of 64 s, so a retry that
    // survived disposal would show up as a further SDK call.
    Frames(400, 0.25);
    EXPECT_EQ(sdk->Calls().size(), calls);
}
