// Write an object to a file path and read one back. The template fronts make the type known to
// the binary and JSON formats; the virtuals take the object with its run-time type.
#pragma once

#include "Saving/JsonRecord.h"
#include "Saving/SerializableRef.h"
#include "serialization/FormatterRegistry.h"
#include "system/Object.h"

#include <string>

namespace Kavo::Saving {

namespace detail {
template <class T> void EnsureFormats() {
    if constexpr (!std::is_same_v<T, sys::Any> && !sys::IsReferenceType<T>) {
        serialization::FormatterRegistry::EnsureRegistered<T>();
        if constexpr (JsonEncodable<T>) {
            JsonRegistry::EnsureRegistered<T>();
        }
    }
}
} // namespace detail

class ISerializerToPath : public virtual sys::Object {
public:
    // A typed object is taken by address: a serializer that defers the write (the throttled one)
    // writes the object as it is then, so it must still be alive.
    template <class T> void SerializeTo(const T& obj, const std::string& path) {
        detail::EnsureFormats<T>();
        SerializeObjectTo(SerializableRef::Of(obj), path);
    }

    virtual void SerializeObjectTo(const SerializableRef& obj, const std::string& path) = 0;
};

class IDeserializerFromPath : public virtual sys::Object {
public:
    template <class T> sys::Held<T> DeserializeFrom(const std::string& path) {
        detail::EnsureFormats<T>();
        return DeserializeObjectFrom(sys::TypeOf<T>(), path).template Get<T>();
    }

    virtual sys::Any DeserializeObjectFrom(sys::Type type, const std::string& path) = 0;
};

} // namespace Kavo::Saving
