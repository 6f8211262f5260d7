// Plays a transition's two phases as legacy animation clips and marks each phase done once its
// clip's length has passed in game time.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "SceneManagement/ScreenTransitions/IScreenTransition.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"

namespace Kavo::SceneManagement {

class ScreenTransitionPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenTransition> {
public:
    sys::Ref<engine::Animation> animation;
    sys::Ref<engine::AnimationClip> startTransitionClip;
    sys::Ref<engine::AnimationClip> completeTransitionClip;

protected:
    void OnModelChanged(const sys::Ref<IScreenTransition>& model) override;

private:
    engine::Routine PlayPhase(sys::Ref<engine::AnimationClip> clip, bool startPhase);
};

} // namespace Kavo::SceneManagement
