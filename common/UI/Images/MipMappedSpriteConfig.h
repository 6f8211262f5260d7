// A set of one picture at several sizes, each used from a minimum displayed size in pixels, so an
// icon shown small never carries a large picture.
#pragma once

#include "engine/Asset.h"
#include "engine/ui/Image.h"

#include <utility>
#include <vector>

namespace Kavo::UI {

struct MipMappedSprite {
    sys::Ref<engine::Sprite> Sprite;
    float MinPixelSize = 0.0f;
};

class MipMappedSpriteConfig : public sys::Object {
public:
    MipMappedSpriteConfig() = default;
    // Entries by ascending MinPixelSize.
    explicit MipMappedSpriteConfig(std::vector<MipMappedSprite> sprites) : sprites_(std::move(sprites)) {}
    // One entry used from size 0.
    explicit MipMappedSpriteConfig(sys::Ref<engine::Sprite> sprite) : sprites_{{std::move(sprite), 0.0f}} {}

    const std::vector<MipMappedSprite>& Sprites() const { return sprites_; }

    // From the last entry to the first, the first whose MinPixelSize is at most `pixelSize`; null
    // when none is.
    sys::Ref<engine::Sprite> GetSprite(float pixelSize) const;
    // The image gets the sprite for the larger of its width and height.
    void Present(engine::Image& image) const;

private:
    std::vector<MipMappedSprite> sprites_;
};

} // namespace Kavo::UI
