// A button that opens a link in the device's browser (or the app registered for it).
#pragma once

#include "UI/Buttons/ButtonClickBehaviour.h"

#include <string>

namespace Kavo::UI {

// The designer-set fields of OpenLinkButton, copied whole with its object.
struct OpenLinkButtonSettings {
    std::string url;
    bool operator==(const OpenLinkButtonSettings&) const = default;
};

class OpenLinkButton : public ButtonClickBehaviour, public OpenLinkButtonSettings {
public:
    OpenLinkButton() = default;
    OpenLinkButton(const OpenLinkButton& other)
        : sys::Object(other), ButtonClickBehaviour(other), OpenLinkButtonSettings(other) {}
    ENGINE_CLONEABLE(OpenLinkButton)
    const OpenLinkButtonSettings& Settings() const { return *this; }
    void SetSettings(const OpenLinkButtonSettings& settings) {
        static_cast<OpenLinkButtonSettings&>(*this) = settings;
    }

protected:
    void OnClicked() override;
};

} // namespace Kavo::UI
