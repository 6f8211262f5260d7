// Shows the application's version string.
#pragma once

#include "UI/Text/TextView.h"

namespace Kavo::UI {

// The designer-set fields of VersionText, copied whole with its object.
struct VersionTextSettings {
    // Null means the one on the same object.
    sys::Ref<TextView> textView;
    bool operator==(const VersionTextSettings&) const = default;
};

class VersionText : public engine::Behaviour, public VersionTextSettings {
public:
    VersionText() = default;
    VersionText(const VersionText& other)
        : sys::Object(other), engine::Behaviour(other), VersionTextSettings(other) {}
    ENGINE_CLONEABLE(VersionText)
    const VersionTextSettings& Settings() const { return *this; }
    void SetSettings(const VersionTextSettings& settings) {
        static_cast<VersionTextSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(textView); }

protected:
    void Awake() override;
};

} // namespace Kavo::UI
