// What a path serializer is handed: an object of a known run-time type, either a live object
// by address (a typed call; the object must outlive any deferred write) or an untyped value.
#pragma once

#include "system/Any.h"
#include "system/Type.h"

namespace Kavo::Saving {

class SerializableRef {
public:
    template <class T> static SerializableRef Of(const T& value) {
        if constexpr (std::is_same_v<T, sys::Any>) {
            return FromAny(value);
        } else {
            SerializableRef ref;
            ref.type_ = sys::TypeOf<T>();
            ref.address_ = &value;
            return ref;
        }
    }
    static SerializableRef FromAny(const sys::Any& value);

    // The run-time type the value is written as.
    sys::Type Type() const { return type_; }
    // The live object of a typed call; null for an untyped value.
    const void* Address() const { return address_; }
    const sys::Any& Value() const { return value_; }
    bool IsNull() const { return !address_ && value_.IsNull(); }

    // Identity for objects (records by address, references by identity), value equality otherwise.
    bool SameObject(const SerializableRef& other) const;

private:
    sys::Type type_;
    const void* address_ = nullptr;
    sys::Any value_;
};

} // namespace Kavo::Saving
