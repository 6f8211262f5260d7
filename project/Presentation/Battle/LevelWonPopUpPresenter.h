// The pop-up after a won level: continue starts the next level, or the last one again.
#pragma once

#include "Presentation/Battle/LevelResultPopUpPresenter.h"

#include <algorithm>

namespace Kavo::Ringfort::Presentation {

class LevelWonPopUpPresenter : public LevelResultPopUpPresenter {
protected:
    std::int32_t LevelToStart(const Level::ILevelController& level) const override {
        return std::min(level.CurrentLevel()->Value() + 1, level.MaxLevel());
    }
};

} // namespace Kavo::Ringfort::Presentation
