// The device's own rating flow.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"

namespace Kavo::RateApp {

class INativeRateAppPopUpDialogProvider : public virtual sys::Object {
public:
    // Completes when the flow, or the store page that replaces a failed one, is over.
    virtual tasks::Task<> Show() = 0;
};

} // namespace Kavo::RateApp
