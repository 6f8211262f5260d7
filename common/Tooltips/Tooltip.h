// One tooltip: the scene object it points at (an empty value means the anchor is gone), its
// offset from the anchor in canvas units, and its final text.
#pragma once

#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "rx/Core.h"

#include <string>
#include <vector>

namespace Kavo::Tooltips {

using SceneAnchor = sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Transform>>>;

class Tooltip final : public sys::Object {
public:
    const SceneAnchor& GetSceneAnchor() const { return sceneAnchor_; }
    engine::Vector2 OffsetFromAnchor() const { return offsetFromAnchor_; }
    const std::string& Text() const { return text_; }

    // The text is formatted with the arguments ("{0}" placeholders) when there are any, else kept
    // as it is, braces included. Throws FormatException for a malformed format.
    void Set(SceneAnchor anchor, engine::Vector2 distanceFromAnchor, const std::string& newText,
             const std::vector<std::string>& textArguments = {});
    // The same over a new property holding the transform.
    void Set(const sys::Ref<engine::Transform>& anchor, engine::Vector2 distanceFromAnchor,
             const std::string& newText, const std::vector<std::string>& textArguments = {});

private:
    SceneAnchor sceneAnchor_;
    engine::Vector2 offsetFromAnchor_;
    std::string text_;
};

} // namespace Kavo::Tooltips
