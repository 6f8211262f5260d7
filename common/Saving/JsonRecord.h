// JSON text of records, from the same member declarations the binary records use (Describe),
// keeping member and map order. Types known only at run time go through JsonRegistry.
#pragma once

#include "Saving/SerializableRef.h"
#include "engine/JsonNumbers.h"
#include "serialization/Codec.h"
#include "system/DateTimeOffset.h"
#include "system/Exceptions.h"
#include "system/NonFiniteText.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Kavo::Saving {

using Json = nlohmann::ordered_json;

// Converts one type to and from JSON: ToJson returns the JSON value, FromJson fills an object the
// caller supplies. The primary template is only declared, so a type with no specialization fails
// JsonEncodable. The second parameter gives enable_if a place to select the arithmetic and enum
// versions.
template <class T, class = void> struct JsonCodec;

// Holds when T has both directions. The container codecs below ask it of their element type, so a
// vector of an unsupported type is itself unsupported.
template <class T>
concept JsonEncodable = requires(const T& value, const Json& json, T& out) {
    { JsonCodec<T>::ToJson(value) } -> std::same_as<Json>;
    JsonCodec<T>::FromJson(json, out);
};

namespace detail {

// Being noreturn, it lets NumberFromJson end its catch branch without returning a value.
[[noreturn]] inline void ThrowBadNumber(const Json& j, const char* what) {
    throw sys::SerializationException("The JSON value " + j.dump() + " is " + what + ".");
}

// A number member as the serializer reads it: within the member's range, or its error.
template <class T> T NumberFromJson(const Json& j) {
    try {
        // A std::invalid_argument from here becomes a SerializationException that quotes the
        // offending JSON.
        return engine::NumberFromJson<T>(j);
    } catch (const std::invalid_argument& e) {
        ThrowBadNumber(j, e.what());
    }
}

} // namespace detail

template <class T> struct JsonCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static Json ToJson(const T& v) {
        if constexpr (std::is_floating_point_v<T>) {
            // JSON has no number for these: their text reads back.
            if (const char* text = sys::NonFiniteText(v)) {
                return Json(text);
            }
        }
        return Json(v);
    }
    static void FromJson(const Json& j, T& v) {
        // bool counts as arithmetic, so it is split off here. get<bool> accepts just a JSON
        // boolean: a 0 or 1 throws the JSON library's own type error.
        if constexpr (std::is_same_v<T, bool>) {
            v = j.get<bool>();
        } else if constexpr (std::is_floating_point_v<T>) {
            v = detail::NumberFromJson<T>(j);
        } else {
            v = detail::NumberFromJson<T>(j);
        }
    }
};

// Enums are stored as their underlying number, so renumbering an enumerator changes what existing
// data means. Reading checks the range of the underlying type, not whether an enumerator has that
// value.
template <class T> struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static Json ToJson(const T& v) { return Json(static_cast<U>(v)); }
    static void FromJson(const Json& j, T& v) { v = static_cast<T>(detail::NumberFromJson<U>(j)); }
};

template <> struct JsonCodec<std::string> {
    static Json ToJson(const std::string& v) { return Json(v); }
    static void FromJson(const Json& j, std::string& v) {
        // Null reads as empty text; any other value that is not a string throws.
        v = j.is_null() ? std::string() : j.get<std::string>();
    }
};

// Checked as the binary reader checks it: a tick count up to the last date, an offset of at most
// fourteen hours either way.
template <> struct JsonCodec<serialization::Timestamp> {
    static Json ToJson(const serialization::Timestamp& v) {
        return Json{{"UtcTicks", v.UtcTicks}, {"OffsetMinutes", v.OffsetMinutes}};
    }
    static void FromJson(const Json& j, serialization::Timestamp& v) {
        if (!j.is_object()) {
            detail::ThrowBadNumber(j, "not a timestamp");
        }
        // Filled in a local and assigned at the end, so a failed check leaves v as it was. A
        // missing field keeps the default of Timestamp.
        serialization::Timestamp read;
        if (auto it = j.find("UtcTicks"); it != j.end()) {
            read.UtcTicks = detail::NumberFromJson<std::uint64_t>(*it);
            if (read.UtcTicks > serialization::Timestamp::MaxTicks) {
                detail::ThrowBadNumber(*it, "out of the range of a timestamp");
            }
        }
        if (auto it = j.find("OffsetMinutes"); it != j.end()) {
            read.OffsetMinutes = detail::NumberFromJson<std::int16_t>(*it);
            // 840 is 14 times 60: an offset of 840 passes and 841 throws.
            if (read.OffsetMinutes < -840 || read.OffsetMinutes > 840) {
                detail::ThrowBadNumber(*it, "out of the range of a timestamp offset");
            }
        }
        v = read;
    }
};

// The same two fields as Timestamp, checked as it is: the UTC instant and the offset in whole minutes.
template <> struct JsonCodec<sys::DateTimeOffset> {
    // The offset's ticks are divided down to minutes, so +05:30 is stored as 330.
    static Json ToJson(const sys::DateTimeOffset& v) {
        return Json{{"UtcTicks", v.UtcTicks()},
                    {"OffsetMinutes", v.Offset().Ticks() / sys::TimeSpan::TicksPerMinute}};
    }
    static void FromJson(const Json& j, sys::DateTimeOffset& v) {
        serialization::Timestamp read;
        // Going through the Timestamp codec keeps the field names and limits the same for both
        // types.
        JsonCodec<serialization::Timestamp>::FromJson(j, read);
        // Whatever the conversion throws becomes a SerializationException, the same type a bad
        // field gives.
        try {
            v = sys::DateTimeOffset::FromUtcTicks(static_cast<std::int64_t>(read.UtcTicks))
                    .ToOffset(sys::TimeSpan::FromMinutes(read.OffsetMinutes));
        } catch (const std::exception& e) {
            throw sys::SerializationException(std::string("Invalid point in time: ") + e.what());
        }
    }
};

// Empty is written as null. An inner value that itself writes null, such as an empty optional
// inside an optional, therefore reads back as an empty outer one.
template <JsonEncodable T> struct JsonCodec<std::optional<T>> {
    static Json ToJson(const std::optional<T>& v) { return v ? JsonCodec<T>::ToJson(*v) : Json(nullptr); }
    static void FromJson(const Json& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
        } else {
            // Drops the old value and makes a fresh one for the codec to fill. If that read
            // throws, v stays engaged.
            v.emplace();
            JsonCodec<T>::FromJson(j, *v);
        }
    }
};

// The pointed-to object is written in full, so sharing is lost: two pointers to one object are
// written twice and read back as two objects.
template <JsonEncodable T> struct JsonCodec<std::shared_ptr<T>> {
    static Json ToJson(const std::shared_ptr<T>& v) { return v ? JsonCodec<T>::ToJson(*v) : Json(nullptr); }
    static void FromJson(const Json& j, std::shared_ptr<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Read into a new object and assigned last, so other holders of the old pointer see no
        // change and a failed read leaves v alone.
        auto value = std::make_shared<T>();
        JsonCodec<T>::FromJson(j, *value);
        v = std::move(value);
    }
};

template <JsonEncodable T> struct JsonCodec<std::vector<T>> {
    static Json ToJson(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& element : v) {
            out.push_back(JsonCodec<T>::ToJson(element));
        }
        return out;
    }
    static void FromJson(const Json& j, std::vector<T>& v) {
        // Old elements go first, so null gives an empty list. If an element throws, v keeps the
        // ones read before it.
        v.clear();
        if (j.is_null()) {
            return;
        }
        for (const auto& element : j) {
            T value{};
            JsonCodec<T>::FromJson(element, value);
            v.push_back(std::move(value));
        }
    }
};

template <JsonEncodable V> struct JsonCodec<sys::OrderedMap<std::string, V>> {
    static Json ToJson(const sys::OrderedMap<std::string, V>& v) {
        Json out = Json::object();
        for (const auto& [key, value] : v) {
            // ordered_json appends a new key at the end, so entries "b" then "a" are written in
            // that order, not sorted.
            out[key] = JsonCodec<V>::ToJson(value);
        }
        return out;
    }
    static void FromJson(const Json& j, sys::OrderedMap<std::string, V>& v) {
        v.clear();
        if (j.is_null()) {
            return;
        }
        for (const auto& [key, value] : j.items()) {
            V item{};
            JsonCodec<V>::FromJson(value, item);
            v.set(key, std::move(item));
        }
    }
};

namespace detail {
// Passed to a record's Describe, which calls it with a name and a member. The name becomes the
// JSON key, so changing it in Describe cuts the member off from data stored under the old one.
struct JsonWriteMembers {
    Json& out;
    template <class M> void operator()(const char* name, const M& member) {
        out[name] = JsonCodec<M>::ToJson(member);
    }
};
struct JsonReadMembers {
    const Json& in;
    template <class M> void operator()(const char* name, M& member) {
        auto it = in.find(name);
        // A field that is present but null still reaches the codec: text or a list then becomes
        // empty instead of keeping its default. JSON fields that match no member are ignored.
        if (it != in.end()) {
            JsonCodec<M>::FromJson(*it, member);
        }
    }
};
} // namespace detail

// Records: one field per member; missing fields keep their defaults.
template <serialization::Record T> struct JsonCodec<T> {
    static Json ToJson(const T& v) {
        Json out = Json::object();
        detail::JsonWriteMembers visitor{out};
        // Describe serves both directions and may be non-const, hence the cast; this visitor takes
        // the members by const reference and only reads them.
        const_cast<T&>(v).Describe(visitor);
        return out;
    }
    static void FromJson(const Json& j, T& v) {
        // Reset first, so a member missing from the JSON gets its default and not what v held
        // before. This precedes the object check, so v is reset even when that throws.
        v = T{};
        if (!j.is_object()) {
            throw sys::SerializationException("Expected a JSON object for " + sys::TypeOf<T>().Name() + ".");
        }
        detail::JsonReadMembers visitor{j};
        v.Describe(visitor);
    }
};

// JSON conversions by run-time type.
class JsonRegistry {
public:
    // The two conversions of one type with the type erased, so that code holding just a sys::Type
    // can call them.
    struct Entry {
        std::function<Json(const SerializableRef&)> toJson;
        std::function<sys::Any(const Json&)> fromJson;
    };

    // The static's initializer runs once for each T, even with several threads calling, so
    // repeated calls add nothing more.
    template <JsonEncodable T> static void EnsureRegistered() {
        static const bool done = [] {
            Add(sys::TypeOf<T>(),
                Entry{[](const SerializableRef& ref) {
                          // An object passed by address is read in place, otherwise the held value
                          // is used. The cast is unchecked, so the entry must match the object's
                          // real type.
                          if (ref.Address()) {
                              return JsonCodec<T>::ToJson(*static_cast<const T*>(ref.Address()));
                          }
                          return JsonCodec<T>::ToJson(ref.Value().Get<T>());
                      },
                      [](const Json& j) {
                          // T must be default-constructible, since its codec fills an existing
                          // object.
                          T value{};
                          JsonCodec<T>::FromJson(j, value);
                          return sys::Any(std::move(value));
                      }});
            return true;
        }();
        (void)done;
    }

    // Null when the type has no registered conversion.
    static const Entry* Find(sys::Type type);

private:
    static void Add(sys::Type type, Entry entry);
};

} // namespace Kavo::Saving
