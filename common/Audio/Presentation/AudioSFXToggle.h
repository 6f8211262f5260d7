// The settings toggle that switches the sound effects on and off.
#pragma once

#include "Audio/Presentation/AudioVolumeToggle.h"

namespace Kavo::Audio::Presentation {

class AudioSFXToggle : public AudioVolumeToggle {
public:
    ENGINE_CLONEABLE(AudioSFXToggle)

protected:
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> Volume(IAudioController& model) const override {
        return model.GameSFXVolume();
    }
    void SetVolume(IAudioController& model, float volume) const override { model.SetGameSFXVolume(volume); }
};

} // namespace Kavo::Audio::Presentation
