/*
 * Refills a tooltip in place, so one object can serve many showings. The transform overload wraps
 * its argument in a property and forwards to the other, which does all the work.
 */
#include "Tooltips/Tooltip.h"

#include "rx/ReactiveProperty.h"
#include "system/Format.h"

namespace Kavo::Tooltips {

void Tooltip::Set(SceneAnchor anchor, engine::Vector2 distanceFromAnchor, const std::string& newText,
                  const std::vector<std::string>& textArguments) {
    // The text is built before any field is assigned, so when the format throws, the tooltip keeps
    // its old text, anchor and offset together.
    if (textArguments.empty()) {
        text_ = newText;
    } else {
        std::vector<sys::Any> arguments;
        arguments.reserve(textArguments.size());
        for (const auto& argument : textArguments) {
            arguments.emplace_back(argument);
        }
        text_ = sys::Format(newText, arguments);
    }
    sceneAnchor_ = std::move(anchor);
    offsetFromAnchor_ = distanceFromAnchor;
}

void Tooltip::Set(const sys::Ref<engine::Transform>& anchor, engine::Vector2 distanceFromAnchor,
                  const std::string& newText, const std::vector<std::string>& textArguments) {
    Set(sys::MakeRef<rx::ReactiveProperty<sys::Ref<engine::Transform>>>(anchor), distanceFromAnchor, newText,
        textArguments);
}

} // namespace Kavo::Tooltips
