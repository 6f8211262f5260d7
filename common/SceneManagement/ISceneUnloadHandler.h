// A scene component that must act before its scene goes away (hidden or unloaded).
#pragma once

#include "system/Object.h"

namespace Kavo::SceneManagement {

class ISceneUnloadHandler : public virtual sys::Object {
public:
    virtual void OnSceneUnload() = 0;
};

} // namespace Kavo::SceneManagement
