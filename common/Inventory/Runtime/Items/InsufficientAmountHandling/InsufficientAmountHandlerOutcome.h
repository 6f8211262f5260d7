// What a shortfall handler achieved.
#pragma once

namespace Kavo::Inventory {

enum class InsufficientAmountHandlerOutcome { None = 0, AcquiredEnoughCurrency = 1 };

} // namespace Kavo::Inventory
