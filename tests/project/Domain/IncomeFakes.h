// Stand-ins shared by the income and advert placement tests: a rewarded advert whose results a test
// scripts, a session count a test raises, and a scene loader that counts its requests.
#pragma once

#include "Ads/IRewardedAd.h"
#include "SceneManagement/ISceneLoader.h"
#include "Sessions/ISessionProvider.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "tasks/TaskCompletionSource.h"

#include <deque>
#include <string>

namespace incometest {

using ShowResult = Kavo::Ads::IRewardedAd::ShowResult;

// Answers each show with `result` at once, or, while `hold` is set, when the test calls Finish.
class FakeRewardedAd final : public Kavo::Ads::IRewardedAd {
public:
    const std::string& Name() const override { return name_; }
    tasks::Task<ShowResult> Show() override { return Show(std::nullopt); }
    tasks::Task<ShowResult> Show(std::optional<Kavo::Ads::AdParameters>) override {
        ++shows;
        if (hold) {
            pending.emplace_back();
            return pending.back().Task();
        }
        if (result == ShowResult::Success) {
            onSuccess->OnNext(std::nullopt);
        }
        return tasks::Task<ShowResult>::FromResult(result);
    }
    sys::Ref<rx::IObservable<std::optional<Kavo::Ads::AdParameters>>> OnSuccess() override {
        return onSuccess;
    }
    void Dispose() override {}

    // Ends the oldest held show.
    void Finish(ShowResult value) {
        auto source = pending.front();
        pending.pop_front();
        source.SetResult(value);
    }

    ShowResult result = ShowResult::Success;
    bool hold = false;
    int shows = 0;
    std::deque<tasks::TaskCompletionSource<ShowResult>> pending;
    sys::Ref<rx::Subject<std::optional<Kavo::Ads::AdParameters>>> onSuccess =
        sys::MakeRef<rx::Subject<std::optional<Kavo::Ads::AdParameters>>>();

private:
    std::string name_ = "FakeAd";
};

class FakeSessionProvider final : public Kavo::Sessions::ISessionProvider {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }

    sys::Ref<rx::ReactiveProperty<std::int32_t>> count = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> start =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>();
};

class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    void Load(const std::string& = "") override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

} // namespace incometest
