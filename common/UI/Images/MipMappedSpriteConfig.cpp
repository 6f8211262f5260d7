/*
 * Chooses the sprite for a displayed size and puts it on an image.
 */
#include "UI/Images/MipMappedSpriteConfig.h"

#include <algorithm>

namespace Kavo::UI {

sys::Ref<engine::Sprite> MipMappedSpriteConfig::GetSprite(float pixelSize) const {
    // Scanning from the back finds the largest minimum that fits: with entries at 0, 64 and 128, a
    // size of 100 takes the 64 one.
    for (auto it = sprites_.rbegin(); it != sprites_.rend(); ++it) {
        if (it->MinPixelSize <= pixelSize) {
            return it->Sprite;
        }
    }
    return nullptr;
}

void MipMappedSpriteConfig::Present(engine::Image& image) const {
    auto rect = image.GetRectTransform();
    const float size = rect ? std::max(rect->Width(), rect->Height()) : 0.0f;
    image.SetSprite(GetSprite(size));
}

} // namespace Kavo::UI
