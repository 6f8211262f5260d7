// The reactive asset through which the message provider is bound and found.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ServerClientMessages/IServerClientMessageProvider.h"

namespace Kavo::ServerClientMessages {

class ServerClientMessageProviderReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IServerClientMessageProvider> {};

} // namespace Kavo::ServerClientMessages
