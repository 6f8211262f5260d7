// What sounds the audio system's voices: the system decides what plays and how loud, a back end
// only makes it audible. Without a device every voice is silent and playback is still modelled.
#pragma once

#include "engine/Asset.h"

#include <memory>

namespace engine {

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // True when a sound device is open.
    virtual bool HasDevice() const = 0;
    // Starts a clip at a linear volume in [0, 1]; returns a voice id, or -1 when it cannot sound.
    virtual int Start(AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
};

class NullAudioBackend final : public IAudioBackend {
public:
    bool HasDevice() const override { return false; }
    int Start(AudioClip&, float, bool) override { return -1; }
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
};

// SDL2_mixer on the default output device. Null (logged) when no device can be opened, so that a
// run without sound hardware goes on silently.
std::unique_ptr<IAudioBackend> OpenSdlAudioBackend();

} // namespace engine
