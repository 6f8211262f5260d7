// A remote-config provider over a set of values held here: Activate replaces the whole set, as a
// fetched configuration does when it is activated, and every property handed out follows it. A
// key that is absent, or holds a value that is not of the asked type, reads as the type's default
// (false, 0, 0, ""); any value reads as text (numbers and flags as their JSON text).
#pragma once

#include "RemoteConfigs/IReactiveRemoteConfigProvider.h"
#include "rx/ReactiveProperty.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Kavo::RemoteConfigs {

class LocalReactiveRemoteConfigProvider final : public IReactiveRemoteConfigProvider {
public:
    LocalReactiveRemoteConfigProvider() = default;
    // ArgumentException unless `values` is a JSON object.
    explicit LocalReactiveRemoteConfigProvider(nlohmann::json values);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetBool(const std::string& key) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> GetFloat(const std::string& key) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> GetInt(const std::string& key) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> GetString(const std::string& key) override;

    // Replaces every configured value, then updates the properties handed out. ArgumentException
    // unless `values` is a JSON object; the values in force then stay.
    void Activate(nlohmann::json values);
    const nlohmann::json& Values() const { return values_; }

private:
    template <class T> using Cache = std::map<std::string, sys::Ref<rx::ReactiveProperty<T>>>;
    template <class T, class Read>
    sys::Ref<rx::IReadOnlyReactiveProperty<T>> Cached(Cache<T>& cache, const std::string& key, Read read);

    nlohmann::json values_ = nlohmann::json::object();
    Cache<bool> bools_;
    Cache<float> floats_;
    Cache<int32_t> ints_;
    Cache<std::string> strings_;
};

} // namespace Kavo::RemoteConfigs
