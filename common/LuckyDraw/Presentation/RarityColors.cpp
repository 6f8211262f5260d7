/*
 * Holds the helpers that slots and probability entries use to look alike: colouring by rarity,
 * switching off controls and turning a double into a displayable int.
 */
#include "LuckyDraw/Presentation/RarityColors.h"

#include "system/Exceptions.h"

#include <cmath>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

void RarityColors::Apply(Kavo::LuckyDraw::LuckyDrawItemConfig::Rarity rarity, engine::Image* outline,
                         engine::Image* base) const {
    using Rarity = Kavo::LuckyDraw::LuckyDrawItemConfig::Rarity;
    // Both colours are chosen before either image is touched, so an unknown rarity throws with the
    // images unchanged; a null image is skipped.
    engine::Color o;
    engine::Color b;
    switch (rarity) {
    case Rarity::Rare:
        o = outlineColorRare;
        b = baseColorRare;
        break;
    case Rarity::Epic:
        o = outlineColorEpic;
        b = baseColorEpic;
        break;
    case Rarity::Legendary:
        o = outlineColorLegendary;
        b = baseColorLegendary;
        break;
    default:
        throw sys::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'rarity')");
    }
    if (outline) {
        outline->SetColor(o);
    }
    if (base) {
        base->SetColor(b);
    }
}

void QuietSlotControls(sys::Ref<rx::IDisposable>& clickSubscription, const sys::Ref<engine::Button>& button,
                       const sys::Ref<engine::GameObject>& infoLabel) {
    // Resetting the caller's reference after disposal makes a repeated call harmless.
    if (clickSubscription) {
        clickSubscription->Dispose();
        clickSubscription = nullptr;
    }
    if (button) {
        button->SetInteractable(false);
    }
    if (infoLabel) {
        infoLabel->SetActive(false);
    }
}

std::int32_t ClampToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, whose result is then undefined.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double Low = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double High = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Clamping comes before the cast for the same reason: 3e9 gives 2147483647, while 2.9 is cut
    // to 2.
    return static_cast<std::int32_t>(value < Low ? Low : value > High ? High : value);
}

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
