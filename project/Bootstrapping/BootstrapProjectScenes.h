// The game's scene step: every scene of the game with its role (pages, pop-ups, the pop-up
// background, the game and its HUD that follow the main page, the always-present overlays and the
// manually loaded purchase overlay). It runs before every other nested step of the start-up.
#pragma once

#include "SceneManagement/SceneManagementBootstrapper.h"

#include <string>
#include <vector>

namespace Kavo::Ringfort::Bootstrapping {

class BootstrapProjectScenes final : public SceneManagement::SceneManagementBootstrapper {
public:
    // Every scene this step binds, in binding order.
    static const std::vector<std::string>& SceneNames();

protected:
    void BindScenes(tasks::CancellationToken cancellationToken) override;
    sys::Ref<SceneManagement::IScene> GetInitialPage() override { return initialPage_; }

private:
    sys::Ref<SceneManagement::IScene> initialPage_;
};

} // namespace Kavo::Ringfort::Bootstrapping
