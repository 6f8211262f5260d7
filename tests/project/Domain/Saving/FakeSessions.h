// A session provider whose count and start a test sets.
#pragma once

#include "Sessions/ISessionProvider.h"
#include "rx/ReactiveProperty.h"

namespace savetest {

// The start holds a default timestamp until Set is called, while the count comes from the
// constructor. Both getters hand out the live properties, so subscribers see later changes.
class FakeSessions final : public Kavo::Sessions::ISessionProvider {
public:
    explicit FakeSessions(std::int32_t count)
        : count_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(count)) {}

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return start_;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }

    // The start is set before the count, so a subscriber woken by the new count already reads the
    // start that belongs to it.
    void Set(std::int32_t count, sys::DateTimeOffset start) {
        start_->SetValue(start);
        count_->SetValue(count);
    }

private:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> count_;
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> start_ =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>();
};

} // namespace savetest
