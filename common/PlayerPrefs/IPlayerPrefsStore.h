// The whole key-value store behind the stored-settings controller: the engine's store in the
// game, a memory store in tests and tools. A key holds one kind of value; reading it as another
// kind gives the default.
#pragma once

#include "PlayerPrefs/IKeyValueStore.h"

#include <string>

namespace Kavo::PlayerPrefs {

class IPlayerPrefsStore : public virtual IKeyValueStore {
public:
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes pending changes to disk now (stores that persist nothing do nothing).
    virtual void Save() = 0;
};

} // namespace Kavo::PlayerPrefs
