/*
 * Wraps plain strings as format arguments for a single render, and builds a colour tween that
 * reads and writes through the view.
 */
#include "UI/Text/TextView.h"

namespace Kavo::UI {

void TextView::Set(const std::vector<std::string>& texts) {
    std::vector<sys::Any> arguments;
    arguments.reserve(texts.size());
    for (const auto& t : texts) {
        arguments.emplace_back(t);
    }
    SetText(arguments);
}

engine::TweenerRef<engine::Color> TextView::DOColor(engine::Color color, float duration) {
    // The tween's callbacks hold the view weakly so that they do not keep it alive; once it is
    // gone, reads give a default colour and writes do nothing.
    std::weak_ptr<engine::Component> weak = weak_from_this();
    auto tween = engine::DOColor(
        [weak]() {
            auto self = weak.lock();
            return self ? static_cast<TextView&>(*self).GetTextColor() : engine::Color{};
        },
        [weak](engine::Color c) {
            if (auto self = weak.lock()) {
                static_cast<TextView&>(*self).SetTextColor(c);
            }
        },
        color, duration);
    engine::SetLink(tween, sys::Ref<engine::Component>(shared_from_this()));
    return tween;
}

} // namespace Kavo::UI
