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
    : pool(Required(std::move(templ)), defaultSize) {}

AudioSourceFactory::~AudioSourceFactory() {
    // A container dropped without disposing (a failed start-up run) still takes its pool along.
    DestroyPool();
}

void AudioSourceFactory::Initialize() {
    pool.InitializePool(FillFrames).Forget();
}

void AudioSourceFactory::Dispose() {
    if (disposed) {
        return;
    }
    disposed = true;
    DestroyPool();
}

void AudioSourceFactory::DestroyPool() {
    auto* engine = engine::Engine::CurrentOrNull();
    const auto& parent = pool.PoolParent();
    if (engine && !engine->IsShuttingDown() && parent && engine::Alive(parent->GetGameObject())) {
        engine::Destroy(parent->GetGameObject());
    }
}

sys::Ref<engine::AudioSource> AudioSourceFactory::Create() {
    if (disposed) {
        throw sys::ObjectDisposedException("AudioSourceFactory");
    }
    auto source = pool.Create();
    source->GetGameObject()->SetActive(true);
    return source;
}

sys::Ref<engine::AudioSource> AudioSourceFactory::Create(sys::Ref<rx::IDisposable>& disposable) {
    disposable = rx::Disposable::Empty();
    return Create();
}

void AudioSourceFactory::ReturnAudioSourceToPool(const sys::Ref<engine::AudioSource>& source) {
    if (!disposed) {
        pool.Return(source);
    }
}

} // namespace Kavo::Audio
