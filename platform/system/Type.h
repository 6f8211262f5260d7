// Run-time types that compare by identity, print the names the game's messages use
// ("ILevelController", "Int32", "String") and know their registered bases.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace sys {

class Object;
struct TypeInfo;

class Type {
public:
    Type() = default;

    // The short name: namespaces dropped, primitives named as the original runtime names them.
    const std::string& Name() const;
    // The demangled C++ name, for diagnostics.
    const std::string& FullName() const;
    bool IsValueType() const;
    bool IsEnum() const;
    // For an enum, the type of its underlying integer; otherwise null.
    Type UnderlyingType() const;
    // Whether a value of `other` can be used where this type is expected: the same type, a
    // registered base (directly or not), or Object for any reference type.
    bool IsAssignableFrom(Type other) const;

    bool IsNull() const { return info_ == nullptr; }
    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const Type& other) const = default;
    bool operator<(const Type& other) const { return info_ < other.info_; }
    std::size_t Hash() const { return std::hash<const void*>()(info_); }

    // The type of a std::type_info seen at run time (the dynamic type of an object).
    static Type FromTypeInfo(const std::type_info& info);

    const TypeInfo* Info() const { return info_; }
    explicit Type(const TypeInfo* info) : info_(info) {}

private:
    const TypeInfo* info_ = nullptr;
};

namespace detail {
struct TypeTraitsDesc {
    bool isValue;
    bool isEnum;
    Type (*underlying)();
};
const TypeInfo* RegisterTypeInfo(const std::type_info& info, const TypeTraitsDesc& traits);
void RegisterBases(Type derived, std::initializer_list<Type> bases);
void RegisterName(Type type, const char* name);

template <class T> Type UnderlyingOf();
} // namespace detail

template <class T> Type TypeOf() {
    using U = std::remove_cv_t<std::remove_reference_t<T>>;
    static const TypeInfo* info = detail::RegisterTypeInfo(
        typeid(U),
        detail::TypeTraitsDesc{!std::is_polymorphic_v<U>, std::is_enum_v<U>, &detail::UnderlyingOf<U>});
    return Type(info);
}

// The dynamic type of an object.
Type TypeOfInstance(const Object& object);

namespace detail {
template <class T> Type UnderlyingOf() {
    if constexpr (std::is_enum_v<T>) {
        return TypeOf<std::underlying_type_t<T>>();
    } else {
        return Type();
    }
}

template <class T, class... Bases> bool RegisterBasesOf() {
    RegisterBases(TypeOf<T>(), {TypeOf<Bases>()...});
    return true;
}
} // namespace detail

} // namespace sys

template <> struct std::hash<sys::Type> {
    std::size_t operator()(const sys::Type& t) const noexcept { return t.Hash(); }
};

#define SYS_CONCAT_INNER(a, b) a##b
#define SYS_CONCAT(a, b) SYS_CONCAT_INNER(a, b)

// Registers the bases of a type so that IsAssignableFrom can be asked without an instance.
// Use once, at namespace scope, in the type's header: SYS_TYPE_BASES(ShopController, IShopController)
// The flag has internal linkage: __COUNTER__ restarts in every file, so an inline (shared) flag of
// one file would stand for another file's registration, and only one of them would run.
#define SYS_TYPE_BASES(T, ...)                                                                               \
    [[maybe_unused]] static const bool SYS_CONCAT(sysTypeBases_, __COUNTER__) =                              \
        ::sys::detail::RegisterBasesOf<T, __VA_ARGS__>();

// Overrides the printed name of a type (templates, or a name that differs from the C++ one).
#define SYS_TYPE_NAME(T, NAME)                                                                               \
    [[maybe_unused]] static const bool SYS_CONCAT(sysTypeName_, __COUNTER__) =                               \
        (::sys::detail::RegisterName(::sys::TypeOf<T>(), NAME), true);
