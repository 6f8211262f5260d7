// The settings toggle that switches the music on and off.
#pragma once

#include "Audio/Presentation/AudioVolumeToggle.h"

namespace Kavo::Audio::Presentation {

class AudioMusicToggle : public AudioVolumeToggle {
public:
    ENGINE_CLONEABLE(AudioMusicToggle)

protected:
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> Volume(IAudioController& model) const override {
        return model.MusicSFXVolume();
    }
    void SetVolume(IAudioController& model, float volume) const override { model.SetMusicSFXVolume(volume); }
};

} // namespace Kavo::Audio::Presentation
