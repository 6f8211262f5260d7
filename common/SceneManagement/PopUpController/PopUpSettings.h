// How a pop-up stacks: its layer, whether the back key may close it, and the priority that
// orders it among delayed pop-ups (higher goes first).
#pragma once

#include <cstdint>

namespace Kavo::SceneManagement {

struct PopUpSettings {
    PopUpSettings() = default;
    PopUpSettings(bool canBeClosedWithBackGesture, std::int32_t loadPriority, std::int32_t layer)
        : canBeClosedWithBackGesture_(canBeClosedWithBackGesture), loadPriority_(loadPriority),
          layer_(layer) {}

    // Layers below 0 are never reached by the back key.
    std::int32_t Layer() const { return layer_; }
    bool CanBeClosedWithBackGesture() const { return canBeClosedWithBackGesture_; }
    std::int32_t LoadPriority() const { return loadPriority_; }

    bool operator==(const PopUpSettings&) const = default;

private:
    bool canBeClosedWithBackGesture_ = false;
    std::int32_t loadPriority_ = 0;
    std::int32_t layer_ = 0;
};

enum class LoadPopUpMode : std::int32_t { Immediate = 0, Delayed = 1 };

} // namespace Kavo::SceneManagement
