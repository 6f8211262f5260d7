// One claimed reward: a track and a level. Saved as its two indices, 8 raw bytes, with no record
// header.
#pragma once

#include "serialization/Codec.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Kavo::BattlePass {

struct ClaimedItem {
    std::int32_t TrackIndex = 0;
    std::int32_t LevelIndex = 0;

    bool operator==(const ClaimedItem&) const = default;
};

} // namespace Kavo::BattlePass

template <> struct std::hash<Kavo::BattlePass::ClaimedItem> {
    std::size_t operator()(const Kavo::BattlePass::ClaimedItem& item) const noexcept {
        return std::hash<std::int32_t>{}(item.TrackIndex) ^ std::hash<std::int32_t>{}(item.LevelIndex);
    }
};

template <> struct serialization::Codec<Kavo::BattlePass::ClaimedItem, void> {
    static constexpr std::size_t MinSize = 8;
    static void Write(Writer& w, const Kavo::BattlePass::ClaimedItem& v) {
        w.WriteRaw<std::int32_t>(v.TrackIndex);
        w.WriteRaw<std::int32_t>(v.LevelIndex);
    }
    static void Read(Reader& r, Kavo::BattlePass::ClaimedItem& v) {
        v.TrackIndex = r.ReadRaw<std::int32_t>();
        v.LevelIndex = r.ReadRaw<std::int32_t>();
    }
};
