// Shows one fixed overlay text for any shortfall and yields None, so a composite goes on asking.
#pragma once

#include "Inventory/Runtime/Items/InsufficientAmountHandling/IInsufficientAmountHandler.h"
#include "OverlayText/IOverlayTextController.h"

#include <string>
#include <utility>

namespace Kavo::Inventory {

// TCurrency only selects which handler interface is implemented; the text does not depend on it.
template <class TCurrency>
class InsufficientAmountOverlayTextHandler : public IInsufficientAmountHandler<TCurrency> {
public:
    InsufficientAmountOverlayTextHandler(sys::Ref<OverlayText::IOverlayTextController> overlayTextController,
                                         std::string text)
        : overlayTextController_(std::move(overlayTextController)), text_(std::move(text)) {}

    // The amount is left unnamed because it is not used. The returned task is already complete,
    // and its None means that a controller in Retry mode makes no second attempt after this
    // handler.
    tasks::Task<InsufficientAmountHandlerOutcome> Handle(TCurrency) override {
        overlayTextController_->Add(text_);
        return tasks::Task<InsufficientAmountHandlerOutcome>::FromResult(
            InsufficientAmountHandlerOutcome::None);
    }

private:
    // Must not be null: Handle calls it directly.
    sys::Ref<OverlayText::IOverlayTextController> overlayTextController_;
    std::string text_;
};

} // namespace Kavo::Inventory
