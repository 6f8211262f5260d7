// Shows a whole-number model as decimal text.
#pragma once

#include "UI/Text/ReactiveReferenceTextView.h"

#include <cstdint>

namespace Kavo::UI {

class IntReferenceTextView : public ReactiveReferenceTextView<std::int32_t> {};

} // namespace Kavo::UI
