#include "engine/Object.h"

#include "system/Type.h"

namespace engine {

std::string Object::ToString() const {
    return Name() + " (" + sys::TypeOfInstance(*this).Name() + ")";
}

} // namespace engine
