// Stand-ins shared by the income tests: a session count a test raises, and a scene loader that
// counts its requests.
#pragma once

#include "SceneManagement/ISceneLoader.h"
#include "Sessions/ISessionProvider.h"
#include "rx/ReactiveProperty.h"
#include "support/FakeRewardedAd.h"

#include <string>

namespace incometest {

class FakeSessionProvider final : public Kavo::Sessions::ISessionProvider {
public:
    // Hands out the same property that tests set, so raising the count reaches whoever subscribed
    // through the interface.
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }

    // Begins at 1, so a test sets 2 to stand for the next session. Setting the value notifies
    // subscribers directly, with no frame needed.
    sys::Ref<rx::ReactiveProperty<std::int32_t>> count = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> start =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>();
};

class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    // The argument is ignored: every request counts, also a repeated one.
    void Load(const std::string& = "") override { ++loads; }
    void Unload() override { ++unloads; }
    // No scene stands behind the counter, so callers get null.
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

} // namespace incometest
