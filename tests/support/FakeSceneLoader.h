// A scene loader that only counts its loads and unloads, for tests of pop-up controllers.
#pragma once

#include "SceneManagement/ISceneLoader.h"

#include <string>

namespace testsupport {

class FakeSceneLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    int loads = 0;
    int unloads = 0;
    void Load(const std::string&) override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
};

} // namespace testsupport
