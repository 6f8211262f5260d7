// An event whose handlers are added and removed by identity; raising it walks the handlers present
// when it began, so a handler may add or remove handlers while it runs.
#pragma once

#include "rx/Observable.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Kavo::Shop {

template <class T> class ShopEvent {
public:
    using Handler = sys::Ref<rx::Handler<T>>;

    void AddHandler(const Handler& handler) {
        auto next = std::make_shared<std::vector<Handler>>(handlers_ ? *handlers_ : std::vector<Handler>{});
        next->push_back(handler);
        handlers_ = std::move(next);
    }
    // Removes the last occurrence; a handler not added is ignored.
    void RemoveHandler(const Handler& handler) {
        if (!handlers_) {
            return;
        }
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        auto it = std::find(next->rbegin(), next->rend(), handler);
        if (it == next->rend()) {
            return;
        }
        next->erase(std::next(it).base());
        handlers_ = std::move(next);
    }
    void Invoke(const T& value) const {
        const auto snapshot = handlers_;
        if (!snapshot) {
            return;
        }
        for (const auto& handler : *snapshot) {
            (*handler)(value);
        }
    }
    bool HasHandlers() const { return handlers_ && !handlers_->empty(); }

private:
    std::shared_ptr<const std::vector<Handler>> handlers_;
};

} // namespace Kavo::Shop
