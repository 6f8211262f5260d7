// The settings toggle of haptics: shows the stored setting, and each change the player makes
// is stored.
#pragma once

#include "Haptics/IHapticsEnabledController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Toggle.h"

namespace Kavo::Haptics::Presentation {

// The designer-set fields of HapticsToggle, copied whole with its object.
struct HapticsToggleSettings {
    sys::Ref<engine::Toggle> toggle;
    bool operator==(const HapticsToggleSettings&) const = default;
};

class HapticsToggle : public ReactiveAssets::ReactiveAssetReferenceComponent<IHapticsEnabledController>,
                      public HapticsToggleSettings {
public:
    HapticsToggle() = default;
    HapticsToggle(const HapticsToggle& other)
        : sys::Object(other), ReactiveAssets::ReactiveAssetReferenceComponent<IHapticsEnabledController>(
                                  other),
          HapticsToggleSettings(other) {}
    ENGINE_CLONEABLE(HapticsToggle)
    const HapticsToggleSettings& Settings() const { return *this; }
    void SetSettings(const HapticsToggleSettings& settings) {
        static_cast<HapticsToggleSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(toggle); }

    // Takes the toggle of its own object.
    void Reset() override;

protected:
    void OnModelChanged(const sys::Ref<IHapticsEnabledController>& model) override;
};

} // namespace Kavo::Haptics::Presentation
