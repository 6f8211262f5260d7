// A sound player on a game object: one clip played, paused, resumed and stopped, plus any number
// of one-shot sounds over it. Its loudness is its volume times its mixer group's gain. Playback
// is modelled here (position, end of clip, loop) on unscaled time; the back end only sounds it.
#pragma once

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioSystem;
class IAudioBackend;

// The designer-set fields of a source, copied whole with its object.
struct AudioSourceSettings {
    sys::Ref<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    sys::Ref<AudioMixerGroup> outputAudioMixerGroup;
    bool operator==(const AudioSourceSettings&) const = default;
};

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    ENGINE_CLONEABLE(AudioSource)

    const AudioSourceSettings& Settings() const { return settings_; }
    // As the field setters: a new clip stops the one playing; volume and pitch are held in range.
    void SetSettings(const AudioSourceSettings& settings);

    const sys::Ref<AudioClip>& Clip() const { return settings_.clip; }
    // A new clip stops the one playing.
    void SetClip(sys::Ref<AudioClip> clip);
    float Volume() const { return settings_.volume; }
    // Held in [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return settings_.pitch; }
    // The playback speed (held in [-3, 3]); the SDL back end sounds every clip at its own pitch.
    void SetPitch(float pitch);
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool loop) { settings_.loop = loop; }
    bool PlayOnAwake() const { return settings_.playOnAwake; }
    void SetPlayOnAwake(bool play) { settings_.playOnAwake = play; }
    bool Mute() const { return settings_.mute; }
    void SetMute(bool mute) { settings_.mute = mute; }
    const sys::Ref<AudioMixerGroup>& OutputAudioMixerGroup() const { return settings_.outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(sys::Ref<AudioMixerGroup> group) {
        settings_.outputAudioMixerGroup = std::move(group);
    }

    // Plays the clip from its start (also when playing or paused). On a disabled source it only
    // logs "Can not play a disabled audio source".
    void Play();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Ends the clip (back to its start) and every one-shot.
    void Stop();
    // Plays a clip once over whatever plays, at volume × volumeScale, without changing the clip.
    void PlayOneShot(const sys::Ref<AudioClip>& clip, float volumeScale = 1.0f);

    // The clip is playing and not paused.
    bool IsPlaying() const { return main_.has_value() && !paused_; }
    bool IsPaused() const { return main_.has_value() && paused_; }
    // Seconds into the clip.
    float Time() const { return main_ ? main_->time : 0.0f; }
    void SetTime(float seconds);
    // What the mix applies: volume × the output group's gain (with its parents'), 0 when muted.
    float EffectiveVolume() const;
    // The clip (while playing or paused) and the one-shots still sounding.
    int VoiceCount() const { return static_cast<int>(oneShots_.size()) + (main_ ? 1 : 0); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        sys::Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
        bool loop = false;
        int handle = -1;
        float sentVolume = -1.0f;
        std::int32_t startTick = 0;
    };

    AudioSystem* System() const;
    Voice StartVoice(const sys::Ref<AudioClip>& clip, float volumeScale, bool loop);
    void StopVoice(Voice& voice);
    // False when the voice reached its end.
    bool AdvanceVoice(Voice& voice, float delta, bool loop, IAudioBackend& backend, std::int32_t tick);
    void Advance(float unscaledDeltaTime, IAudioBackend& backend, std::int32_t tick);
    void DropVoices();
    void RestartVoices();
    void Detach();

    AudioSourceSettings settings_;

    std::optional<Voice> main_;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
    std::weak_ptr<AudioSystem> system_;
};

} // namespace engine
