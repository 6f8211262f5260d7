// A player loop, the mediation stand-in started, and the real provider over it.
#pragma once

#include "Ads/MaxAdProvider.h"
#include "Ads/RewardedAd.h"
#include "services/ads/LocalMediationSdk.h"
#include "support/PendingWaits.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <optional>

namespace adstest {

using Kavo::Ads::IRewardedAd;
using Kavo::Ads::MaxAdProvider;
using Kavo::Ads::RewardedAd;
using services::LocalMediationSdk;
using ShowResult = IRewardedAd::ShowResult;

class AdsFixture : public ::testing::Test {
protected:
    // Order matters: the SDK is started and given two frames before the provider is initialized
    // over it.
    AdsFixture() {
        sdk->InitializeSdk();
        Frames(2);
        provider->Initialize();
    }
    // Ads go before the provider they were built on.
    ~AdsFixture() override {
        for (auto& ad : ads_) {
            ad->Dispose();
        }
        provider->Dispose();
    }

    // `seconds` is the length of one frame, not the total: Frames(3, 2.0) steps six seconds.
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(seconds);
        }
    }
    // Runs frames until the task ends (at most `limit` frames).
    template <class T> void RunUntilDone(const tasks::Task<T>& task, int limit = 200) {
        // Reaching the limit is not reported, so a test has to check the task itself afterwards.
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            loop.RunFrame(1.0 / 60.0);
        }
    }
    // The ad comes back initialized, and the fixture keeps a share so that it can dispose it even
    // if the test drops its own.
    sys::Ref<RewardedAd> MakeAd(const std::string& unit, const std::string& name = "InstantIncome",
                                std::function<void()> onAdNotAvailable = nullptr) {
        auto ad = sys::MakeRef<RewardedAd>(unit, name, nullptr, std::move(onAdNotAvailable), provider);
        ad->Initialize();
        ads_.push_back(ad);
        return ad;
    }
    std::size_t PendingWaits() const { return testsupport::PendingWaits(loop); }

    testsupport::LogCapture log;
    // Members are built in this order and destroyed in reverse, so the loop outlives the SDK and
    // the provider, and `sdk` and `crash` must stay above `provider`, whose initializer uses them.
    tasks::PlayerLoop loop;
    sys::Ref<LocalMediationSdk> sdk = sys::MakeRef<LocalMediationSdk>();
    sys::Ref<services::LocalCrashReporter> crash = sys::MakeRef<services::LocalCrashReporter>();
    sys::Ref<MaxAdProvider> provider = sys::MakeRef<MaxAdProvider>(sdk, crash);

private:
    std::vector<sys::Ref<RewardedAd>> ads_;
};

} // namespace adstest
