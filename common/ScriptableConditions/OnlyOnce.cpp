/*
 * Gives a once-only condition a GUID as its key, at construction or during validation when the key
 * is empty.
 */
#include "ScriptableConditions/OnlyOnce.h"

#include "system/Guid.h"

namespace Kavo::ScriptableConditions {

OnlyOnce::OnlyOnce() : uniqueKey_(sys::Guid::NewGuid().ToString()) {}

bool OnlyOnce::OnValidateInternal() {
    if (!uniqueKey_.empty()) {
        return false;
    }
    uniqueKey_ = sys::Guid::NewGuid().ToString();
    return true;
}

} // namespace Kavo::ScriptableConditions
