/*
 * Serves typed reactive properties out of one JSON object. A getter goes through Cached, which
 * makes a property on the first request for a key and returns that same one afterwards, with a
 * separate cache per value type. Activate swaps the stored object and pushes re-read values into
 * the cached properties with the same Read functions, so a first read and a later refresh convert
 * alike.
 */
#include "RemoteConfigs/LocalReactiveRemoteConfigProvider.h"

#include "system/Exceptions.h"

#include <cmath>
#include <limits>
#include <vector>

namespace Kavo::RemoteConfigs {

using Json = nlohmann::json;

namespace {

// Absent keys share one static null, so the readers treat them like a JSON null. The result refers
// into `values` and holds only while that object is unchanged.
const Json& ValueOf(const Json& values, const std::string& key) {
    static const Json none;
    auto it = values.find(key);
    return it == values.end() ? none : *it;
}

bool ReadBool(const Json& v) {
    return v.is_boolean() && v.get<bool>();
}

float ReadFloat(const Json& v) {
    return v.is_number() ? v.get<float>() : 0.0f;
}

// Goes through double so that 3.0 reads as 3, while 3.5 and 3000000000 read as 0. The range test
// must precede the cast, which is undefined for a double outside int32_t.
int32_t ReadInt(const Json& v) {
    if (!v.is_number()) {
        return 0;
    }
    const double number = v.get<double>();
    if (number != std::floor(number) || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int32_t>(number);
}

std::string ReadString(const Json& v) {
    // Tested first because dump would give the text "null".
    if (v.is_null()) {
        return "";
    }
    return v.is_string() ? v.get<std::string>() : v.dump();
}

void CheckObject(const Json& values) {
    if (!values.is_object()) {
        throw sys::ArgumentException("A remote configuration must be an object of values, not " +
                                     values.dump() + ".");
    }
}

} // namespace

LocalReactiveRemoteConfigProvider::LocalReactiveRemoteConfigProvider(Json values) {
    CheckObject(values);
    values_ = std::move(values);
}

template <class T, class Read>
sys::Ref<rx::IReadOnlyReactiveProperty<T>>
LocalReactiveRemoteConfigProvider::Cached(Cache<T>& cache, const std::string& key, Read read) {
    auto& property = cache[key];
    if (!property) {
        property = sys::MakeRef<rx::ReactiveProperty<T>>(read(ValueOf(values_, key)));
    }
    return property;
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
LocalReactiveRemoteConfigProvider::GetBool(const std::string& key) {
    return Cached(bools_, key, ReadBool);
}
sys::Ref<rx::IReadOnlyReactiveProperty<float>>
LocalReactiveRemoteConfigProvider::GetFloat(const std::string& key) {
    return Cached(floats_, key, ReadFloat);
}
sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>>
LocalReactiveRemoteConfigProvider::GetInt(const std::string& key) {
    return Cached(ints_, key, ReadInt);
}
sys::Ref<rx::IReadOnlyReactiveProperty<std::string>>
LocalReactiveRemoteConfigProvider::GetString(const std::string& key) {
    return Cached(strings_, key, ReadString);
}

namespace {
// Observers may ask for new keys while they are told, so walk a snapshot.
template <class T, class Read>
void Refresh(const std::map<std::string, sys::Ref<rx::ReactiveProperty<T>>>& cache, const Json& values,
             Read read) {
    std::vector<std::pair<std::string, sys::Ref<rx::ReactiveProperty<T>>>> snapshot(cache.begin(),
                                                                                    cache.end());
    for (const auto& [key, property] : snapshot) {
        property->SetValue(read(ValueOf(values, key)));
    }
}
} // namespace

void LocalReactiveRemoteConfigProvider::Activate(Json values) {
    CheckObject(values);
    // Stored before any property is told, so an observer that asks for a new key during the
    // refresh reads the new set. Properties already cached change in the order below: an observer
    // of a flag can still see an old number.
    values_ = std::move(values);
    Refresh(bools_, values_, ReadBool);
    Refresh(floats_, values_, ReadFloat);
    Refresh(ints_, values_, ReadInt);
    Refresh(strings_, values_, ReadString);
}

} // namespace Kavo::RemoteConfigs
