// Lookups in the editor's asset database; outside the editor they find nothing (presenters call
// them from their editor reset hooks only).
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"
#include "system/Type.h"

#include <string>
#include <vector>

namespace Kavo::Utilities {

class AssetDatabaseHelper {
public:
    // The search filter "t:" + the type's name; nothing is found outside the editor.
    template <class T> static sys::Ref<T> GetFirst() { return GetFirst<T>("t:" + sys::TypeOf<T>().Name()); }
    template <class T> static sys::Ref<T> GetFirst(const std::string& filter) {
        (void)filter;
        return nullptr;
    }
    template <class T> static std::vector<sys::Ref<T>> GetAll(const std::string& filter) {
        (void)filter;
        return {};
    }
};

} // namespace Kavo::Utilities
