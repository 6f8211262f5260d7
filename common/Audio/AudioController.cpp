#include "Audio/AudioController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Audio {

namespace {

template <class T> sys::Ref<T> Required(sys::Ref<T> value, const char* name) {
    if (!value) {
        throw sys::ArgumentNullException(name);
    }
    return value;
}

} // namespace

// --- DisposablePlayback ---

AudioController::DisposablePlayback::DisposablePlayback(sys::Ref<engine::AudioMixer> audioMixer,
                                                        ReturnToPool returnToPool)
    : audioMixer(std::move(audioMixer)), returnToPool(std::move(returnToPool)) {}

void AudioController::DisposablePlayback::OnCreate(sys::Ref<engine::AudioSource> source,
                                                   const ISoundFX::OnPlaySFXData& data,
                                                   sys::Ref<Ticks::CompositeTickable> tickableSet) {
    auto self = shared_from_this();
    tickables = tickableSet;
    tickableSet->Add(self);
    audioSource = std::move(source);
    audioSource->GetTransform()->SetPosition(data.Position);
    audioSource->SetClip(data.Clip);
    audioSource->SetVolume(data.Volume);
    audioSource->SetPitch(data.Pitch);
    audioSource->SetLoop(data.IsLoop);
    audioSource->SetOutputAudioMixerGroup(data.Channel);
    audioSource->Play();
    fadeOutDuration = data.FadeOutDuration;
    timeModifier = data.TimeModifier;
    if (data.TimeModifier) {
        data.TimeModifier->Add(self);
    }
    // The clip lasts its length at the pitch it plays at; at pitch 0 it is held for one length.
    const float length = data.Clip ? data.Clip->Length() : 0.0f;
    const float speed = std::fabs(audioSource->Pitch());
    timeUntilDisposal = speed > 0.0f ? length / speed : length;
    // As if the last tick had moved game time: a sound started while game time stands still
    // pauses on its first tick, whatever this playback heard before it was reused.
    previousDeltaTime = 1.0f;
    playing = true;
}

void AudioController::DisposablePlayback::Tick(float deltaTimeInSeconds) {
    if (!playing) {
        return;
    }
    if (engine::Alive(audioSource)) {
        if (deltaTimeInSeconds == 0.0f && previousDeltaTime > 0.0f) {
            audioSource->Pause();
        } else if (deltaTimeInSeconds > 0.0f && previousDeltaTime == 0.0f) {
            audioSource->UnPause();
        }
    }
    previousDeltaTime = deltaTimeInSeconds;
    timeUntilDisposal -= deltaTimeInSeconds;
    if (timeUntilDisposal <= 0.0f) {
        Dispose();
    }
}

void AudioController::DisposablePlayback::Dispose() {
    if (!playing) {
        return;
    }
    playing = false;
    auto self = shared_from_this();
    if (auto set = tickables.lock()) {
        set->Remove(self);
    }
    if (fadeOutDuration > 0.0f && engine::Alive(audioSource)) {
        FadeOutAndEnd(self, fadeOutDuration).Forget();
    } else {
        End();
    }
}

tasks::Task<> AudioController::DisposablePlayback::FadeOutAndEnd(sys::Ref<DisposablePlayback> self,
                                                                 float duration) {
    const float startVolume = self->audioSource->Volume();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await tasks::NextFrame();
        if (!engine::Alive(self->audioSource)) {
            break;
        }
        const float delta = engine::Time::DeltaTime();
        elapsed += delta;
        self->audioSource->SetVolume(
            std::max(0.0f, self->audioSource->Volume() - startVolume / duration * delta));
    }
    self->End();
}

void AudioController::DisposablePlayback::End() {
    auto self = shared_from_this();
    if (auto modifier = timeModifier.lock()) {
        modifier->Remove(self);
    }
    timeModifier.reset();
    auto source = std::move(audioSource);
    audioSource = nullptr;
    tickables.reset();
    if (engine::Alive(source)) {
        source->Stop();
    }
    if (returnToPool) {
        returnToPool(source, self);
    }
}

// --- AudioController ---

AudioController::AudioController(sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                                 sys::Ref<engine::AudioMixer> audioMixer,
                                 sys::Ref<AudioSourceFactory> audioSourceFactory,
                                 sys::Ref<Ticks::CompositeTickable> tickables)
    : audioMixer(std::move(audioMixer)),
      playerPrefsController(Required(std::move(playerPrefsController), "playerPrefsController")),
      audioSourceFactory(Required(std::move(audioSourceFactory), "audioSourceFactory")),
      tickables(Required(std::move(tickables), "tickables")) {}

float AudioController::ConvertZeroToOneValueToDecibels(float volume) {
    // Below 0 (bad input) is as silent as 0, rather than a NaN in the mixer.
    return volume <= 0.0f ? -144.0f : 20.0f * std::log10(volume);
}

void AudioController::SetVolume(const char* key, float volume, rx::ReactiveProperty<float>& property) {
    if (audioMixer) {
        audioMixer->SetFloat(key, ConvertZeroToOneValueToDecibels(volume));
    }
    playerPrefsController->SetFloat(key, volume);
    property.SetValue(volume);
}

void AudioController::SetGameSFXVolume(float volume) {
    SetVolume(GameSFXVolumeKey, volume, *gameSFXvolume);
}

void AudioController::SetMusicSFXVolume(float volume) {
    SetVolume(MusicSFXVolumeKey, volume, *musicSFXvolume);
}

void AudioController::ApplyStoredVolumes() {
    SetGameSFXVolume(playerPrefsController->GetFloat(GameSFXVolumeKey, 1.0f)->Value());
    SetMusicSFXVolume(playerPrefsController->GetFloat(MusicSFXVolumeKey, 1.0f)->Value());
}

void AudioController::Initialize() {
    ApplyStoredVolumes();
    disposables->Add(engine::AudioSettings::OnAudioConfigurationChanged()->Subscribe(
        sys::Weakly(*this, [](AudioController& self, const bool&) { self.ApplyStoredVolumes(); })));
}

void AudioController::Dispose() {
    disposables->Clear();
}

sys::Ref<rx::IDisposable> AudioController::PlaySoundFX(const ISoundFX::OnPlaySFXData& data) {
    if (audioSourceFactory->IsDisposed()) {
        return rx::Disposable::Empty();
    }
    if (audioSourceFactory->Amount() > MaxAudioSources && !audioSourceFactory->HasPooledInstances()) {
        if (!hasShownTooManyAudioSourcesWarning) {
            sys::Log::Warning(TooManyAudioSourcesWarning);
            hasShownTooManyAudioSourcesWarning = true;
        }
        return rx::Disposable::Empty();
    }
    auto source = audioSourceFactory->Create();
    auto playback = TakePlayback();
    playback->OnCreate(std::move(source), data, tickables);
    return playback;
}

sys::Ref<AudioController::DisposablePlayback> AudioController::TakePlayback() {
    // Only a playback that nobody else holds is reused: a caller keeping the handle of an ended
    // effect could otherwise end the next effect that plays on it.
    for (auto it = disposablePlaybacks.rbegin(); it != disposablePlaybacks.rend(); ++it) {
        if (it->use_count() == 1) {
            auto playback = std::move(*it);
            disposablePlaybacks.erase(std::next(it).base());
            return playback;
        }
    }
    return sys::MakeRef<DisposablePlayback>(audioMixer, sys::Weakly(*this, &AudioController::Return));
}

void AudioController::Return(const sys::Ref<engine::AudioSource>& source,
                             const sys::Ref<DisposablePlayback>& playback) {
    disposablePlaybacks.push_back(playback);
    if (engine::Alive(source)) {
        audioSourceFactory->ReturnAudioSourceToPool(source);
    }
}

} // namespace Kavo::Audio
