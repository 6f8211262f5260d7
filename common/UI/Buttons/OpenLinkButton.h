// A button that opens a link in the device's browser (or the app registered for it).
#pragma once

#include "UI/Buttons/ButtonClickBehaviour.h"

#include <string>

namespace Kavo::UI {

class OpenLinkButton : public ButtonClickBehaviour {
public:
    OpenLinkButton() = default;
    OpenLinkButton(const OpenLinkButton& other)
        : sys::Object(other), ButtonClickBehaviour(other), url(other.url) {}
    ENGINE_CLONEABLE(OpenLinkButton)

    std::string url;

protected:
    void OnClicked() override;
};

} // namespace Kavo::UI
