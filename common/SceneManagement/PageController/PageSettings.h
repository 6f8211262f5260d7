// Per page: whether the back key may leave it.
#pragma once

namespace Kavo::SceneManagement {

struct PageSettings {
    PageSettings() = default;
    explicit PageSettings(bool canBeClosedWithBackGesture)
        : canBeClosedWithBackGesture_(canBeClosedWithBackGesture) {}

    bool CanBeClosedWithBackGesture() const { return canBeClosedWithBackGesture_; }
    bool operator==(const PageSettings&) const = default;

private:
    bool canBeClosedWithBackGesture_ = false;
};

} // namespace Kavo::SceneManagement
