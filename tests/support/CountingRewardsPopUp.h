// A rewards pop-up that closes at once and keeps what it was last asked to show, for the tests of
// features that pay into it.
#pragma once

#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "rx/ReactiveProperty.h"

#include <optional>
#include <string>
#include <vector>

namespace incometest {

class CountingRewardsPopUp final : public Kavo::Inventory::IRewardsPopUpController {
public:
    const std::optional<std::string>& Title() const override { return title_; }
    const std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>& Rewards() const override {
        return rewards_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPopUpOpen() const override { return open_; }
    tasks::Task<> Show(std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>> rewards,
                       std::optional<std::string> title, tasks::CancellationToken = {}) override {
        ++shows;
        rewards_ = std::move(rewards);
        title_ = std::move(title);
        return tasks::Task<>();
    }
    void ClosePopUp() override {}

    int shows = 0;

private:
    std::optional<std::string> title_;
    std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>> rewards_;
    sys::Ref<rx::ReactiveProperty<bool>> open_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
};

} // namespace incometest
