// The premium battle pass offer: the whole ladder of levels, and the pop-up leaves once a track
// is bought.
#pragma once

#include "BattlePass/IBattlePassController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponents.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "SceneManagement/ISceneLoader.h"

#include <cstdint>

namespace Kavo::Template::BattlePass::Presentation {

class PremiumBattlePassOfferPopUpPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::BattlePass::IBattlePassController> {
public:
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<SceneManagement::ISceneLoader>> sceneLoader;
    ReactiveAssets::PooledReactiveAssetReferenceComponents<std::int32_t> entries;

protected:
    void OnModelChanged(const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) override;
    void OnModelChangedToNull() override { entries.Clear(); }
};

} // namespace Kavo::Template::BattlePass::Presentation
