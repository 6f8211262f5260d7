// The active handler whose show and hide animations the scene manager plays when the scene is
// loaded and before it goes: the scene's first one, inactive objects included.
#pragma once

#include "Animations/ActiveHandler.h"

namespace Kavo::SceneManagement {

class SceneActiveHandler : public Animations::ActiveHandler {};

} // namespace Kavo::SceneManagement
