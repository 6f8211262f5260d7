// A controller that hands out the should-be-loaded flags of the scenes it governs.
#pragma once

#include "rx/Core.h"

#include <string>

namespace Kavo::SceneManagement {

class ISceneController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetIsSceneLoaded(const std::string& sceneName) = 0;
};

} // namespace Kavo::SceneManagement
