// The page front that feature code and buttons use: go to a page, go back, hear page changes.
#pragma once

#include "SceneManagement/IScene.h"
#include "SceneManagement/ISceneController.h"

#include <string>

namespace Kavo::SceneManagement {

struct PageLoadedEvent {
    // Null for the first page.
    sys::Ref<IScene> PreviousScene;
    sys::Ref<IScene> NewScene;
    std::string Source;
};

class IPageSceneController : public virtual ISceneController {
public:
    virtual sys::Ref<rx::IObservable<PageLoadedEvent>> OnPageLoaded() const = 0;
    virtual void RequestPageSceneLoad(const sys::Ref<IScene>& scene, const std::string& source) = 0;
    virtual void RequestGoBack(const std::string& source) = 0;
};

} // namespace Kavo::SceneManagement
