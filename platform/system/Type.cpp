/*
 * Keeps one record per C++ type in a shared registry, so that a Type is a pointer to its record
 * and comparing types means comparing pointers. RegisterTypeInfo creates the record on first
 * sight, for TypeOf as well as for the dynamic types that come through FromTypeInfo; RegisterBases
 * and RegisterName then add to it. IsAssignableFrom searches the base lists. The registry's mutex
 * is not recursive, so code holding it must not call a function that locks it again.
 */
#include "system/Type.h"

#include "system/Object.h"

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace sys {

struct TypeInfo {
    std::string name;
    std::string fullName;
    detail::TypeTraitsDesc traits;
    std::vector<Type> bases;
};

namespace {

// The map owns the records through unique_ptr, so their addresses stay fixed when it rehashes.
// Type values rely on this, and an entry must not be erased while they are in use.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byIndex;
};

// Created on first use, because the registration macros run from static initialisers, whose order
// across source files is not fixed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string Demangle(const char* mangled) {
    int status = 0;
    // The returned buffer is allocated with malloc, so it is copied into a string and released
    // with free, which accepts null. On failure the mangled name is used.
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = (status == 0 && out != nullptr) ? out : mangled;
    std::free(out);
    return result;
}

// "Kavo::A::Foo<Kavo::IBar, int>" -> "Foo<IBar, int>": drop every namespace qualifier.
std::string ShortName(std::string full) {
    // Removed before the scan, because the space inside this marker would be taken for a separator
    // and leave "(anonymous" in the result.
    const std::string anonymous = "(anonymous namespace)::";
    for (auto at = full.find(anonymous); at != std::string::npos; at = full.find(anonymous)) {
        full.erase(at, anonymous.size());
    }
    std::string out;
    std::string token;
    auto flush = [&](char sep, bool hasSep) {
        out += token;
        token.clear();
        if (hasSep) {
            out += sep;
        }
    };
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // What was collected so far was a qualifier, so it is dropped. In "sys::Ref<sys::Foo>"
            // both "sys" tokens go, while "Ref" and "Foo" are flushed with the bracket after them,
            // giving "Ref<Foo>".
            token.clear();
            ++i;
        } else if (c == '<' || c == '>' || c == ',' || c == ' ' || c == '*' || c == '&') {
            flush(c, true);
        } else {
            token += c;
        }
    }
    flush(' ', false);
    return out;
}

const char* PrimitiveName(const std::type_info& info) {
    struct Entry {
        const std::type_info* info;
        const char* name;
    };
    // long long is listed beside std::int64_t because they are different types where the latter is
    // long.
    static const Entry entries[] = {
        {&typeid(bool), "Boolean"},       {&typeid(char), "Char"},
        {&typeid(std::int8_t), "SByte"},  {&typeid(std::uint8_t), "Byte"},
        {&typeid(std::int16_t), "Int16"}, {&typeid(std::uint16_t), "UInt16"},
        {&typeid(std::int32_t), "Int32"}, {&typeid(std::uint32_t), "UInt32"},
        {&typeid(std::int64_t), "Int64"}, {&typeid(std::uint64_t), "UInt64"},
        {&typeid(long long), "Int64"},    {&typeid(unsigned long long), "UInt64"},
        {&typeid(float), "Single"},       {&typeid(double), "Double"},
        {&typeid(std::string), "String"}, {&typeid(Object), "Object"},
    };
    for (const auto& e : entries) {
        if (*e.info == info) {
            return e.name;
        }
    }
    return nullptr;
}

} // namespace

const std::string& Type::Name() const {
    static const std::string null = "null";
    return info_ ? info_->name : null;
}

const std::string& Type::FullName() const {
    static const std::string null = "null";
    return info_ ? info_->fullName : null;
}

bool Type::IsValueType() const {
    return info_ && info_->traits.isValue;
}
bool Type::IsEnum() const {
    return info_ && info_->traits.isEnum;
}
Type Type::UnderlyingType() const {
    return info_ && info_->traits.underlying ? info_->traits.underlying() : Type();
}

bool Type::IsAssignableFrom(Type other) const {
    if (!info_ || !other.info_) {
        return false;
    }
    if (*this == other) {
        return true;
    }
    if (*this == TypeOf<Object>() && !other.IsValueType()) {
        return true;
    }
    // The list is copied and the lock released before the recursion, which takes the same mutex.
    // The search goes depth first through indirect bases and ends only if the registered bases
    // form no cycle.
    std::vector<Type> bases;
    {
        std::lock_guard lock(TheRegistry().mutex);
        bases = other.info_->bases;
    }
    for (Type base : bases) {
        if (IsAssignableFrom(base)) {
            return true;
        }
    }
    return false;
}

Type Type::FromTypeInfo(const std::type_info& info) {
    auto& reg = TheRegistry();
    {
        // The lock ends with this block, since RegisterTypeInfo below takes it again. If another
        // thread registers the type in between, that call finds the filled slot.
        std::lock_guard lock(reg.mutex);
        auto it = reg.byIndex.find(std::type_index(info));
        if (it != reg.byIndex.end()) {
            return Type(it->second.get());
        }
    }
    // Seen only at run time: a polymorphic reference type.
    return Type(detail::RegisterTypeInfo(info, detail::TypeTraitsDesc{false, false, nullptr}));
}

Type TypeOfInstance(const Object& object) {
    return Type::FromTypeInfo(typeid(object));
}

namespace detail {

// Repeated calls for a type return the same record. TypeOf passes an underlying function and
// FromTypeInfo passes null, so a run-time sighting cannot overwrite traits learned statically.
const TypeInfo* RegisterTypeInfo(const std::type_info& info, const TypeTraitsDesc& traits) {
    auto& reg = TheRegistry();
    std::lock_guard lock(reg.mutex);
    auto& slot = reg.byIndex[std::type_index(info)];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->fullName = Demangle(info.name());
        const char* primitive = PrimitiveName(info);
        slot->name = primitive ? primitive : ShortName(slot->fullName);
        slot->traits = traits;
    } else if (traits.underlying) {
        // A type first met at run time learns its static traits here.
        slot->traits = traits;
    }
    return slot.get();
}

// derived must not be null. The macro's flag is static, so registration runs again in each source
// file that includes the header; bases already present are skipped.
void RegisterBases(Type derived, std::initializer_list<Type> bases) {
    std::lock_guard lock(TheRegistry().mutex);
    auto* info = const_cast<TypeInfo*>(derived.Info());
    for (Type b : bases) {
        bool present = false;
        for (Type existing : info->bases) {
            present = present || existing == b;
        }
        if (!present) {
            info->bases.push_back(b);
        }
    }
}

// Replaces the short name and leaves the full one. type must not be null.
void RegisterName(Type type, const char* name) {
    std::lock_guard lock(TheRegistry().mutex);
    const_cast<TypeInfo*>(type.Info())->name = name;
}

} // namespace detail

} // namespace sys
