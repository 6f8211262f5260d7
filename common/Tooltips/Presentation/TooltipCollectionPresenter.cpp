#include "Tooltips/Presentation/TooltipCollectionPresenter.h"

#include "engine/GameObject.h"
#include "system/Log.h"
#include "system/Weakly.h"

#include <algorithm>

namespace Kavo::Tooltips::Presentation {

void TooltipCollectionPresenter::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    for (const auto& presenter : tooltipPresenters) {
        if (presenter) {
            tooltipPresenterPool.push_back(presenter);
            presenter->GetGameObject()->SetActive(false);
        }
    }
}

void TooltipCollectionPresenter::OnModelChanged(const sys::Ref<ITooltipController>& model) {
    auto tooltips = model->ActiveTooltips();
    ModelSubscriptions().Add(tooltips->ObserveAdd()->Subscribe(sys::Weakly(
        *this, [](TooltipCollectionPresenter& s, const auto& added) { s.OnTooltipAdded(added.Value); })));
    ModelSubscriptions().Add(tooltips->ObserveRemove()->Subscribe(
        sys::Weakly(*this, [](TooltipCollectionPresenter& s, const auto& removed) {
            s.OnTooltipRemoved(removed.Value);
        })));
}

void TooltipCollectionPresenter::OnTooltipAdded(const sys::Ref<Tooltip>& tooltip) {
    if (tooltipPresenterPool.empty()) {
        sys::Log::Warning(NoFreePresenterWarning);
        return;
    }
    auto presenter = std::move(tooltipPresenterPool.back());
    tooltipPresenterPool.pop_back();
    presenter->GetGameObject()->SetActive(true);
    presenter->Model()->Set(tooltip);
    activePresenters.push_back(presenter);
}

void TooltipCollectionPresenter::OnTooltipRemoved(const sys::Ref<Tooltip>& tooltip) {
    auto it = std::find_if(activePresenters.begin(), activePresenters.end(),
                           [&](const auto& presenter) { return presenter->Model()->Value() == tooltip; });
    if (it == activePresenters.end()) {
        return;
    }
    auto presenter = *it;
    activePresenters.erase(it);
    presenter->Model()->Set(nullptr);
    presenter->GetGameObject()->SetActive(false);
    tooltipPresenterPool.push_back(presenter);
}

} // namespace Kavo::Tooltips::Presentation
