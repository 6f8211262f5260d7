// Opens the debug menu when F12 is pressed and the menu is not open. Only a run that asks for the
// debug menu puts it in place.
#pragma once

#include "engine/Behaviour.h"

#include <string>

namespace Kavo::Template::DebugControls {

class DebugMenuKey : public engine::Behaviour {
public:
    std::string sceneName;

protected:
    void Update() override;
};

} // namespace Kavo::Template::DebugControls
