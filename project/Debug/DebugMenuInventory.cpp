/*
 * Turns the text of two input fields into one addition to the inventory. The item id picks the
 * form of the amount: a BigNumber built from both fields, or an int32 taken from the coefficient
 * alone.
 */
#include "Debug/DebugMenuInventory.h"

#include "BigNumbers/BigNumber.h"
#include "system/Exceptions.h"
#include "system/Parse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kavo::Template::DebugControls {

namespace {

// An empty, missing or half-parsed field gives T{}, so callers never see a partial value.
template <class T> T FieldValue(const sys::Ref<engine::InputField>& field) {
    T value{};
    if (!field || !sys::TryParse<T>(field->GetText(), sys::CultureInfo::CurrentCulture(), value)) {
        return T{};
    }
    return value;
}

} // namespace

void DebugMenuInventory::AddItem(const std::string& itemId) {
    const auto coefficient = FieldValue<float>(settings.coefficientInputField);
    const auto exponent = FieldValue<std::int32_t>(settings.exponentInputField);
    // May be null; a known id then adds nothing, while an unknown id still throws.
    auto inventory = settings.inventory ? settings.inventory->Value() : nullptr;
    if (itemId == "soft-currency") {
        if (inventory) {
            inventory->Add(itemId, BigNumbers::BigNumber(coefficient, exponent), "");
        }
    } else if (itemId == "hard-currency" || itemId == "hero-experience") {
        // Truncated toward zero, as a cast of the typed float is; beyond the int range it saturates.
        const double whole = std::trunc(static_cast<double>(coefficient));
        // NaN is caught first because clamp would pass it on to a cast with no defined result. So
        // 2.9 gives 2, -2.9 gives -2 and 1e12 gives 2147483647.
        const auto amount = std::isnan(whole) ? 0
                                              : static_cast<std::int32_t>(std::clamp<double>(
                                                    whole, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
        if (inventory) {
            inventory->Add(itemId, amount, "");
        }
    } else {
        throw sys::NotImplementedException();
    }
}

} // namespace Kavo::Template::DebugControls
