// The root of every reference type, and the shared reference that holds one.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace sys {

class Object {
public:
    virtual ~Object() = default;
    // The text of this object in messages and logs; by default its type's name.
    virtual std::string ToString() const;
};

template <class T> using Ref = std::shared_ptr<T>;

template <class T> using WeakRef = std::weak_ptr<T>;

template <class T, class... Args> Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A type is held by reference when it is polymorphic (interfaces, services, components);
// everything else (numbers, strings, records) is held by value.
template <class T> inline constexpr bool IsReferenceType = std::is_class_v<T>&& std::is_polymorphic_v<T>;

template <class T> using Held = std::conditional_t<IsReferenceType<T>, Ref<T>, T>;

} // namespace sys
