// Makes localised strings in the editor's tables; outside the editor there is none to make.
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"
#include "system/Type.h"

#include <string>
#include <vector>

namespace Kavo::Utilities {

class LocalizationUtilities {
public:
    static sys::Ref<sys::Object> CreateLocalizedString(const std::string& tableName,
                                                       const std::string& locaKey,
                                                       const std::string& englishValue) {
        (void)tableName;
        (void)locaKey;
        (void)englishValue;
        return nullptr;
    }
};

} // namespace Kavo::Utilities
