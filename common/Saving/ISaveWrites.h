// What a caller that must not act before its change is on the disk waits for: a store purchase
// is confirmed only once the save that holds its grant has been written.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"

namespace Kavo::Saving {

class ISaveWrites : public virtual sys::Object {
public:
    // Completes once a write that holds every change made before the call has succeeded; a
    // failed write leaves it waiting for the next one. Ends cancelled when the saves stop.
    virtual tasks::Task<> WhenChangesWritten() = 0;
};

} // namespace Kavo::Saving
