// A rewarded advert whose results a test scripts, for the tests of features that show adverts.
#pragma once

#include "Ads/IRewardedAd.h"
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

} // namespace incometest
