// The narrow view of the stored settings that once-only conditions use: integers by key.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <string>

namespace Kavo::PlayerPrefs {

class IKeyValueStore : public virtual sys::Object {
public:
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
};

} // namespace Kavo::PlayerPrefs
