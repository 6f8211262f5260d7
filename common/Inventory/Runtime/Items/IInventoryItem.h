// Anything the player owns: an id, and the type id under which its display data is found.
#pragma once

#include "system/Object.h"
#include "system/Type.h"

#include <string>

namespace Kavo::Inventory {

class IInventoryItem : public virtual sys::Object {
public:
    virtual const std::string& Id() const = 0;
    virtual const std::string& TypeId() const = 0;
};

} // namespace Kavo::Inventory
