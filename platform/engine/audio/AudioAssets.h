// Registers the audio asset classes with an asset database (called once at start-up).
//
//   { "class": "AudioMixer",
//     "Groups": [ { "Name": "Master" },
//                 { "Name": "SFX", "Parent": "Master", "VolumeParameter": "SFXVolume", "Volume": 0 } ],
//     "Parameters": { "Ducking": 0 } }
#pragma once

#include "engine/Fwd.h"

namespace engine {

void RegisterAudioAssetClasses(AssetDatabase& database);

} // namespace engine
