// Small stand-ins for the battle's collaborators in model tests.
#pragma once

#include "Domain/Health/HealthController.h"
#include "Domain/Level/ILevelController.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace battletest {

using namespace Kavo::Ringfort;

// A level that is running (or not) with a player of the given health; nothing else.
class FakeLevel final : public Level::ILevelController {
public:
    explicit FakeLevel(float playerHealth = 100.0f)
        : health(sys::MakeRef<Health::HealthController>(playerHealth)) {}

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsLevelActive() const override { return active; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override { return level; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Level::LevelConfig>>>
    CurrentLevelConfig() const override {
        return config;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelStarted() override { return started; }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelEnded() override { return ended; }
    std::int32_t MaxLevel() const override { return 1; }
    sys::Ref<Health::IHealthController> PlayerHealth() const override { return health; }
    void StartLevel(std::int32_t) override {}
    void OnPlayerWon() override { ++wins; }

    sys::Ref<rx::ReactiveProperty<bool>> active = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<sys::Ref<Level::LevelConfig>>> config =
        sys::MakeRef<rx::ReactiveProperty<sys::Ref<Level::LevelConfig>>>(sys::MakeRef<Level::LevelConfig>());
    sys::Ref<rx::Subject<rx::Unit>> started = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<rx::Unit>> ended = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<Health::HealthController> health;
    int wins = 0;
};

} // namespace battletest
