// The built-in encodings: numbers, bools, enums, texts, lists, maps, timestamps and records.
//
// A record declares its members once, in order, with names (used by text formats):
//
//     struct ShopSaveData {
//         sys::OrderedMap<std::string, std::int32_t> BoughtCountByOfferId;
//         template <class V> void Describe(V& v) { v("BoughtCountByOfferId", BoughtCountByOfferId); }
//     };
//
// Describe must only hand members to v; both encoding and decoding walk it.
#pragma once

#include "serialization/Formatter.h"
#include "serialization/Timestamp.h"
#include "system/DateTimeOffset.h"
#include "system/OrderedMap.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace serialization {

template <class T> struct CustomCodec;

// Types without a built-in encoding go through the custom formatter registered for them.
template <class T, class = void> struct Codec : CustomCodec<T> {};

namespace detail {
struct CountVisitor {
    std::size_t count = 0;
    template <class M> void operator()(const char*, M&) { ++count; }
};
} // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& value, detail::CountVisitor& visitor) {
    value.Describe(visitor);
};

template <class T> std::size_t MemberCount() {
    static const std::size_t count = [] {
        detail::CountVisitor visitor;
        T probe{};
        probe.Describe(visitor);
        return visitor.count;
    }();
    return count;
}

template <class T>
concept Encodable = requires {
    Codec<T>::MinSize;
};

// Numbers and bools: their fixed-size little-endian image.
template <class T> struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static constexpr std::size_t MinSize = sizeof(T);
    static void Write(Writer& w, const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            w.WriteByte(v ? 1 : 0);
        } else {
            w.WriteRaw<T>(v);
        }
    }
    static void Read(Reader& r, T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            v = r.ReadByte() != 0;
        } else {
            v = r.ReadRaw<T>();
        }
    }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static constexpr std::size_t MinSize = sizeof(U);
    static void Write(Writer& w, const T& v) { w.WriteRaw<U>(static_cast<U>(v)); }
    static void Read(Reader& r, T& v) { v = static_cast<T>(r.ReadRaw<U>()); }
};

// A text; an absent text reads as empty (hold std::optional<std::string> to keep the difference).
template <> struct Codec<std::string> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool Nullable = true;
    static void Write(Writer& w, const std::string& v) { w.WriteString(v); }
    static void Read(Reader& r, std::string& v) { r.ReadString(v); }
    static void WriteNull(Writer& w) { w.WriteNullMarker(); }
    static bool TryReadNull(Reader& r) { return r.TryReadNullMarker(); }
};

template <> struct Codec<Timestamp> {
    static constexpr std::size_t MinSize = 16;
    static void Write(Writer& w, const Timestamp& v);
    static void Read(Reader& r, Timestamp& v);
};

// The same 16 bytes as Timestamp: the UTC instant and the offset in whole minutes.
template <> struct Codec<sys::DateTimeOffset> {
    static constexpr std::size_t MinSize = 16;
    static void Write(Writer& w, const sys::DateTimeOffset& v);
    static void Read(Reader& r, sys::DateTimeOffset& v);
};

// A list; an absent list reads as empty.
template <class T> struct Codec<std::vector<T>, std::enable_if_t<Encodable<T>>> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool Nullable = true;
    static void Write(Writer& w, const std::vector<T>& v) {
        if (v.size() > static_cast<std::size_t>(INT32_MAX)) {
            throw sys::SerializationException("A list is too long to save.");
        }
        w.WriteRaw<std::int32_t>(static_cast<std::int32_t>(v.size()));
        for (const T& element : v) {
            Codec<T>::Write(w, element);
        }
    }
    static void Read(Reader& r, std::vector<T>& v) {
        v.clear();
        std::int32_t count = r.ReadCount(Codec<T>::MinSize);
        if (count <= 0) {
            return;
        }
        v.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            T element{};
            Codec<T>::Read(r, element);
            v.push_back(std::move(element));
        }
    }
    static void WriteNull(Writer& w) { w.WriteNullMarker(); }
    static bool TryReadNull(Reader& r) { return r.TryReadNullMarker(); }
};

// A map in insertion order; a key that occurs twice makes the data unreadable.
template <class K, class V>
struct Codec<sys::OrderedMap<K, V>, std::enable_if_t<Encodable<K> && Encodable<V>>> {
    static constexpr std::size_t MinSize = 4;
    static constexpr bool Nullable = true;
    static void Write(Writer& w, const sys::OrderedMap<K, V>& v) {
        w.WriteRaw<std::int32_t>(static_cast<std::int32_t>(v.size()));
        for (const auto& [key, value] : v) {
            Codec<K>::Write(w, key);
            Codec<V>::Write(w, value);
        }
    }
    static void Read(Reader& r, sys::OrderedMap<K, V>& v) {
        v.clear();
        std::int32_t count = r.ReadCount(Codec<K>::MinSize + Codec<V>::MinSize);
        for (std::int32_t i = 0; i < count; ++i) {
            K key{};
            Codec<K>::Read(r, key);
            V value{};
            Codec<V>::Read(r, value);
            if (!v.insert(std::move(key), std::move(value))) {
                r.Fail("Duplicate map key");
            }
        }
    }
    static void WriteNull(Writer& w) { w.WriteNullMarker(); }
    static bool TryReadNull(Reader& r) { return r.TryReadNullMarker(); }
};

// Absent-or-present of any kind that has an absent form (texts, lists, maps, records).
template <class T> struct Codec<std::optional<T>, std::enable_if_t<Encodable<T>>> {
    static_assert(Codec<T>::Nullable, "this kind has no absent form");
    // The absent form of each kind is no shorter than its smallest present one.
    static constexpr std::size_t MinSize = Codec<T>::MinSize;
    static void Write(Writer& w, const std::optional<T>& v) {
        if (v) {
            Codec<T>::Write(w, *v);
        } else {
            Codec<T>::WriteNull(w);
        }
    }
    static void Read(Reader& r, std::optional<T>& v) {
        if (Codec<T>::TryReadNull(r)) {
            v.reset();
            return;
        }
        v.emplace();
        Codec<T>::Read(r, *v);
    }
};

// A record held by shared reference: null is the absent record.
template <class T> struct Codec<std::shared_ptr<T>, std::enable_if_t<Encodable<T>>> {
    static_assert(Codec<T>::Nullable, "this kind has no absent form");
    static constexpr std::size_t MinSize = Codec<T>::MinSize;
    static void Write(Writer& w, const std::shared_ptr<T>& v) {
        if (v) {
            Codec<T>::Write(w, *v);
        } else {
            Codec<T>::WriteNull(w);
        }
    }
    static void Read(Reader& r, std::shared_ptr<T>& v) {
        if (Codec<T>::TryReadNull(r)) {
            v.reset();
            return;
        }
        auto value = std::make_shared<T>();
        Codec<T>::Read(r, *value);
        v = std::move(value);
    }
};

namespace detail {

struct WriteMembers {
    Writer& writer;
    template <class M> void operator()(const char*, const M& member) {
        writer.BeginMember();
        Codec<M>::Write(writer, member);
    }
};

struct ReadMembers {
    Reader& reader;
    std::size_t sizesAt;
    std::size_t present;
    std::size_t index = 0;
    template <class M> void operator()(const char*, M& member) {
        std::size_t k = index++;
        if (k >= present) {
            return;
        }
        std::uint32_t size = reader.SizeStack()[sizesAt + k];
        if (size == 0) {
            return;
        }
        std::size_t start = reader.Position();
        std::size_t bound = reader.Confine(size);
        Codec<M>::Read(reader, member);
        if (reader.Position() - start != size) {
            reader.Fail("Member " + std::to_string(k) + " used " + std::to_string(reader.Position() - start) +
                        " of its " + std::to_string(size) + " bytes");
        }
        reader.Release(bound);
    }
};

void ReadRecordHeader(Reader& reader, std::size_t& sizesAt, std::size_t& present);
void SkipRecordTail(Reader& reader, std::size_t sizesAt, std::size_t present, std::size_t known);

// A present record's header and members into `v`: members the data does not hold (or holds with
// size 0) keep the values `v` has.
template <class T> void ReadRecordMembers(Reader& r, T& v) {
    r.Enter();
    std::size_t sizesAt = 0;
    std::size_t present = 0;
    ReadRecordHeader(r, sizesAt, present);
    ReadMembers visitor{r, sizesAt, present};
    v.Describe(visitor);
    SkipRecordTail(r, sizesAt, present, visitor.index);
    r.Leave();
}

} // namespace detail

// Records: a member count, each member's size, then the members. An absent record is 0xFF.
template <Record T> struct Codec<T> {
    static constexpr std::size_t MinSize = 1;
    static constexpr bool Nullable = true;
    static void Write(Writer& w, const T& v) {
        if (auto* custom = detail::CustomFormatterSlot<T>::formatter.load(std::memory_order_acquire)) {
            custom->Write(w, v);
            return;
        }
        auto mark = w.BeginRecord(MemberCount<T>());
        detail::WriteMembers visitor{w};
        const_cast<T&>(v).Describe(visitor);
        w.EndRecord(mark);
    }
    // An absent record reads as a value-initialised one.
    static void Read(Reader& r, T& v) {
        v = T{};
        if (auto* custom = detail::CustomFormatterSlot<T>::formatter.load(std::memory_order_acquire)) {
            custom->Read(r, v);
            return;
        }
        if (r.PeekByte() == 0xFF) {
            r.ReadByte();
            return;
        }
        detail::ReadRecordMembers(r, v);
    }
    static void WriteNull(Writer& w) { w.WriteNullRecord(); }
    static bool TryReadNull(Reader& r) {
        if (r.PeekByte() != 0xFF) {
            return false;
        }
        r.ReadByte();
        return true;
    }
};

template <class T> struct CustomCodec {
    static constexpr std::size_t MinSize = 1;
    static const Formatter<T>& Get() {
        auto* custom = detail::CustomFormatterSlot<T>::formatter.load(std::memory_order_acquire);
        if (!custom) {
            throw sys::SerializationException("No formatter is registered for type '" +
                                              sys::TypeOf<T>().Name() + "'.");
        }
        return *custom;
    }
    static void Write(Writer& w, const T& v) { Get().Write(w, v); }
    static void Read(Reader& r, T& v) { Get().Read(r, v); }
};

} // namespace serialization
