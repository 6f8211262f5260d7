// Shows the application's version string.
#pragma once

#include "UI/Text/TextView.h"

namespace Kavo::UI {

class VersionText : public engine::Behaviour {
public:
    VersionText() = default;
    VersionText(const VersionText& other)
        : sys::Object(other), engine::Behaviour(other), textView(other.textView) {}
    ENGINE_CLONEABLE(VersionText)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(textView); }

    // Null means the one on the same object.
    sys::Ref<TextView> textView;

protected:
    void Awake() override;
};

} // namespace Kavo::UI
