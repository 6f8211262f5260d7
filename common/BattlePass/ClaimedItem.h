// One claimed reward: a track and a level. Saved as its two indices, 8 raw bytes, with no record
// header.
#pragma once

#include "Saving/JsonRecord.h"
#include "serialization/Codec.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Kavo::BattlePass {

// Serves as a value key: two claims are the same only when both indices match, which lookups among
// claims and in hash maps depend on.
struct ClaimedItem {
    std::int32_t TrackIndex = 0;
    std::int32_t LevelIndex = 0;

    bool operator==(const ClaimedItem&) const = default;
};

} // namespace Kavo::BattlePass

template <> struct std::hash<Kavo::BattlePass::ClaimedItem> {
    std::size_t operator()(const Kavo::BattlePass::ClaimedItem& item) const noexcept {
        // XOR ignores order, so track 1 level 2 and track 2 level 1 share a hash; equality tells
        // them apart.
        return std::hash<std::int32_t>{}(item.TrackIndex) ^ std::hash<std::int32_t>{}(item.LevelIndex);
    }
};

template <> struct serialization::Codec<Kavo::BattlePass::ClaimedItem, void> {
    // Two 32-bit integers of 4 bytes each.
    static constexpr std::size_t MinSize = 8;
    // The track goes first, and Read takes the values in the same order. Changing the order or
    // width would make existing binary saves read wrongly.
    static void Write(Writer& w, const Kavo::BattlePass::ClaimedItem& v) {
        w.WriteRaw<std::int32_t>(v.TrackIndex);
        w.WriteRaw<std::int32_t>(v.LevelIndex);
    }
    static void Read(Reader& r, Kavo::BattlePass::ClaimedItem& v) {
        v.TrackIndex = r.ReadRaw<std::int32_t>();
        v.LevelIndex = r.ReadRaw<std::int32_t>();
    }
};

// The JSON form of the save names the two indices.
template <> struct Kavo::Saving::JsonCodec<Kavo::BattlePass::ClaimedItem> {
    static Json ToJson(const Kavo::BattlePass::ClaimedItem& v) {
        return Json{{"TrackIndex", v.TrackIndex}, {"LevelIndex", v.LevelIndex}};
    }
    // A missing index reads as 0, while a value that is not an object is rejected.
    static void FromJson(const Json& j, Kavo::BattlePass::ClaimedItem& v) {
        if (!j.is_object()) {
            detail::ThrowBadNumber(j, "not a claimed item");
        }
        // Filled aside and assigned at the end, so a bad number that throws leaves the target
        // untouched.
        Kavo::BattlePass::ClaimedItem read;
        if (auto it = j.find("TrackIndex"); it != j.end()) {
            read.TrackIndex = detail::NumberFromJson<std::int32_t>(*it);
        }
        if (auto it = j.find("LevelIndex"); it != j.end()) {
            read.LevelIndex = detail::NumberFromJson<std::int32_t>(*it);
        }
        v = read;
    }
};
