// Shows the sprite of its key, loaded by address: a placeholder (or the old sprite) and a loading
// indicator while it loads, then the sprite on the image and its secondary images. It holds at
// most one load handle, released before the next load and when disabled.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/AddressableAssets.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "rx/ReactiveProperty.h"

#include <string>
#include <vector>

namespace Kavo::UI {

class AddressableImageView : public ReactiveAssets::ReactiveAssetReferenceComponent<std::string> {
public:
    sys::Ref<engine::AspectRatioFitter> aspectRatioFitter;
    bool usePlaceholder = false;
    sys::Ref<engine::Sprite> placeholderSprite;
    engine::Color placeholderColor = engine::Color::white();
    // Null: the first image on the object or below it.
    sys::Ref<engine::Image> image;
    std::vector<sys::Ref<engine::Image>> secondaryImages;
    sys::Ref<engine::GameObject> loadingIndicator;
    bool showOldImageWhileLoading = false;

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<engine::Sprite>>> CurrentSprite() const {
        return currentSprite_;
    }
    const sys::Ref<engine::SpriteLoadHandle>& LoadHandle() const { return loadHandler_; }

protected:
    bool InvokeOnModelChangedWhenModelIsNull() const override { return true; }
    void OnModelChanged(const std::string& key) override;
    void OnDisable() override;

private:
    engine::Routine Load(std::string key);
    void Prepare(engine::Image& target);
    void ReleaseHandle();

    sys::Ref<rx::ReactiveProperty<sys::Ref<engine::Sprite>>> currentSprite_ =
        sys::MakeRef<rx::ReactiveProperty<sys::Ref<engine::Sprite>>>();
    engine::RoutineHandle loadRoutine_;
    sys::Ref<engine::SpriteLoadHandle> loadHandler_;
    sys::Ref<engine::Sprite> oldSprite_;
};

} // namespace Kavo::UI
