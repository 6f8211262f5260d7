// The narrow view of the engine's stored settings that once-only conditions and the key test use,
// so that the engine's PlayerPrefs (or a test store) can be plugged in.
#pragma once

#include "rx/Core.h"

#include <cstdint>
#include <map>
#include <string>

namespace Kavo::PlayerPrefs {

class IKeyValueStore : public virtual sys::Object {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
};

// What IsPlayerPrefsKeySet needs of the stored-settings controller: the key test and its change
// signal, raised with the key after every write made through it.
class IPlayerPrefsChanges : public virtual sys::Object {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    virtual sys::Ref<rx::IObservable<std::string>> OnPlayerPrefsChanged() = 0;
};

// A store in memory, for tests and tools.
class MemoryKeyValueStore final : public IKeyValueStore {
public:
    bool HasKey(const std::string& key) const override { return values_.contains(key); }
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override {
        auto it = values_.find(key);
        return it == values_.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }

private:
    std::map<std::string, int32_t> values_;
};

} // namespace Kavo::PlayerPrefs
