// What feature code opens and closes a scene with, fetched by the scene's name. `source` names
// what asked for the load; it reaches the page and pop-up events.
#pragma once

#include "SceneManagement/IScene.h"

#include <string>

namespace Kavo::SceneManagement {

class ISceneLoader : public virtual sys::Object {
public:
    virtual void Load(const std::string& source = "") = 0;
    virtual void Unload() = 0;
    virtual sys::Ref<IScene> Scene() const = 0;
};

} // namespace Kavo::SceneManagement
