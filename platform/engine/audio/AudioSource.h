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

class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // Copies the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    ENGINE_CLONEABLE(AudioSource)

    const sys::Ref<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(sys::Ref<AudioClip> clip);
    float Volume() const { return volume_; }
    // Held in [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    // The playback speed (held in [-3, 3]); the SDL back end sounds every clip at its own pitch.
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    const sys::Ref<AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(sys::Ref<AudioMixerGroup> group) { output_ = std::move(group); }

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

    sys::Ref<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    sys::Ref<AudioMixerGroup> output_;

    std::optional<Voice> main_;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
    std::weak_ptr<AudioSystem> system_;
};

} // namespace engine
