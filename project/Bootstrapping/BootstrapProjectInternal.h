// The game's entry start-up step. For now it binds only what the runner itself needs after a
// run, the writable game-time multiplier under "GameTimeMultiplier" (the tick provider's
// multiplier), the run's random source under RunRandomKey when it has one, and the presentation
// toolkit's services. The game's services join it as their modules arrive.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Bootstrap/Runtime/BootstrapperAsset.h"
#include "Bootstrapping/RunRandom.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace Kavo::Ringfort::Bootstrapping {

class BootstrapProjectInternal : public Bootstrap::Bootstrapper {
public:
    // Set by the executable before the first run; every run's container gets the same one.
    sys::Ref<RunRandom> random;
    // The stored settings' front; without one, a run makes its own over the engine's settings.
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController;
    // The mixer whose "SFXVolume" and "MusicVolume" the audio controller drives; may be null.
    sys::Ref<engine::AudioMixer> audioMixer;
    // What pooled sound-effect sources are copied from; without one, the first run makes a plain
    // source on an inactive object kept across scene loads.
    sys::Ref<engine::AudioSource> audioSourceTemplate;

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;
};

// The engine-stored asset that holds the entry step.
class BootstrapProject : public Bootstrap::BootstrapperAsset<BootstrapProjectInternal> {};

} // namespace Kavo::Ringfort::Bootstrapping
