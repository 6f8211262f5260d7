/*
 * Plays an advertising SDK from scripts: a request is recorded, then a coroutine waits the
 * scripted number of frames and sends the callbacks. A filled load sets the ad unit's ready flag,
 * which the next show uses up; show events pass through Deliver and Dispatch to the listeners. The
 * mutex covers the call record, listeners, started callbacks, user id and the ready and started
 * flags, while scripts and settings sit outside it. Callbacks run with the mutex released, so they
 * can call back into this class.
 */
#include "services/ads/LocalMediationSdk.h"

#include "tasks/Awaitables.h"

#include <algorithm>
#include <thread>

namespace services {

namespace {
// Built on first use, so code running during static initialisation can already reach it;
// SetCurrent assigns through the returned reference.
sys::Ref<IMediationSdk>& CurrentSlot() {
    static sys::Ref<IMediationSdk> current = sys::MakeRef<LocalMediationSdk>();
    return current;
}
} // namespace

sys::Ref<IMediationSdk> AdMediation::Current() {
    return CurrentSlot();
}

void AdMediation::SetCurrent(sys::Ref<IMediationSdk> sdk) {
    // The replacement for null starts with none of the previous instance's scripts, listeners or
    // recorded calls.
    CurrentSlot() = sdk ? std::move(sdk) : sys::MakeRef<LocalMediationSdk>();
}

LocalMediationSdk::ShowTimeline LocalMediationSdk::RewardThenHidden() {
    // Frames count from the show, not from the previous event: the hidden callback at 2 comes one
    // frame after the reward at 1.
    return {{ShowEventKind::Displayed, 0},
            {ShowEventKind::RevenuePaid, 0},
            {ShowEventKind::ReceivedReward, 1},
            {ShowEventKind::Hidden, 2}};
}

LocalMediationSdk::ShowTimeline LocalMediationSdk::HiddenWithoutReward() {
    return {{ShowEventKind::Displayed, 0}, {ShowEventKind::RevenuePaid, 0}, {ShowEventKind::Hidden, 1}};
}

LocalMediationSdk::ShowTimeline LocalMediationSdk::DisplayFailedThenHidden() {
    return {{ShowEventKind::DisplayFailed, 0}, {ShowEventKind::Hidden, 1}};
}

LocalMediationSdk::ShowTimeline LocalMediationSdk::LateReward() {
    return {{ShowEventKind::Displayed, 0}, {ShowEventKind::Hidden, 1}, {ShowEventKind::ReceivedReward, 3}};
}

// Read when InitializeSdk is called; a start already waiting keeps the frame count it was given.
void LocalMediationSdk::SetStart(StartOutcome outcome, std::int32_t frames) {
    startOutcome_ = outcome;
    startFrames_ = frames;
}

void LocalMediationSdk::QueueLoad(const std::string& adUnitId, LoadScript script) {
    queuedLoads_[adUnitId].push_back(std::move(script));
}

void LocalMediationSdk::QueueShow(const std::string& adUnitId, ShowTimeline timeline) {
    queuedShows_[adUnitId].push_back(std::move(timeline));
}

void LocalMediationSdk::SetRevenue(std::string networkName, double revenue) {
    networkName_ = std::move(networkName);
    revenue_ = revenue;
}

std::vector<LocalMediationSdk::Call> LocalMediationSdk::Calls() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can go through it while more calls are recorded.
    return calls_;
}

std::int32_t LocalMediationSdk::CountOf(const std::string& operation, const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::int32_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) {
        // An empty ad unit matches all units: after loads of "a", "a" and "b" the count is 3
        // without a unit and 2 for "a".
        return call.operation == operation && (adUnitId.empty() || call.adUnitId == adUnitId);
    }));
}

std::size_t LocalMediationSdk::ListenerCount() const {
    std::lock_guard lock(mutex_);
    return listeners_.size();
}

std::string LocalMediationSdk::UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

void LocalMediationSdk::Record(std::string operation, std::string adUnitId, std::string argument) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::move(operation), std::move(adUnitId), std::move(argument)});
}

void LocalMediationSdk::SetUserId(const std::string& userId) {
    // Record locks the mutex itself, and the mutex is not recursive, so this must come before the
    // lock below.
    Record("SetUserId", "", userId);
    std::lock_guard lock(mutex_);
    userId_ = userId;
}

void LocalMediationSdk::InitializeSdk() {
    Record("InitializeSdk", "", "");
    if (startOutcome_ == StartOutcome::Start) {
        // The coroutine holds a reference to this object, which keeps it alive through the wait.
        // shared_from_this needs an object that already has a shared owner, so an instance on the
        // stack cannot be started, loaded or shown. With NeverAnswer only the call is recorded.
        RunStart(shared_from_this(), startFrames_).Forget();
    }
}

bool LocalMediationSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

std::uint64_t LocalMediationSdk::AddSdkInitializedCallback(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    // Ids start at 1 and only go up, so the map runs the callbacks in the order they were added.
    // Adding one after the start does not call it.
    const std::uint64_t id = nextCallbackId_++;
    startedCallbacks_.emplace(id, std::move(callback));
    return id;
}

void LocalMediationSdk::RemoveSdkInitializedCallback(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    startedCallbacks_.erase(id);
}

void LocalMediationSdk::AddRewardedAdListener(const sys::Ref<IMediationRewardedAdListener>& listener) {
    std::lock_guard lock(mutex_);
    // A listener added twice gets each callback twice; removal takes out both entries.
    listeners_.push_back(listener);
}

void LocalMediationSdk::RemoveRewardedAdListener(const sys::Ref<IMediationRewardedAdListener>& listener) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_, listener);
}

bool LocalMediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    // Uses find rather than the index operator, so asking about an unknown ad unit adds no entry.
    auto it = ready_.find(adUnitId);
    return it != ready_.end() && it->second;
}

void LocalMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd", adUnitId, "");
    LoadScript script = defaultLoad_;
    // Queued scripts are used first in, first out, one per load; once they run out the default
    // applies again.
    if (auto it = queuedLoads_.find(adUnitId); it != queuedLoads_.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    }
    // Whether the SDK has started is read now, not when the callback is due. A load made while the
    // start is still waiting therefore fails, even if the start completes first, and its queued
    // script is used up all the same.
    RunLoad(shared_from_this(), adUnitId, std::move(script), IsInitialized()).Forget();
}

void LocalMediationSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger", "", "");
}

void LocalMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    Record("ShowRewardedAd", adUnitId, placement);
    ShowTimeline timeline = defaultShow_;
    if (auto it = queuedShows_.find(adUnitId); it != queuedShows_.end() && !it->second.empty()) {
        timeline = std::move(it->second.front());
        it->second.pop_front();
    }
    bool wasReady = false;
    {
        std::lock_guard lock(mutex_);
        // Testing and clearing the flag under one lock makes one load good for one show. The flag
        // is cleared even if the timeline then fails to display, so another load is needed before
        // the next show.
        wasReady = ready_[adUnitId];
        ready_[adUnitId] = false;
    }
    if (!wasReady) {
        // As the SDK does: showing an advert that is not loaded fails its display.
        timeline = {{ShowEventKind::DisplayFailed, 0}};
    }
    // RunShow only moves forward in time, so the events must be in frame order. The stable sort
    // keeps events of the same frame as listed, such as Displayed before RevenuePaid at frame 0.
    std::stable_sort(timeline.begin(), timeline.end(),
                     [](const ShowEvent& a, const ShowEvent& b) { return a.frame < b.frame; });
    RunShow(shared_from_this(), adUnitId, placement, std::move(timeline)).Forget();
}

tasks::Task<> LocalMediationSdk::RunStart(sys::Ref<LocalMediationSdk> self, std::int32_t frames) {
    co_await tasks::DelayFrame(std::max(0, frames));
    self->EmitStarted();
}

tasks::Task<> LocalMediationSdk::RunLoad(sys::Ref<LocalMediationSdk> self, std::string adUnitId,
                                         LoadScript script, bool started) {
    co_await tasks::DelayFrame(std::max(0, script.frames));
    if (!started) {
        self->EmitLoadFailed(adUnitId, {-5000, "The SDK has not been initialized.", ""});
    } else if (script.fill) {
        self->EmitLoaded(adUnitId);
    } else {
        self->EmitLoadFailed(adUnitId, script.error);
    }
}

tasks::Task<> LocalMediationSdk::RunShow(sys::Ref<LocalMediationSdk> self, std::string adUnitId,
                                         std::string placement, ShowTimeline timeline) {
    std::int32_t elapsed = 0;
    bool first = true;
    for (const ShowEvent& event : timeline) {
        // Waits only for the difference to the previous event: frames 0, 1 and 3 give waits of 0,
        // 1 and 2, and events sharing a frame go out together. The first event goes through
        // DelayFrame even at frame 0, so it arrives at an update point. An empty timeline sends
        // nothing.
        if (first || event.frame > elapsed) {
            co_await tasks::DelayFrame(std::max(0, event.frame - elapsed));
            elapsed = std::max(elapsed, event.frame);
            first = false;
        }
        self->Deliver(event, adUnitId, placement);
    }
}

void LocalMediationSdk::Deliver(const ShowEvent& event, const std::string& adUnitId,
                                const std::string& placement) {
    // Built as the event goes out, so a SetRevenue call between two events of a show changes the
    // later one.
    const MediationAdInfo info = Info(adUnitId, placement);
    switch (event.kind) {
    case ShowEventKind::Displayed:
        Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdDisplayed(adUnitId, info); });
        break;
    case ShowEventKind::Clicked:
        Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdClicked(adUnitId, info); });
        break;
    case ShowEventKind::ReceivedReward:
        Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdReceivedReward(adUnitId, info); });
        break;
    case ShowEventKind::RevenuePaid:
        Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdRevenuePaid(adUnitId, info); });
        break;
    case ShowEventKind::Hidden:
        Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdHidden(adUnitId, info); });
        break;
    case ShowEventKind::DisplayFailed: {
        const MediationErrorInfo error{-23, "Fullscreen ad failed to display.", ""};
        Dispatch(
            [&](IMediationRewardedAdListener& l) { l.OnRewardedAdDisplayFailed(adUnitId, error, info); });
        break;
    }
    }
}

MediationAdInfo LocalMediationSdk::Info(const std::string& adUnitId, const std::string& placement) const {
    return MediationAdInfo{adUnitId, placement, networkName_, revenue_};
}

void LocalMediationSdk::RunOffThreadIfSet(const std::function<void()>& work) {
    if (!workerThread_) {
        work();
        return;
    }
    // Joining before the return lets the work capture the caller's locals by reference. The work
    // must not throw here, because an exception that leaves a std::thread ends the program.
    std::thread worker(work);
    worker.join();
}

void LocalMediationSdk::Dispatch(const std::function<void(IMediationRewardedAdListener&)>& callback) {
    std::vector<sys::Ref<IMediationRewardedAdListener>> listeners;
    {
        std::lock_guard lock(mutex_);
        // The copy lets a callback add or remove listeners without upsetting the loop; a listener
        // removed meanwhile still gets this event. The lock must end before the callbacks, or one
        // that calls back in from the worker would wait for it forever while this thread waits in
        // join.
        listeners = listeners_;
    }
    RunOffThreadIfSet([&] {
        for (const auto& listener : listeners) {
            callback(*listener);
        }
    });
}

void LocalMediationSdk::EmitStarted() {
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard lock(mutex_);
        // Set before the callbacks run, so one that loads an advert straight away finds the SDK
        // started.
        initialized_ = true;
        for (auto& [id, callback] : startedCallbacks_) {
            callbacks.push_back(callback);
        }
    }
    RunOffThreadIfSet([&] {
        for (const auto& callback : callbacks) {
            callback();
        }
    });
}

void LocalMediationSdk::EmitLoaded(const std::string& adUnitId) {
    {
        std::lock_guard lock(mutex_);
        // Set before the listeners hear of it, so a listener can show the advert from within its
        // loaded callback.
        ready_[adUnitId] = true;
    }
    const MediationAdInfo info = Info(adUnitId, "");
    Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdLoaded(adUnitId, info); });
}

void LocalMediationSdk::EmitLoadFailed(const std::string& adUnitId, const MediationErrorInfo& error) {
    // Leaves the ready flag alone: a failed reload does not take away an advert loaded earlier.
    Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdLoadFailed(adUnitId, error); });
}

void LocalMediationSdk::EmitReceivedReward(const std::string& adUnitId) {
    // Deliver looks only at the kind, so the frame number has no effect and the callback goes out
    // at once.
    Deliver({ShowEventKind::ReceivedReward, 0}, adUnitId, "");
}

void LocalMediationSdk::EmitHidden(const std::string& adUnitId) {
    Deliver({ShowEventKind::Hidden, 0}, adUnitId, "");
}

void LocalMediationSdk::EmitDisplayFailed(const std::string& adUnitId, const MediationErrorInfo& error) {
    const MediationAdInfo info = Info(adUnitId, "");
    Dispatch([&](IMediationRewardedAdListener& l) { l.OnRewardedAdDisplayFailed(adUnitId, error, info); });
}

void LocalMediationSdk::EmitRevenuePaid(const std::string& adUnitId) {
    Deliver({ShowEventKind::RevenuePaid, 0}, adUnitId, "");
}

} // namespace services
