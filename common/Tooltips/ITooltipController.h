// Tooltips by anchor: each shows for its own time, or until its anchor goes away.
#pragma once

#include "Tooltips/Tooltip.h"
#include "rx/ReactiveDictionary.h"

namespace Kavo::Tooltips {

using ActiveTooltipsDictionary = rx::IReadOnlyReactiveDictionary<SceneAnchor, sys::Ref<Tooltip>>;

class ITooltipController : public virtual sys::Object {
public:
    virtual sys::Ref<ActiveTooltipsDictionary> ActiveTooltips() const = 0;
    // A tooltip already shown under the same anchor is replaced. An anchor that is already empty
    // shows nothing.
    virtual void AddTooltip(const SceneAnchor& sceneAnchor, engine::Vector2 distanceFromAnchor,
                            float showSeconds, const std::string& text, bool clearAllOtherTooltips,
                            const std::vector<std::string>& textArguments = {}) = 0;
};

} // namespace Kavo::Tooltips
