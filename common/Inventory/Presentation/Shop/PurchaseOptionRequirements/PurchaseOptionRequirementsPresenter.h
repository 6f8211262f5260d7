// The base of the presenters of one requirement of a purchase option. An offer view hands each
// requirement of its options to the first presenter that shows that kind of requirement.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/IReadOnlyPurchaseOptionRequirement.h"
#include "engine/Behaviour.h"

#include <memory>

namespace Kavo::Shop::Presentation {

class PurchaseOptionRequirementsPresenterBase : public engine::Behaviour {
public:
    // Sets the presenter up with `requirement` when it is of the kind it shows; false otherwise.
    virtual bool TrySetUp(const sys::Ref<IReadOnlyPurchaseOptionRequirement>& requirement) = 0;
};

template <class TPurchaseOptionRequirement>
class PurchaseOptionRequirementsPresenter : public PurchaseOptionRequirementsPresenterBase {
public:
    virtual void SetUp(const sys::Ref<TPurchaseOptionRequirement>& requirement) = 0;

    bool TrySetUp(const sys::Ref<IReadOnlyPurchaseOptionRequirement>& requirement) final {
        auto typed = std::dynamic_pointer_cast<TPurchaseOptionRequirement>(requirement);
        if (!typed) {
            return false;
        }
        SetUp(typed);
        return true;
    }
};

} // namespace Kavo::Shop::Presentation
