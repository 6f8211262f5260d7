// The settings toggle of haptics: shows the stored setting, and each change the player makes
// is stored.
#pragma once

#include "Haptics/IHapticsEnabledController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Toggle.h"

namespace Kavo::Haptics::Presentation {

class HapticsToggle : public ReactiveAssets::ReactiveAssetReferenceComponent<IHapticsEnabledController> {
public:
    HapticsToggle() = default;
    HapticsToggle(const HapticsToggle& other)
        : sys::Object(other), ReactiveAssets::ReactiveAssetReferenceComponent<IHapticsEnabledController>(
                                  other),
          toggle(other.toggle) {}
    ENGINE_CLONEABLE(HapticsToggle)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(toggle); }

    sys::Ref<engine::Toggle> toggle;

    // Takes the toggle of its own object.
    void Reset() override;

protected:
    void OnModelChanged(const sys::Ref<IHapticsEnabledController>& model) override;
};

} // namespace Kavo::Haptics::Presentation
