// The layouts of the level HUD's wave counter, the level won and lost pop-ups and the skill choice
// pop-up, built under a full-screen UI object with their presenters wired. Models and scene
// loaders are left for the scene to bind.
#pragma once

#include "Presentation/Battle/LevelResultPopUpPresenter.h"
#include "Presentation/Battle/SkillChoiceConfigPresenter.h"
#include "Presentation/Battle/SkillChoiceEntryPresenter.h"
#include "Presentation/Battle/SkillChoicePopUpPresenter.h"
#include "Presentation/Battle/WaveProgressPresenter.h"
#include "engine/GameObject.h"

#include <string>
#include <vector>

namespace Kavo::Ringfort::Presentation::BattlePopUpViews {

struct SkillChoiceEntryView {
    sys::Ref<SkillChoiceEntryPresenter> entry;
    sys::Ref<SkillChoiceConfigPresenter> config;
};

struct SkillChoicePopUpView {
    sys::Ref<SkillChoicePopUpPresenter> presenter;
    std::vector<SkillChoiceEntryView> entries;
    sys::Ref<engine::GameObject> raycastBlocker;
    // Where a hero's name and icon go ("HeroConfig"); the scene adds its hero config presenter.
    sys::Ref<engine::GameObject> heroPanel;
};

// A full-screen object of the given order on a new overlay canvas.
sys::Ref<engine::GameObject> OverlayCanvas(const std::string& name, int sortingOrder);

// Three entries (or `entryCount`), each with `starCount` filled and empty stars.
SkillChoicePopUpView BuildSkillChoicePopUp(const sys::Ref<engine::GameObject>& screen, int entryCount = 3,
                                           int starCount = 5);

// A panel with a title, the level text ("Level {0}") and the continue button.
void BuildLevelResultPopUp(const sys::Ref<engine::GameObject>& screen,
                           const sys::Ref<LevelResultPopUpPresenter>& presenter, const std::string& title,
                           const std::string& continueLabel);

// A text near the top of the screen: "Wave {0}/{1}".
sys::Ref<WaveProgressPresenter> BuildWaveProgress(const sys::Ref<engine::GameObject>& screen);

} // namespace Kavo::Ringfort::Presentation::BattlePopUpViews
