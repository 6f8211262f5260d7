// The reactive assets of haptics: the bound setting's controller, and the designers' preset
// patterns (a file stores the preset's number as its default value).
#pragma once

#include "Haptics/IHapticsEnabledController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "services/haptics/Haptics.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Haptics {

class HapticsEnabledControllerReactiveAsset
    : public ReactiveAssets::ReactiveAsset<IHapticsEnabledController> {};

class HapticPatternReactiveAsset : public ReactiveAssets::ReactiveAsset<services::HapticPreset> {
public:
    // Plays the held preset (the device does nothing while its switch is off).
    void Play() { services::Haptics::Current().PlayPreset(Value()); }
};

// Registers "HapticsEnabledControllerReactiveAsset" and "HapticPatternReactiveAsset"; a preset
// number outside the library's range reads as none.
void RegisterHapticsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Haptics
