// Whether a spend that fell short is tried again once a handler acquired the missing amount.
#pragma once

namespace Kavo::Inventory {

enum class InsufficientAmountHandlerMode { None = 0, Retry = 1 };

} // namespace Kavo::Inventory
