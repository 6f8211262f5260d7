// Remotely configured values that can change while the game runs: each read gives a reactive
// property holding the value configured under the key and following its changes.
#pragma once

#include "rx/Core.h"

#include <cstdint>
#include <string>

namespace Kavo::RemoteConfigs {

class IReactiveRemoteConfigProvider : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetBool(const std::string& key) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> GetFloat(const std::string& key) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> GetInt(const std::string& key) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> GetString(const std::string& key) = 0;
};

} // namespace Kavo::RemoteConfigs
