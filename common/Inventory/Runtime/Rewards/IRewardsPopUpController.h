// The shared rewards pop-up: shows a list of items with an optional title, one pop-up at a time,
// and tells the caller when the player closed it. It only shows; callers grant the items.
#pragma once

#include "Inventory/Runtime/Items/IInventoryItem.h"
#include "rx/Core.h"
#include "tasks/CancellationToken.h"
#include "tasks/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Kavo::Inventory {

class IRewardsPopUpController : public virtual sys::Object {
public:
    // Of the open (or last shown) pop-up.
    virtual const std::optional<std::string>& Title() const = 0;
    virtual const std::vector<sys::Ref<IInventoryItem>>& Rewards() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPopUpOpen() const = 0;
    // Opens at the end of this frame at the earliest, after any open pop-up has closed; completes
    // when this pop-up is closed. A cancelled show closes its pop-up and ends as cancelled.
    virtual tasks::Task<> Show(std::vector<sys::Ref<IInventoryItem>> rewards,
                               std::optional<std::string> title,
                               tasks::CancellationToken cancellationToken = {}) = 0;
    // Nothing when no pop-up is open.
    virtual void ClosePopUp() = 0;
};

} // namespace Kavo::Inventory
