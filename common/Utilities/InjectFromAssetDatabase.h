// Marks a field to be filled from the editor's asset database; outside the editor it has no asset
// to give.
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"
#include "system/Type.h"

#include <string>
#include <vector>

namespace Kavo::Utilities {

class InjectFromAssetDatabase {
public:
    explicit InjectFromAssetDatabase(sys::Type type) : type_(type) {}
    InjectFromAssetDatabase(std::string name, sys::Type type) : type_(type), name_(std::move(name)) {}

    sys::Type GetType() const { return type_; }
    const std::string& GetName() const { return name_; }

    [[noreturn]] sys::Ref<sys::Object> GetAsset() const {
        throw sys::Exception("Only available in the editor.");
    }
    [[noreturn]] sys::Ref<sys::Object> GetAsset(const std::string&) const { GetAsset(); }
    static bool RunOn(const sys::Ref<sys::Object>&) { return false; }

private:
    sys::Type type_;
    std::string name_;
};

} // namespace Kavo::Utilities
