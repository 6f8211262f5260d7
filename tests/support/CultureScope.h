// Sets the process's current culture for the object's lifetime and puts the previous one back, so
// that a test which changes it cannot leak it into the next.
#pragma once

#include "system/CultureInfo.h"

#include <string>

namespace testsupport {

class CultureScope {
public:
    explicit CultureScope(const sys::CultureInfo& culture) : previous_(sys::CultureInfo::CurrentCulture()) {
        sys::CultureInfo::SetCurrentCulture(culture);
    }
    // "" is the invariant culture.
    explicit CultureScope(const std::string& name)
        : CultureScope(name.empty() ? sys::CultureInfo::InvariantCulture() : sys::CultureInfo::Get(name)) {}
    ~CultureScope() { sys::CultureInfo::SetCurrentCulture(previous_); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    sys::CultureInfo previous_;
};

} // namespace testsupport
