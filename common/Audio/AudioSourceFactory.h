// The pool of audio sources that sound effects play on: copies of one template, filled over 5
// frames once initialised. Disposing it (with its container) destroys every source it made, so
// a rebuilt container does not leave the old pool behind.
#pragma once

#include "Factories/ComponentPool.h"
#include "Factories/IFactory.h"
#include "Initalizables/IInitializable.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>

namespace Kavo::Audio {

class AudioSourceFactory final : public Factories::IFactory<engine::AudioSource>,
                                 public Initializables::IInitializable,
                                 public rx::IDisposable {
public:
    static constexpr std::int32_t FillFrames = 5;

    // Throws ArgumentNullException for a null template.
    AudioSourceFactory(sys::Ref<engine::AudioSource> templ, std::int32_t defaultSize);
    ~AudioSourceFactory() override;
    AudioSourceFactory(const AudioSourceFactory&) = delete;
    AudioSourceFactory& operator=(const AudioSourceFactory&) = delete;

    // Starts the pool's filling without waiting for it.
    void Initialize() override;
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

    // A free source (or a new one) with its object switched on. Throws ObjectDisposedException
    // once disposed.
    sys::Ref<engine::AudioSource> Create() override;
    sys::Ref<engine::AudioSource> Create(sys::Ref<rx::IDisposable>& disposable) override;
    // Switches the source's object off and frees it.
    void ReturnAudioSourceToPool(const sys::Ref<engine::AudioSource>& source);

    // Every source made so far.
    std::int32_t Amount() const { return pool_.InstantiatedCount(); }
    bool HasPooledInstances() const { return pool_.HasPooledInstances(); }
    const Factories::ComponentPool<engine::AudioSource>& Pool() const { return pool_; }

private:
    void DestroyPool();

    Factories::ComponentPool<engine::AudioSource> pool_;
    bool disposed_ = false;
};

} // namespace Kavo::Audio
