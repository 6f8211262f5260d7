// Per page: whether the back key may leave it.
#pragma once

namespace Kavo::SceneManagement {

struct PageSettings {
    PageSettings() = default;
    explicit PageSettings(bool canBeClosedWithBackGesture)
        : canBeClosedWithBackGesture(canBeClosedWithBackGesture) {}

    bool CanBeClosedWithBackGesture() const { return canBeClosedWithBackGesture; }
    bool operator==(const PageSettings&) const = default;

private:
    bool canBeClosedWithBackGesture = false;
};

} // namespace Kavo::SceneManagement
