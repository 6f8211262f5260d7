/*
 * Records presets while the switch is on and keeps one shared haptics object in a slot made on
 * first use.
 */
#include "services/haptics/Haptics.h"

namespace services {

namespace {

sys::Ref<IHaptics>& Slot() {
    static sys::Ref<IHaptics> current = sys::MakeRef<LocalHaptics>();
    return current;
}

} // namespace

HapticPreset HapticPresetFromNumber(std::int32_t number) {
    // The range is checked before the cast: 8 gives SoftImpact, while 9 and -1 both give None.
    return number >= 0 && number <= 8 ? static_cast<HapticPreset>(number) : HapticPreset::None;
}

void LocalHaptics::PlayPreset(HapticPreset preset) {
    if (active_ && preset != HapticPreset::None) {
        played_.push_back(preset);
    }
}

IHaptics& Haptics::Current() {
    return *Slot();
}

sys::Ref<IHaptics> Haptics::CurrentRef() {
    return Slot();
}

void Haptics::SetCurrent(sys::Ref<IHaptics> haptics) {
    Slot() = haptics ? std::move(haptics) : sys::MakeRef<LocalHaptics>();
}

} // namespace services
