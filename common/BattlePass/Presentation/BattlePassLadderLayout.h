// The arithmetic of the battle pass ladder: the heights of the overlay over the levels not yet
// reached and of the progress bar beside it, and where the scroll view stops for a level.
#pragma once

#include <cstdint>
#include <optional>

namespace Kavo::Template::BattlePass::Presentation {

struct LadderMetrics {
    float contentHeight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    // Playable levels (the ladder's length less its level 0).
    std::int32_t levelCount = 0;
};

struct LevelOverlayHeights {
    float levelOverlay = 0.0f;
    float progressBar = 0.0f;
};

// Empty for a ladder without a playable level, which has no entry to size.
std::optional<LevelOverlayHeights> ComputeLevelOverlay(const LadderMetrics& metrics,
                                                       std::int32_t reachedLevel);

// The content's vertical position that brings `level` to the top, less `yOffset`, kept within the
// scrollable range (0 when the content is no taller than the viewport).
float ComputeScrollPosition(float paddingTop, float entryHeight, float spacing, std::int32_t level,
                            float yOffset, float contentHeight, float viewportHeight);

} // namespace Kavo::Template::BattlePass::Presentation
