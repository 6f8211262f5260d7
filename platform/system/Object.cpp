/*
 * Supplies the default object text by asking the runtime type for its name.
 */
#include "system/Object.h"

#include "system/Type.h"

namespace sys {

std::string Object::ToString() const {
    return TypeOfInstance(*this).Name();
}

} // namespace sys
