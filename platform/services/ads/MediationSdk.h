// The advertising mediation SDK as the game calls it: the user id, the start with its started
// notification, and rewarded adverts per ad unit with their callbacks. Callbacks may come from
// any thread; a listener hops to the main thread before it touches state.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <functional>
#include <string>

namespace services {

struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string placement;
    std::string networkName;
    double revenue = 0.0;
};

struct MediationErrorInfo {
    std::int32_t code = 0;
    std::string message;
    // The waterfall's account of a failed load.
    std::string adLoadFailureInfo;
};

class IMediationRewardedAdListener : public virtual sys::Object {
public:
    virtual void OnRewardedAdLoaded(const std::string& adUnitId, const MediationAdInfo& adInfo) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& adUnitId, const MediationErrorInfo& errorInfo) = 0;
    virtual void OnRewardedAdDisplayed(const std::string& adUnitId, const MediationAdInfo& adInfo) = 0;
    virtual void OnRewardedAdClicked(const std::string& adUnitId, const MediationAdInfo& adInfo) = 0;
    virtual void OnRewardedAdDisplayFailed(const std::string& adUnitId, const MediationErrorInfo& errorInfo,
                                           const MediationAdInfo& adInfo) = 0;
    virtual void OnRewardedAdHidden(const std::string& adUnitId, const MediationAdInfo& adInfo) = 0;
    virtual void OnRewardedAdRevenuePaid(const std::string& adUnitId, const MediationAdInfo& adInfo) = 0;
    virtual void OnRewardedAdReceivedReward(const std::string& adUnitId, const MediationAdInfo& adInfo) = 0;
};

class IMediationSdk : public virtual sys::Object {
public:
    virtual void SetUserId(const std::string& userId) = 0;
    // Starts the SDK; the started callbacks run once it has.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    // Returns the id that removes the callback.
    virtual std::uint64_t AddSdkInitializedCallback(std::function<void()> callback) = 0;
    virtual void RemoveSdkInitializedCallback(std::uint64_t id) = 0;

    virtual void AddRewardedAdListener(const sys::Ref<IMediationRewardedAdListener>& listener) = 0;
    virtual void RemoveRewardedAdListener(const sys::Ref<IMediationRewardedAdListener>& listener) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    // Opens the SDK's own screen of its networks and adapters, for testers.
    virtual void ShowMediationDebugger() = 0;
};

// The SDK the game reaches; a LocalMediationSdk until another is set.
class AdMediation {
public:
    static sys::Ref<IMediationSdk> Current();
    // Null restores a fresh stand-in.
    static void SetCurrent(sys::Ref<IMediationSdk> sdk);
};

} // namespace services
