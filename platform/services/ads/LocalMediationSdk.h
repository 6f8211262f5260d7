// A local stand-in for the mediation SDK. Starts, loads and shows follow scripts that tests set:
// a start on a later frame or never; fill or no fill per load; per show a timeline of callbacks in
// frames after the show (reward then hidden, hidden without reward, display failed, a late
// reward, nothing at all). Callbacks can be delivered from a worker thread, and every call the
// game makes is kept in order.
#pragma once

#include "services/ads/MediationSdk.h"
#include "tasks/Task.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace services {

class LocalMediationSdk final : public IMediationSdk, public std::enable_shared_from_this<LocalMediationSdk> {
public:
    enum class StartOutcome { Start, NeverAnswer };

    struct LoadScript {
        bool fill = true;
        // Frames from the load to its callback (0: the next update point).
        std::int32_t frames = 1;
        MediationErrorInfo error{204, "No Fill", "No ad network had an advert to fill the request."};
    };

    enum class ShowEventKind { Displayed, Clicked, ReceivedReward, RevenuePaid, Hidden, DisplayFailed };
    struct ShowEvent {
        ShowEventKind kind = ShowEventKind::Hidden;
        // Frames after the show (0: the next update point).
        std::int32_t frame = 0;
    };
    using ShowTimeline = std::vector<ShowEvent>;

    static ShowTimeline RewardThenHidden();
    static ShowTimeline HiddenWithoutReward();
    static ShowTimeline DisplayFailedThenHidden();
    // The reward comes two frames after the hidden callback.
    static ShowTimeline LateReward();
    static ShowTimeline NeverAnswers() { return {}; }

    struct Call {
        // "SetUserId", "InitializeSdk", "LoadRewardedAd", "ShowRewardedAd" or "ShowMediationDebugger".
        std::string operation;
        std::string adUnitId;
        // The user id or the placement.
        std::string argument;
        bool operator==(const Call&) const = default;
    };

    // By default the SDK starts one frame after it is asked, loads fill after one frame and
    // shows run RewardThenHidden.
    void SetStart(StartOutcome outcome, std::int32_t frames = 1);
    void SetDefaultLoad(LoadScript script) { defaultLoad_ = std::move(script); }
    void QueueLoad(const std::string& adUnitId, LoadScript script);
    void SetDefaultShow(ShowTimeline timeline) { defaultShow_ = std::move(timeline); }
    void QueueShow(const std::string& adUnitId, ShowTimeline timeline);
    void SetRevenue(std::string networkName, double revenue);
    // Callbacks run on a worker thread, which the stand-in waits for before it goes on.
    void SetCallbacksFromWorkerThread(bool enabled) { workerThread_ = enabled; }

    // One callback now, as the SDK would send it (outside any script).
    void EmitStarted();
    void EmitLoaded(const std::string& adUnitId);
    void EmitLoadFailed(const std::string& adUnitId, const MediationErrorInfo& error);
    void EmitReceivedReward(const std::string& adUnitId);
    void EmitHidden(const std::string& adUnitId);
    void EmitDisplayFailed(const std::string& adUnitId, const MediationErrorInfo& error);
    void EmitRevenuePaid(const std::string& adUnitId);

    std::vector<Call> Calls() const;
    std::int32_t CountOf(const std::string& operation, const std::string& adUnitId = "") const;
    std::size_t ListenerCount() const;
    std::string UserId() const;

    void SetUserId(const std::string& userId) override;
    // Only recorded: the stand-in has no screen of its own.
    void ShowMediationDebugger() override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    std::uint64_t AddSdkInitializedCallback(std::function<void()> callback) override;
    void RemoveSdkInitializedCallback(std::uint64_t id) override;
    void AddRewardedAdListener(const sys::Ref<IMediationRewardedAdListener>& listener) override;
    void RemoveRewardedAdListener(const sys::Ref<IMediationRewardedAdListener>& listener) override;
    bool IsRewardedAdReady(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) override;

private:
    static tasks::Task<> RunStart(sys::Ref<LocalMediationSdk> self, std::int32_t frames);
    static tasks::Task<> RunLoad(sys::Ref<LocalMediationSdk> self, std::string adUnitId, LoadScript script,
                                 bool started);
    static tasks::Task<> RunShow(sys::Ref<LocalMediationSdk> self, std::string adUnitId,
                                 std::string placement, ShowTimeline timeline);
    void Deliver(const ShowEvent& event, const std::string& adUnitId, const std::string& placement);
    // Runs `callback` for every listener, on the worker thread when so set.
    void Dispatch(const std::function<void(IMediationRewardedAdListener&)>& callback);
    void RunOffThreadIfSet(const std::function<void()>& work);
    MediationAdInfo Info(const std::string& adUnitId, const std::string& placement) const;
    void Record(std::string operation, std::string adUnitId, std::string argument);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<sys::Ref<IMediationRewardedAdListener>> listeners_;
    std::map<std::uint64_t, std::function<void()>> startedCallbacks_;
    std::uint64_t nextCallbackId_ = 1;
    std::string userId_;
    bool initialized_ = false;
    StartOutcome startOutcome_ = StartOutcome::Start;
    std::int32_t startFrames_ = 1;
    LoadScript defaultLoad_;
    std::map<std::string, std::deque<LoadScript>> queuedLoads_;
    ShowTimeline defaultShow_ = RewardThenHidden();
    std::map<std::string, std::deque<ShowTimeline>> queuedShows_;
    std::map<std::string, bool> ready_;
    std::string networkName_ = "LocalNetwork";
    double revenue_ = 0.01;
    bool workerThread_ = false;
};

} // namespace services
