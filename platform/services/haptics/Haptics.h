// The device haptics library, as the game calls it: a global enable switch and preset vibration
// patterns. LocalHaptics stands in for it: it plays nothing but records every preset it would
// have played (none while switched off), for tests and the log-free headless run.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <vector>

namespace services {

// The library's presets, by their numbers.
enum class HapticPreset : std::int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

// The preset of a stored number; anything outside -1..8 is None.
HapticPreset HapticPresetFromNumber(std::int32_t number);

class IHaptics : public virtual sys::Object {
public:
    // The global switch: while off, presets do nothing.
    virtual void SetHapticsActive(bool active) = 0;
    virtual bool HapticsActive() const = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
};

class LocalHaptics final : public IHaptics {
public:
    void SetHapticsActive(bool active) override { active_ = active; }
    bool HapticsActive() const override { return active_; }
    // Records the preset while switched on; None plays nothing.
    void PlayPreset(HapticPreset preset) override;

    const std::vector<HapticPreset>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    // The library starts switched on.
    bool active_ = true;
    std::vector<HapticPreset> played_;
};

// The haptics the game reaches; a recording LocalHaptics until another is set.
class Haptics {
public:
    static IHaptics& Current();
    static sys::Ref<IHaptics> CurrentRef();
    // Null restores a fresh recording stand-in.
    static void SetCurrent(sys::Ref<IHaptics> haptics);
};

} // namespace services
