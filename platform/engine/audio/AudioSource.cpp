#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "system/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : sys::Object(other), Behaviour(other), settings_(other.settings_) {}

AudioSource::~AudioSource() {
    Detach();
}

AudioSystem* AudioSource::System() const {
    auto system = system_.lock();
    return system.get();
}

void AudioSource::SetSettings(const AudioSourceSettings& settings) {
    SetClip(settings.clip);
    settings_ = settings;
    SetVolume(settings.volume);
    SetPitch(settings.pitch);
}

void AudioSource::SetClip(sys::Ref<AudioClip> clip) {
    if (clip == settings_.clip) {
        return;
    }
    if (main_) {
        StopVoice(*main_);
        main_.reset();
        paused_ = false;
    }
    settings_.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, -3.0f, 3.0f);
}

float AudioSource::EffectiveVolume() const {
    if (settings_.mute) {
        return 0.0f;
    }
    return settings_.volume *
           (settings_.outputAudioMixerGroup ? settings_.outputAudioMixerGroup->LinearGain() : 1.0f);
}

AudioSource::Voice AudioSource::StartVoice(const sys::Ref<AudioClip>& clip, float volumeScale, bool loop) {
    Voice voice;
    voice.clip = clip;
    voice.volumeScale = volumeScale;
    voice.loop = loop;
    if (auto* system = System()) {
        voice.startTick = system->TickCount();
        voice.sentVolume = std::clamp(EffectiveVolume() * volumeScale, 0.0f, 1.0f);
        voice.handle = system->Backend().Start(*clip, voice.sentVolume, loop);
    }
    return voice;
}

void AudioSource::StopVoice(Voice& voice) {
    if (voice.handle >= 0) {
        if (auto* system = System()) {
            system->Backend().Stop(voice.handle);
        }
        voice.handle = -1;
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || !System()) {
        sys::Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    if (main_) {
        StopVoice(*main_);
        main_.reset();
    }
    paused_ = false;
    if (!settings_.clip) {
        return;
    }
    main_ = StartVoice(settings_.clip, 1.0f, settings_.loop);
}

void AudioSource::Pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    if (auto* system = System()) {
        if (main_ && main_->handle >= 0) {
            system->Backend().Pause(main_->handle);
        }
        for (auto& v : oneShots_) {
            if (v.handle >= 0) {
                system->Backend().Pause(v.handle);
            }
        }
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (auto* system = System()) {
        if (main_ && main_->handle >= 0) {
            system->Backend().Resume(main_->handle);
        }
        for (auto& v : oneShots_) {
            if (v.handle >= 0) {
                system->Backend().Resume(v.handle);
            }
        }
    }
}

void AudioSource::Stop() {
    if (main_) {
        StopVoice(*main_);
        main_.reset();
    }
    for (auto& v : oneShots_) {
        StopVoice(v);
    }
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::PlayOneShot(const sys::Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        return;
    }
    if (!IsActiveAndEnabled() || !System()) {
        sys::Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    oneShots_.push_back(StartVoice(clip, std::max(volumeScale, 0.0f), false));
    if (paused_ && oneShots_.back().handle >= 0) {
        System()->Backend().Pause(oneShots_.back().handle);
    }
}

void AudioSource::SetTime(float seconds) {
    if (!main_) {
        return;
    }
    float length = main_->clip->Length();
    main_->time = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
}

bool AudioSource::AdvanceVoice(Voice& voice, float delta, bool loop, IAudioBackend& backend,
                               std::int32_t tick) {
    // A voice started since the last tick has not been heard for a whole frame yet.
    if (voice.startTick < tick - 1) {
        voice.time += delta;
    }
    float length = voice.clip->Length();
    if (voice.time >= length) {
        if (loop && length > 0.0f) {
            voice.time = std::fmod(voice.time, length);
        } else {
            if (voice.handle >= 0) {
                backend.Stop(voice.handle);
                voice.handle = -1;
            }
            return false;
        }
    }
    float volume = std::clamp(EffectiveVolume() * voice.volumeScale, 0.0f, 1.0f);
    if (voice.handle >= 0 && volume != voice.sentVolume) {
        backend.SetVolume(voice.handle, volume);
    }
    voice.sentVolume = volume;
    return true;
}

void AudioSource::Advance(float unscaledDeltaTime, IAudioBackend& backend, std::int32_t tick) {
    if (paused_) {
        return;
    }
    float delta = unscaledDeltaTime * std::fabs(settings_.pitch);
    if (main_ && !AdvanceVoice(*main_, delta, settings_.loop, backend, tick)) {
        main_.reset();
    }
    std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, delta, false, backend, tick); });
}

void AudioSource::DropVoices() {
    if (auto* system = System()) {
        if (main_ && main_->handle >= 0) {
            system->Backend().Stop(main_->handle);
        }
        for (auto& v : oneShots_) {
            if (v.handle >= 0) {
                system->Backend().Stop(v.handle);
            }
        }
    }
    if (main_) {
        main_->handle = -1;
    }
    for (auto& v : oneShots_) {
        v.handle = -1;
    }
}

void AudioSource::RestartVoices() {
    auto* system = System();
    if (!system) {
        return;
    }
    auto restart = [&](Voice& v, bool loop) {
        v.sentVolume = std::clamp(EffectiveVolume() * v.volumeScale, 0.0f, 1.0f);
        v.handle = system->Backend().Start(*v.clip, v.sentVolume, loop);
        if (paused_ && v.handle >= 0) {
            system->Backend().Pause(v.handle);
        }
    };
    if (main_) {
        restart(*main_, settings_.loop);
    }
    for (auto& v : oneShots_) {
        restart(v, false);
    }
}

void AudioSource::Detach() {
    if (auto* system = System()) {
        Stop();
        system->Unregister(this);
    }
    main_.reset();
    oneShots_.clear();
    system_.reset();
}

void AudioSource::OnEnable() {
    auto& system = AudioSystem::Current();
    system_ = system.weak_from_this();
    system.Register(this);
    if (settings_.playOnAwake && settings_.clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // A disabled source falls silent, as in the original engine.
    Detach();
}

void AudioSource::OnDestroy() {
    Detach();
}

} // namespace engine
