// A store in memory, for tests and tools.
#pragma once

#include "PlayerPrefs/IPlayerPrefsStore.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Kavo::PlayerPrefs {

// Values of all kinds sit in one map, so a key holds a single value: setting it again replaces
// both the value and its kind. The typed getters share Read, which falls back to the caller's
// default, and nothing outlives the object.
class MemoryKeyValueStore final : public IPlayerPrefsStore {
public:
    bool HasKey(const std::string& key) const override { return values_.contains(key); }
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        return Read(key, defaultValue);
    }
    void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return Read(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return Read(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    void Save() override {}

private:
    // T comes from the type of defaultValue and picks the variant alternative to look for; get_if
    // gives null when the key holds another kind. After SetInt("a", 3), GetFloat("a", 0.5f)
    // returns 0.5 although HasKey("a") is true.
    template <class T> T Read(const std::string& key, const T& defaultValue) const {
        auto it = values_.find(key);
        if (it == values_.end()) {
            return defaultValue;
        }
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    }

    std::map<std::string, std::variant<int32_t, float, std::string>> values_;
};

} // namespace Kavo::PlayerPrefs
