// Asks its handlers in order and ends at the first outcome other than None; an empty composite
// yields None at once. The list must not change while a Handle runs.
#pragma once

#include "Inventory/Runtime/Items/InsufficientAmountHandling/IInsufficientAmountHandler.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Kavo::Inventory {

template <class TCurrency>
class CompositeInsufficientAmountHandler : public IInsufficientAmountHandler<TCurrency> {
public:
    using Handler = sys::Ref<IInsufficientAmountHandler<TCurrency>>;

    CompositeInsufficientAmountHandler() = default;
    CompositeInsufficientAmountHandler(std::initializer_list<Handler> handlers) : handlers_(handlers) {}

    tasks::Task<InsufficientAmountHandlerOutcome> Handle(TCurrency missingAmount) override {
        return Walk(handlers_, std::move(missingAmount));
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(handlers_.size()); }
    bool IsReadOnly() const { return false; }
    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Clear() { handlers_.clear(); }
    bool Contains(const Handler& handler) const {
        return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
    }
    void CopyTo(std::vector<Handler>& array, std::size_t arrayIndex) const {
        if (array.size() < arrayIndex + handlers_.size()) {
            array.resize(arrayIndex + handlers_.size());
        }
        std::copy(handlers_.begin(), handlers_.end(),
                  array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    bool Remove(const Handler& handler) {
        auto it = std::find(handlers_.begin(), handlers_.end(), handler);
        if (it == handlers_.end()) {
            return false;
        }
        handlers_.erase(it);
        return true;
    }
    auto begin() const { return handlers_.begin(); }
    auto end() const { return handlers_.end(); }

private:
    // A copy of the list: the walk outlives neither its handlers nor a change to the composite.
    static tasks::Task<InsufficientAmountHandlerOutcome> Walk(std::vector<Handler> handlers,
                                                              TCurrency missing) {
        for (const auto& handler : handlers) {
            if (!handler) {
                continue;
            }
            const auto outcome = co_await handler->Handle(missing);
            if (outcome != InsufficientAmountHandlerOutcome::None) {
                co_return outcome;
            }
        }
        co_return InsufficientAmountHandlerOutcome::None;
    }

    std::vector<Handler> handlers_;
};

} // namespace Kavo::Inventory
