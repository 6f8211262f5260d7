// The reactive asset through which components reach the bound signal bus.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "SignalBus/ISignalBus.h"

namespace Kavo::SignalBus {

class SignalBusReactiveAsset : public ReactiveAssets::ReactiveAsset<ISignalBus> {};

} // namespace Kavo::SignalBus
