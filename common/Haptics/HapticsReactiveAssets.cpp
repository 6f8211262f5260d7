/*
 * Registers two asset classes, each with a function that turns a file's stored default into the
 * asset's starting value.
 */
#include "Haptics/HapticsReactiveAssets.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Haptics {

void RegisterHapticsAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<HapticsEnabledControllerReactiveAsset>(
        db, "HapticsEnabledControllerReactiveAsset", [](const nlohmann::json&, engine::AssetLoadContext&) {
            // Whatever the file holds, this asset starts out null.
            return sys::Ref<IHapticsEnabledController>();
        });
    ReactiveAssets::RegisterReactiveAssetClass<HapticPatternReactiveAsset>(
        db, "HapticPatternReactiveAsset", [](const nlohmann::json& value, engine::AssetLoadContext&) {
            // A value such as "2" or 2.5 is not a JSON integer and gives None without being
            // converted.
            return value.is_number_integer() ? services::HapticPresetFromNumber(value.get<std::int32_t>())
                                             : services::HapticPreset::None;
        });
}

} // namespace Kavo::Haptics
