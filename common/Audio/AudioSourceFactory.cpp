/*
 * Hands out audio sources from a pool of template copies and takes them back. The constructor sets
 * up the pool, Initialize starts filling it, and Dispose or the destructor destroys its parent
 * object. Once disposed, Create throws, while a late return is ignored.
 */
#include "Audio/AudioSourceFactory.h"

#include "engine/Engine.h"
#include "rx/Disposable.h"
#include "system/Exceptions.h"

namespace Kavo::Audio {

namespace {

sys::Ref<engine::AudioSource> Required(sys::Ref<engine::AudioSource> templ) {
    if (!templ) {
        throw sys::ArgumentNullException("template");
    }
    return templ;
}

} // namespace

AudioSourceFactory::AudioSourceFactory(sys::Ref<engine::AudioSource> templ, std::int32_t defaultSize)
    : pool_(Required(std::move(templ)), defaultSize) {}

AudioSourceFactory::~AudioSourceFactory() {
    // A container dropped without disposing (a failed start-up run) still takes its pool along.
    DestroyPool();
}

void AudioSourceFactory::Initialize() {
    pool_.InitializePool(FillFrames).Forget();
}

void AudioSourceFactory::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    DestroyPool();
}

void AudioSourceFactory::DestroyPool() {
    auto* engine = engine::Engine::CurrentOrNull();
    const auto& parent = pool_.PoolParent();
    // Runs a second time when the destructor follows Dispose, so the parent may already be gone;
    // it is also left alone while the engine shuts down.
    if (engine && !engine->IsShuttingDown() && parent && engine::Alive(parent->GetGameObject())) {
        engine::Destroy(parent->GetGameObject());
    }
}

sys::Ref<engine::AudioSource> AudioSourceFactory::Create() {
    if (disposed_) {
        throw sys::ObjectDisposedException("AudioSourceFactory");
    }
    auto source = pool_.Create();
    source->GetGameObject()->SetActive(true);
    return source;
}

sys::Ref<engine::AudioSource> AudioSourceFactory::Create(sys::Ref<rx::IDisposable>& disposable) {
    // Disposing this handle does not free the source; that takes a call to
    // ReturnAudioSourceToPool.
    disposable = rx::Disposable::Empty();
    return Create();
}

void AudioSourceFactory::ReturnAudioSourceToPool(const sys::Ref<engine::AudioSource>& source) {
    if (!disposed_) {
        pool_.Return(source);
    }
}

} // namespace Kavo::Audio
