// An untyped value: null, a reference to an Object, or a boxed value with its type.
// Reads are checked as the original runtime's casts are: a value type must match exactly (an
// enum and its underlying integer count as one), a reference passes by dynamic cast, and null
// passes as a null reference.
#pragma once

#include "system/Equals.h"
#include "system/Exceptions.h"
#include "system/Object.h"
#include "system/Type.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace sys {

// Default texts of primitive values, culture-invariant (floats: the shortest text that reads back).
std::string InvariantText(float value);
std::string InvariantText(double value);

namespace detail {
// Lets the Any constructor tell references from values. Element exists only in the true case, so
// it may be named only behind a check of value.
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using Element = T; };

// The second parameter is a probe: if the expression inside void_t does not compile for T, the
// specialisation drops out and the answer is false. The next two traits work the same way.
template <class T, class = void> struct HasEquality : std::false_type {};
template <class T>
struct HasEquality<T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

template <class T, class = void> struct HasStdHash : std::false_type {};
template <class T>
struct HasStdHash<T, std::void_t<decltype(std::hash<T>()(std::declval<const T&>()))>> : std::true_type {};

template <class T, class = void> struct HasToStringMember : std::false_type {};
template <class T>
struct HasToStringMember<T, std::void_t<decltype(std::declval<const T&>().ToString())>> : std::true_type {};

// Leaves out bool, which is read and printed as itself, but takes in character types: a boxed 'A'
// prints as 65.
template <class T>
inline constexpr bool
    IsIntegerLike = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

// An unsigned 64-bit value above the signed range turns negative here; the cast back in TryGet
// restores it.
template <class T> auto ToWideInteger(T v) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(v));
    } else {
        return static_cast<std::int64_t>(v);
    }
}

// An enum counts as its underlying type, so a boxed enum over int32_t reads as int32_t, or as
// another enum over int32_t, but not as int64_t.
template <class T> Type IntegerTypeOf() {
    if constexpr (std::is_enum_v<T>) {
        return TypeOf<std::underlying_type_t<T>>();
    } else {
        return TypeOf<T>();
    }
}
} // namespace detail

// At most one of ref_ and box_ is set, and with neither the value is null. Copies share the same
// box, which is const, so a boxed value does not change after construction.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    // Stores the characters as a string; the template below would box the bare pointer. The text
    // must not be null.
    Any(const char* text) : Any(std::string(text)) {}

    // The condition keeps this constructor from taking a non-const Any, which it would otherwise
    // match better than the copy constructor does.
    template <class T, class D = std::decay_t<T>,
              class = std::enable_if_t<!std::is_same_v<D, Any> && !std::is_same_v<D, std::nullptr_t>>>
    Any(T&& value) {
        if constexpr (detail::IsSharedPtr<D>::value) {
            using E = typename detail::IsSharedPtr<D>::Element;
            // An empty pointer makes a null Any, and its static type is forgotten.
            if (!value) {
                return;
            }
            if constexpr (std::is_convertible_v<E*, Object*>) {
                ref_ = value;
            } else {
                // A pointer whose static type does not lead to Object can still point at an object
                // that derives from it, which only a runtime cast can tell.
                ref_ = std::dynamic_pointer_cast<Object>(value);
                if (!ref_) {
                    throw InvalidCastException("A reference held as a value must derive from Object.");
                }
            }
        } else {
            // Boxing a polymorphic object would copy it by its static type and cut off the derived
            // part.
            static_assert(!std::is_polymorphic_v<D>, "hold reference types by Ref");
            box_ = std::make_shared<Box<D>>(std::forward<T>(value));
        }
    }

    bool IsNull() const { return !ref_ && !box_; }
    bool IsReference() const { return static_cast<bool>(ref_); }
    // The dynamic type of the value; null for null.
    Type GetType() const;
    const Ref<Object>& AsObject() const { return ref_; }

    // Whether Get<T>() would succeed with a non-null result.
    template <class T> bool Is() const {
        Held<T> out{};
        // Null is ruled out first, because TryGet accepts null for reference types.
        return !IsNull() && TryGet<T>(out);
    }

    // Three routes: reference types go by dynamic cast and accept null, Object takes the reference
    // as it is, and value types need a box.
    template <class T> bool TryGet(Held<T>& out) const {
        if constexpr (IsReferenceType<T>) {
            if (IsNull()) {
                out = nullptr;
                return true;
            }
            if (!ref_) {
                return false;
            }
            // A static cast could not go down from Object where it is a virtual base. The result
            // shares ownership with this value.
            auto cast = std::dynamic_pointer_cast<T>(ref_);
            if (!cast) {
                return false;
            }
            out = std::move(cast);
            return true;
        } else if constexpr (std::is_same_v<T, Object>) {
            out = ref_;
            return IsNull() || ref_;
        } else {
            if (!box_) {
                return false;
            }
            if (box_->type() == TypeOf<T>()) {
                // Reading through the untyped pointer is valid only because the types were just
                // found equal.
                out = *static_cast<const T*>(box_->ptr());
                return true;
            }
            if constexpr (detail::IsIntegerLike<T>) {
                std::int64_t wide = 0;
                // The second chance for an enum and its integer. The underlying types must be the
                // same, so a value is never narrowed.
                if (box_->integer(wide) && box_->integerType() == detail::IntegerTypeOf<T>()) {
                    out = static_cast<T>(wide);
                    return true;
                }
            }
            return false;
        }
    }

    // A checked read: throws InvalidCastException when the value is not a T, and
    // NullReferenceException when null is read as a value type.
    template <class T> Held<T> Get() const {
        Held<T> out{};
        if (TryGet<T>(out)) {
            return out;
        }
        // For reference types null has already passed TryGet, so only a value type can meet it
        // here.
        if constexpr (!IsReferenceType<T>) {
            if (IsNull()) {
                throw NullReferenceException();
            }
        }
        if (ref_) {
            throw InvalidCastException("Unable to cast object of type '" + GetType().Name() + "' to type '" +
                                       TypeOf<T>().Name() + "'.");
        }
        throw InvalidCastException();
    }

    // Value equality: references by identity, boxed values by type and value.
    bool Equals(const Any& other) const;
    bool operator==(const Any& other) const { return Equals(other); }
    std::size_t Hash() const;
    // Null is empty; strings are themselves; numbers invariant; objects their ToString.
    std::string ToString() const;

private:
    // Hides the boxed type behind virtual calls. The pointer from ptr() may be cast only after
    // type() has matched, and integerType() is an empty Type when integer() returns false.
    struct BoxBase {
        virtual ~BoxBase() = default;
        virtual Type type() const = 0;
        virtual const void* ptr() const = 0;
        virtual bool equals(const BoxBase& other) const = 0;
        virtual std::size_t hash() const = 0;
        virtual std::string text() const = 0;
        virtual bool integer(std::int64_t& out) const = 0;
        virtual Type integerType() const = 0;
    };

    template <class T> struct Box final : BoxBase {
        template <class U> explicit Box(U&& v) : value(std::forward<U>(v)) {}
        T value;
        Type type() const override { return TypeOf<T>(); }
        const void* ptr() const override { return &value; }
        // Stricter than Get: a boxed enum and its boxed underlying integer are not equal, although
        // each can be read as the other.
        bool equals(const BoxBase& other) const override {
            if (other.type() != type()) {
                return false;
            }
            if constexpr (detail::HasEquality<T>::value) {
                return sys::Equals(value, *static_cast<const T*>(other.ptr()));
            } else {
                // Without an operator== a value equals only its own box, which copies of the same
                // Any share.
                return this == &other;
            }
        }
        std::size_t hash() const override {
            if constexpr (std::is_floating_point_v<T>) {
                // NaN is the one value that differs from itself; every NaN gets the same hash
                // whatever its bits.
                return value != value ? 0x7fc00000u : std::hash<T>()(value);
            } else if constexpr (detail::HasStdHash<T>::value) {
                return std::hash<T>()(value);
            } else {
                // Types without a hash all land on 0, which is valid but makes hashed lookups
                // among them linear.
                return 0;
            }
        }
        // Enums print their number, not their name: an enumerator of value 2 gives "2". A type
        // with no text of its own gives its type name.
        std::string text() const override {
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_floating_point_v<T>) {
                return InvariantText(value);
            } else if constexpr (detail::IsIntegerLike<T>) {
                return std::to_string(detail::ToWideInteger(value));
            } else if constexpr (detail::HasToStringMember<T>::value) {
                return value.ToString();
            } else {
                return TypeOf<T>().Name();
            }
        }
        bool integer(std::int64_t& out) const override {
            if constexpr (detail::IsIntegerLike<T>) {
                out = detail::ToWideInteger(value);
                return true;
            } else {
                (void)out;
                return false;
            }
        }
        Type integerType() const override {
            if constexpr (detail::IsIntegerLike<T>) {
                return detail::IntegerTypeOf<T>();
            } else {
                return Type();
            }
        }
    };

    Ref<Object> ref_;
    std::shared_ptr<const BoxBase> box_;
};

} // namespace sys

// Lets Any be a key in the unordered containers, together with its operator==. Being noexcept, it
// ends the program if a boxed type's hash throws.
template <> struct std::hash<sys::Any> {
    std::size_t operator()(const sys::Any& a) const noexcept { return a.Hash(); }
};
