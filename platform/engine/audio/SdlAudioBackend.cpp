#include "engine/audio/AudioBackend.h"
#include "system/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <map>
#include <string>

namespace engine {
namespace {

class SdlAudioBackend final : public IAudioBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) {
            if (chunk) {
                Mix_FreeChunk(chunk);
            }
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool HasDevice() const override { return true; }

    int Start(AudioClip& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) {
            return -1;
        }
        int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) {
            // Every channel is busy: make room rather than drop the sound.
            Mix_AllocateChannels(std::max(16, Mix_AllocateChannels(-1) * 2));
            channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        }
        if (channel < 0) {
            return -1;
        }
        Mix_Volume(channel, ToMixVolume(volume));
        int voice = nextVoice_++;
        voices_[voice] = Voice{channel, chunk};
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_Volume(channel, ToMixVolume(volume));
        }
    }
    void Pause(int voice) override {
        if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_Pause(channel);
        }
    }
    void Resume(int voice) override {
        if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_Resume(channel);
        }
    }
    void Stop(int voice) override {
        if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
        }
        voices_.erase(voice);
    }

private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
    };

    static int ToMixVolume(float volume) {
        return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    // The channel still playing this voice; -1 when the channel went to another sound meanwhile.
    int ChannelOf(int voice) {
        auto it = voices_.find(voice);
        if (it == voices_.end()) {
            return -1;
        }
        if (Mix_GetChunk(it->second.channel) != it->second.chunk || !Mix_Playing(it->second.channel)) {
            voices_.erase(it);
            return -1;
        }
        return it->second.channel;
    }

    Mix_Chunk* ChunkOf(AudioClip& clip) {
        auto it = chunks_.find(clip.FilePath());
        if (it != chunks_.end()) {
            return it->second;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(clip.FilePath().c_str());
        if (!chunk) {
            sys::Log::Warning("Could not load the sound " + clip.FilePath() + ": " + Mix_GetError());
        } else if (clip.Length() <= 0.0f) {
            // Formats without a readable header get their length from the decoded samples.
            int frequency = 0;
            Uint16 format = 0;
            int channels = 0;
            if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
                int bytes = SDL_AUDIO_BITSIZE(format) / 8;
                clip.SetLength(static_cast<float>(chunk->alen) /
                               static_cast<float>(frequency * channels * std::max(bytes, 1)));
            }
        }
        chunks_[clip.FilePath()] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

} // namespace

std::unique_ptr<IAudioBackend> OpenSdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sys::Log::Info(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        sys::Log::Info(std::string("No sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::make_unique<SdlAudioBackend>();
}

} // namespace engine
