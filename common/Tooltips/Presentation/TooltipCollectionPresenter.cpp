/*
 * Moves presenters between a free pool and an active list as tooltips enter and leave the
 * controller's dictionary. Awake fills the pool, and the model's add and remove streams then drive
 * every move. The active list is searched by the tooltip each presenter holds, so a presenter must
 * keep its model until it is released.
 */
#include "Tooltips/Presentation/TooltipCollectionPresenter.h"

#include "engine/GameObject.h"
#include "system/Log.h"
#include "system/Weakly.h"

#include <algorithm>

namespace Kavo::Tooltips::Presentation {

void TooltipCollectionPresenter::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    for (const auto& presenter : tooltipPresenters) {
        // Empty slots in the designer's list are skipped and add nothing to the pool.
        if (presenter) {
            tooltipPresenterPool_.push_back(presenter);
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
    if (tooltipPresenterPool_.empty()) {
        sys::Log::Warning(NoFreePresenterWarning);
        return;
    }
    // The pool works as a stack, so the presenter released last is reused first.
    auto presenter = std::move(tooltipPresenterPool_.back());
    tooltipPresenterPool_.pop_back();
    presenter->GetGameObject()->SetActive(true);
    presenter->Model()->Set(tooltip);
    activePresenters_.push_back(presenter);
}

void TooltipCollectionPresenter::OnTooltipRemoved(const sys::Ref<Tooltip>& tooltip) {
    auto it = std::find_if(activePresenters_.begin(), activePresenters_.end(),
                           [&](const auto& presenter) { return presenter->Model()->Value() == tooltip; });
    // Reached for a tooltip that found no free presenter when it was added.
    if (it == activePresenters_.end()) {
        return;
    }
    // Copied before the erase, which invalidates the iterator and drops the list's own reference.
    auto presenter = *it;
    activePresenters_.erase(it);
    // Cleared before pooling, so that an idle presenter no longer holds the old tooltip.
    presenter->Model()->Set(nullptr);
    presenter->GetGameObject()->SetActive(false);
    tooltipPresenterPool_.push_back(presenter);
}

} // namespace Kavo::Tooltips::Presentation
