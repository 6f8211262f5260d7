// The pop-up after a lost level: continue starts the same level again.
#pragma once

#include "Presentation/Battle/LevelResultPopUpPresenter.h"

#include <algorithm>

namespace Kavo::Ringfort::Presentation {

class LevelLostPopUpPresenter : public LevelResultPopUpPresenter {
protected:
    std::int32_t LevelToStart(const Level::ILevelController& level) const override {
        return std::min(level.CurrentLevel()->Value(), level.MaxLevel());
    }
};

} // namespace Kavo::Ringfort::Presentation
