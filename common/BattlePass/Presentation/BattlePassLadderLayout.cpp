/*
 * Turns the ladder's measurements into overlay heights and scroll positions, as plain functions
 * without state. Both treat the ladder as equally tall entries with one fixed spacing between
 * them.
 */
#include "BattlePass/Presentation/BattlePassLadderLayout.h"

#include <algorithm>

namespace Kavo::Template::BattlePass::Presentation {

std::optional<LevelOverlayHeights> ComputeLevelOverlay(const LadderMetrics& m, std::int32_t reachedLevel) {
    if (m.levelCount <= 0) {
        return std::nullopt;
    }
    const float n = static_cast<float>(m.levelCount);
    const float entryHeight = (m.contentHeight - m.paddingTop - m.paddingBottom - m.spacing * (n - 1.0f)) / n;
    float e = m.paddingBottom;
    // Adds one entry for each level above the reached one, from the bottom up. With content 450,
    // paddings 10, spacing 10 and 4 levels an entry is 100 high; at reached level 2 the sum is 10
    // + 2 * 110 = 230, so the overlay is 220 and the bar 230.
    for (std::int32_t level = reachedLevel; level <= m.levelCount - 1; ++level) {
        e += entryHeight + m.spacing;
    }
    const float overlay = e - m.spacing;
    return LevelOverlayHeights{overlay, m.contentHeight - overlay};
}

float ComputeScrollPosition(float paddingTop, float entryHeight, float spacing, std::int32_t level,
                            float yOffset, float contentHeight, float viewportHeight) {
    float y = paddingTop;
    // Starts at 2 because level 1 is the top entry, so levels 0 and 1 both give the top padding.
    // Level 3 with padding 10, entries of 100 and spacing 10 gives 230.
    for (std::int32_t above = 2; above <= level; ++above) {
        y += entryHeight + spacing;
    }
    // Kept from going negative, as std::clamp needs an upper bound no lower than the lower one.
    const float range = std::max(0.0f, contentHeight - viewportHeight);
    return std::clamp(y - yOffset, 0.0f, range);
}

} // namespace Kavo::Template::BattlePass::Presentation
