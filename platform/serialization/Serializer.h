// The binary record serializer of the save file: a whole value to bytes and back.
#pragma once

#include "serialization/FormatterRegistry.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace serialization {

template <class T> void Serialize(Writer& writer, const T& value) {
    Codec<T>::Write(writer, value);
}

template <class T> std::vector<std::uint8_t> Serialize(const T& value) {
    Writer writer;
    Codec<T>::Write(writer, value);
    return writer.Take();
}

// Reads one T from the start of the bytes (bytes after it are left alone, as the original does).
// Throws sys::SerializationException on malformed input.
template <class T> void Deserialize(std::span<const std::uint8_t> bytes, T& value) {
    Reader reader(bytes);
    value = T{};
    Codec<T>::Read(reader, value);
}

template <class T> T Deserialize(std::span<const std::uint8_t> bytes) {
    T value{};
    Deserialize(bytes, value);
    return value;
}

// Reads a record written by the built-in encoding into an existing value: members the bytes do
// not hold keep their current values, and an absent record changes nothing. On malformed input it
// throws sys::SerializationException and the value is left as it was.
template <Record T> void DeserializeInto(std::span<const std::uint8_t> bytes, T& value) {
    Reader reader(bytes);
    if (reader.PeekByte() == 0xFF) {
        return;
    }
    T updated = value;
    detail::ReadRecordMembers(reader, updated);
    value = std::move(updated);
}

// By the value's run-time type; the type must be registered (EnsureRegistered or a custom formatter).
std::vector<std::uint8_t> SerializeAny(const sys::Any& value);
sys::Any DeserializeAny(sys::Type type, std::span<const std::uint8_t> bytes);

} // namespace serialization
