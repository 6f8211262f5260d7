// What a lucky draw slot and its probability entry share: the outline and base colours of each
// rarity, the quieting of their controls, and whole amounts for display.
#pragma once

#include "LuckyDraw/LuckyDrawItemConfig.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <limits>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

struct RarityColors {
    engine::Color outlineColorRare{0.35f, 0.62f, 0.95f, 1.0f};
    engine::Color baseColorRare{0.16f, 0.30f, 0.52f, 1.0f};
    engine::Color outlineColorEpic{0.78f, 0.42f, 0.95f, 1.0f};
    engine::Color baseColorEpic{0.40f, 0.18f, 0.52f, 1.0f};
    engine::Color outlineColorLegendary{0.98f, 0.78f, 0.25f, 1.0f};
    engine::Color baseColorLegendary{0.55f, 0.38f, 0.08f, 1.0f};
    bool operator==(const RarityColors&) const = default;

    // ArgumentOutOfRangeException for a value that is no rarity.
    void Apply(Kavo::LuckyDraw::LuckyDrawItemConfig::Rarity rarity, engine::Image* outline,
               engine::Image* base) const;
};

// A slot shown for its reward only: its click subscription dropped, its button not interactable
// and its info label hidden.
void QuietSlotControls(sys::Ref<rx::IDisposable>& clickSubscription, const sys::Ref<engine::Button>& button,
                       const sys::Ref<engine::GameObject>& infoLabel);

// A whole amount for display: clamped to the int range, NaN as 0.
std::int32_t ClampToInt(double value);

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
