// The debug menu's inventory controls: adds an amount of soft currency (a coefficient and an
// exponent of 1000) or a whole amount of hard currency or hero experience, typed into two fields.
#pragma once

#include "Inventory/Runtime/Items/Collections/InventoryItemCollectionReactiveAsset.h"
#include "engine/Behaviour.h"
#include "engine/ui/InputField.h"

#include <string>

namespace Kavo::Template::DebugControls {

struct DebugMenuInventorySettings {
    sys::Ref<Kavo::Inventory::InventoryItemCollectionReactiveAsset> inventory;
    sys::Ref<engine::InputField> coefficientInputField;
    sys::Ref<engine::InputField> exponentInputField;
};

class DebugMenuInventory : public engine::Behaviour {
public:
    DebugMenuInventorySettings settings;

    // The fields are read in the current culture; one that does not parse counts as 0. Another id
    // than the three fails with NotImplementedException.
    void AddItem(const std::string& itemId);
};

} // namespace Kavo::Template::DebugControls
