// Steady sound-effect plays: an effect picked, played on a pooled source and ticked to its end,
// with the heap allocations each play costs once the pool and the spare playbacks are warm.
#include "AllocationCounter.h"
#include "Audio/AudioController.h"
#include "Audio/SoundFX.h"
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using namespace Kavo::Audio;

void BM_PlaySoundFX(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "ringfort-audio-bench";
    engine::Engine engine{
        engine::EngineOptions{true, dir.string(), (dir / "assets").string(), nullptr, "1.0"}};
    auto templateObject = engine::GameObject::Create("AudioSource");
    templateObject->SetActive(false);
    auto templ = templateObject->AddComponent<engine::AudioSource>();
    templ->SetPlayOnAwake(false);
    auto tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    auto factory = sys::MakeRef<AudioSourceFactory>(templ, 20);
    auto prefs = sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(
        sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>());
    auto controller = sys::MakeRef<AudioController>(prefs, nullptr, factory, tickables);
    controller->Initialize();
    SoundFXConfig config;
    for (float length : {0.1f, 0.2f}) {
        auto clip = sys::MakeRef<engine::AudioClip>();
        clip->SetLength(length);
        config.Clips.push_back(clip);
    }
    config.MinPitch = 0.9f;
    config.MaxPitch = 1.1f;
    SoundFX effect({config}, controller);

    auto play = [&] {
        effect.Play();
        // One tick has to outlast whichever clip was picked: the longest, 0.2 s, takes about 0.22
        // s at the lowest pitch of 0.9, well under 0.5 s. A play that outlived its tick would
        // still hold its source when the next one begins, and the loop would no longer measure
        // plain reuse.
        tickables->Tick(0.5f);
    };
    // Ten plays run first to fill the pool and the spare playbacks. The counter is read after
    // them, so what they allocate is not charged to the measured plays.
    for (int i = 0; i < 10; ++i) {
        play();
    }
    const std::uint64_t start = benchsupport::allocations.load();
    for (auto _ : state) {
        play();
    }
    // An iteration is one play, so with a divisor of 1 the average over the iterations is already
    // per play.
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/play");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaySoundFX);

} // namespace
