// Shows each tooltip that becomes active with one of a fixed set of tooltip presenters and
// hands the presenter back when the tooltip goes. A tooltip that finds every presenter in use is
// not shown, with a warning.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "Tooltips/ITooltipController.h"
#include "Tooltips/Presentation/TooltipPresenter.h"

#include <vector>

namespace Kavo::Tooltips::Presentation {

// The designer-set fields of TooltipCollectionPresenter, copied whole with its object.
struct TooltipCollectionPresenterSettings {
    // As many as can be shown at once.
    std::vector<sys::Ref<TooltipPresenter>> tooltipPresenters;
    bool operator==(const TooltipCollectionPresenterSettings&) const = default;
};

class TooltipCollectionPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<ITooltipController>,
                                   public TooltipCollectionPresenterSettings {
public:
    static constexpr const char* NoFreePresenterWarning =
        "Every tooltip presenter is in use; the tooltip is not shown";

    TooltipCollectionPresenter() = default;
    TooltipCollectionPresenter(const TooltipCollectionPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<ITooltipController>(other),
          TooltipCollectionPresenterSettings(other) {}
    ENGINE_CLONEABLE(TooltipCollectionPresenter)
    const TooltipCollectionPresenterSettings& Settings() const { return *this; }
    void SetSettings(const TooltipCollectionPresenterSettings& settings) {
        static_cast<TooltipCollectionPresenterSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(tooltipPresenters); }

    std::size_t ActivePresenterCount() const { return activePresenters_.size(); }

protected:
    void Awake() override;
    void OnModelChanged(const sys::Ref<ITooltipController>& model) override;

private:
    void OnTooltipAdded(const sys::Ref<Tooltip>& tooltip);
    void OnTooltipRemoved(const sys::Ref<Tooltip>& tooltip);

    std::vector<sys::Ref<TooltipPresenter>> tooltipPresenterPool_;
    // In the order they were taken.
    std::vector<sys::Ref<TooltipPresenter>> activePresenters_;
};

} // namespace Kavo::Tooltips::Presentation
