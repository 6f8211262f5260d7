// The life of one level: its number and config, the player's health, start and end signals.
#pragma once

#include "Domain/Health/IHealthController.h"
#include "Domain/Level/LevelConfig.h"
#include "rx/Core.h"

#include <cstdint>

namespace Kavo::Ringfort::Level {

class ILevelController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsLevelActive() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const = 0;
    // Always the config of CurrentLevel (entry 0 until the first start).
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<LevelConfig>>> CurrentLevelConfig() const = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnLevelStarted() = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnLevelEnded() = 0;
    // The number of level configs - 1.
    virtual std::int32_t MaxLevel() const = 0;
    virtual sys::Ref<Health::IHealthController> PlayerHealth() const = 0;
    virtual void StartLevel(std::int32_t level) = 0;
    // Ends the running level as won; the wave controller calls it after the last wave.
    virtual void OnPlayerWon() = 0;
};

} // namespace Kavo::Ringfort::Level
