// What the music and effects toggles share: on while their volume is above 0, and switching
// sets the volume to 1 (on) or 0 (off).
#pragma once

#include "Audio/IAudioController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Toggle.h"

namespace Kavo::Audio::Presentation {

// The designer-set fields of AudioVolumeToggle, copied whole with its object.
struct AudioVolumeToggleSettings {
    sys::Ref<engine::Toggle> toggle;
    bool operator==(const AudioVolumeToggleSettings&) const = default;
};

class AudioVolumeToggle : public ReactiveAssets::ReactiveAssetReferenceComponent<IAudioController>,
                          public AudioVolumeToggleSettings {
public:
    AudioVolumeToggle() = default;
    AudioVolumeToggle(const AudioVolumeToggle& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<IAudioController>(other),
          AudioVolumeToggleSettings(other) {}
    const AudioVolumeToggleSettings& Settings() const { return *this; }
    void SetSettings(const AudioVolumeToggleSettings& settings) {
        static_cast<AudioVolumeToggleSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(toggle); }

protected:
    void OnModelChanged(const sys::Ref<IAudioController>& model) override;

    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> Volume(IAudioController& model) const = 0;
    virtual void SetVolume(IAudioController& model, float volume) const = 0;
};

} // namespace Kavo::Audio::Presentation
