/*
 * Ends the effect, then hands the record back, emptying both members first so that a second call
 * does nothing.
 */
#include "Domain/Enemies/ActiveStat.h"

namespace Kavo::Ringfort::Enemies {

void ActiveStat::Dispose() {
    if (auto subscription = std::move(ProcessorSubscription)) {
        subscription->Dispose();
    }
    if (auto giveBack = std::move(ReturnToPool)) {
        // A moved-from std::function is in an unspecified state, so it is cleared explicitly.
        ReturnToPool = nullptr;
        giveBack(shared_from_this());
    }
}

} // namespace Kavo::Ringfort::Enemies
