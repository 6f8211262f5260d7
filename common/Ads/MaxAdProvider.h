// The rewarded-advert provider over the mediation SDK: loads per ad unit with a growing back-off
// after failures, turns the SDK's callbacks (moved to the main thread first) into one show result,
// and reports revenue and shown time. Each show keeps its own bookkeeping: a callback for a unit
// with no show pending, or for a show already decided, changes nothing.
#pragma once

#include "Ads/IRewardedAdProvider.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "services/ads/MediationSdk.h"
#include "services/crashreporting/CrashReporter.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Kavo::Ads {

class MaxAdProvider final : public IRewardedAdProvider,
                            public Initializables::IInitializable,
                            public rx::IDisposable,
                            public std::enable_shared_from_this<MaxAdProvider> {
public:
    // The retry wait after `failures` consecutive failed loads: 2^min(6, failures) seconds.
    static double LoadRetryDelaySeconds(std::int32_t failures);

    // Null reporter: the cloud back-end's crash reporting.
    explicit MaxAdProvider(sys::Ref<services::IMediationSdk> sdk,
                           sys::Ref<services::ICrashReporter> crashReporter = nullptr);
    ~MaxAdProvider() override;

    bool IsRewardedAdReady(const std::string& adId) override;
    void LoadRewardedAd(const std::string& adId) override;
    // A second show of a unit while one is pending fails at once.
    tasks::Task<IRewardedAd::ShowResult> ShowRewardedAd(const std::string& adId,
                                                        const std::string& placement) override;
    sys::Ref<rx::IObservable<RevenuePaidData>> OnRevenuePaid() override { return onRevenuePaid_; }
    sys::Ref<rx::IObservable<bool>> OnAdShown() override { return onAdShown_; }
    sys::Ref<rx::IObservable<sys::TimeSpan>> OnAdShownDuration() override { return onAdShownDuration_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsWatchingAd() override { return isWatchingAd_; }

    // Registers for the SDK's rewarded callbacks.
    void Initialize() override;
    // Removes the callbacks, stops every retry and wait, and ends pending shows with Failure.
    void Dispose() override;

    // The failed loads of the unit since its last LoadRewardedAd.
    std::int32_t LoadRetryCount(const std::string& adId) const;

private:
    class Listener;
    friend class Listener;

    struct PendingShow {
        std::uint64_t id = 0;
        sys::Ref<tasks::TaskCompletionSource<IRewardedAd::ShowResult>> completion;
        IRewardedAd::ShowResult result = IRewardedAd::ShowResult::Failure;
        bool displayFailed = false;
    };

    static tasks::Task<IRewardedAd::ShowResult> ShowAsync(sys::Ref<MaxAdProvider> self, std::string adId,
                                                          std::string placement);
    static tasks::Task<> RetryLoad(sys::Ref<services::IMediationSdk> sdk, std::string adId, double delay,
                                   tasks::CancellationToken token);
    static tasks::Task<> CompleteAfterHidden(sys::WeakRef<MaxAdProvider> weak, std::string adId,
                                             std::uint64_t showId, tasks::CancellationToken token);

    void OnLoadFailed(const std::string& adId, const services::MediationErrorInfo& error);
    void OnReceivedReward(const std::string& adId);
    void OnHidden(const std::string& adId);
    void OnDisplayFailed(const std::string& adId, const services::MediationErrorInfo& error);
    void OnRevenuePaidCallback(const std::string& adId, const services::MediationAdInfo& info);
    PendingShow* Pending(const std::string& adId, std::uint64_t showId = 0);
    void Complete(const std::string& adId, std::uint64_t showId, IRewardedAd::ShowResult result);
    services::ICrashReporter& Reporter() const;

    sys::Ref<services::IMediationSdk> sdk_;
    sys::Ref<services::ICrashReporter> crashReporter_;
    sys::Ref<Listener> listener_;
    std::map<std::string, PendingShow> watchShows_;
    std::map<std::string, std::int32_t> loadRetryCount_;
    std::uint64_t nextShowId_ = 1;
    sys::Ref<rx::Subject<bool>> onAdShown_ = sys::MakeRef<rx::Subject<bool>>();
    sys::Ref<rx::Subject<RevenuePaidData>> onRevenuePaid_ = sys::MakeRef<rx::Subject<RevenuePaidData>>();
    sys::Ref<rx::Subject<sys::TimeSpan>> onAdShownDuration_ = sys::MakeRef<rx::Subject<sys::TimeSpan>>();
    sys::Ref<rx::ReactiveProperty<bool>> isWatchingAd_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
    bool disposed_ = false;
};

} // namespace Kavo::Ads
