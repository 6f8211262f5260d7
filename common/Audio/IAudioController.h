// The effects and music volumes (0..1, kept in the stored settings) and the playing of sound
// effects on pooled audio sources.
#pragma once

#include "Audio/ISoundFX.h"

namespace Kavo::Audio {

class IAudioController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> GameSFXVolume() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> MusicSFXVolume() const = 0;
    virtual void SetGameSFXVolume(float volume) = 0;
    virtual void SetMusicSFXVolume(float volume) = 0;
    // The handle ends the effect early; an effect that could not be played gives an empty one.
    virtual sys::Ref<rx::IDisposable> PlaySoundFX(const ISoundFX::OnPlaySFXData& data) = 0;
};

} // namespace Kavo::Audio
