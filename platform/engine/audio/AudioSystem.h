// The audio of one player loop: the enabled sources, advanced once a frame on unscaled time (sound
// runs in real time, whatever the time scale), their back end, and the notification that the
// output device changed. A window run opens an SDL device; a headless run stays silent.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "rx/Subject.h"
#include "tasks/PlayerLoop.h"

#include <cstdint>
#include <memory>
#include <vector>

union SDL_Event;

namespace engine {

class AudioSource;

class AudioSystem final : public std::enable_shared_from_this<AudioSystem> {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio of `loop`, made on first use and kept until the loop goes. It advances at the
    // loop's post-late update. The first one of a windowed engine opens the sound device.
    static AudioSystem& For(tasks::PlayerLoop& loop);
    // The audio of the current loop.
    static AudioSystem& Current();

    IAudioBackend& Backend() { return *backend_; }
    bool HasDevice() const { return backend_->HasDevice(); }
    // Replaces the back end; the sounding voices start again on the new one.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // Opens the SDL device (SDL_AUDIODRIVER picks the driver, "dummy" included); false when none
    // opens, and the system stays silent.
    bool OpenDevice();

    // Raised with whether the output device changed; subscribers re-apply their mixer settings.
    sys::Ref<rx::IObservable<bool>> OnAudioConfigurationChanged() const { return configurationChanged_; }
    void RaiseConfigurationChanged(bool deviceWasChanged);
    // Feed of the window's SDL events: an output device added or removed raises the notification.
    // True when the event was an audio one.
    bool HandleSdlEvent(const SDL_Event& event);

    // Advances every enabled source by `unscaledDeltaTime` seconds.
    void Tick(float unscaledDeltaTime);
    std::int32_t TickCount() const { return ticks_; }

    const std::vector<AudioSource*>& Sources() const { return sources_; }
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);

private:
    std::unique_ptr<IAudioBackend> backend_;
    sys::Ref<rx::Subject<bool>> configurationChanged_;
    std::vector<AudioSource*> sources_;
    std::int32_t ticks_ = 0;
};

// The static front of the current loop's audio, as the original engine names it.
class AudioSettings {
public:
    static sys::Ref<rx::IObservable<bool>> OnAudioConfigurationChanged();
};

} // namespace engine
