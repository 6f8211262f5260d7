/*
 * Turns a key into a sprite on screen through one routine that prepares the images, loads by
 * address and then shows the result. A new key stops the running routine before another starts, so
 * an earlier load cannot overwrite a later one.
 */
#include "UI/AddressableImageView.h"

namespace Kavo::UI {

void AddressableImageView::OnModelChanged(const std::string& key) {
    if (loadRoutine_) {
        StopRoutine(loadRoutine_);
        loadRoutine_ = nullptr;
    }
    // No key keeps what is shown.
    if (!key.empty()) {
        loadRoutine_ = StartRoutine(Load(key));
    }
}

void AddressableImageView::OnDisable() {
    ReactiveAssetReferenceComponent<std::string>::OnDisable();
    ReleaseHandle();
}

void AddressableImageView::ReleaseHandle() {
    if (loadHandler_) {
        loadHandler_->Release();
        loadHandler_ = nullptr;
    }
}

void AddressableImageView::Prepare(engine::Image& target) {
    // Before the first finished load there is no old sprite, so the placeholder branch applies
    // even with showOldImageWhileLoading set. Without usePlaceholder that branch hides the image.
    if (oldSprite_ && showOldImageWhileLoading) {
        target.SetSprite(oldSprite_);
        target.SetColor(engine::Color::white());
        target.SetEnabled(true);
    } else {
        target.SetSprite(placeholderSprite);
        target.SetColor(placeholderColor);
        target.SetEnabled(usePlaceholder);
    }
}

// A step routine: it ends with the component's object, so nothing below runs on a destroyed view.
engine::Routine AddressableImageView::Load(std::string key) {
    if (!image) {
        image = GetComponentInChildren<engine::Image>(true);
    }
    if (loadingIndicator) {
        loadingIndicator->SetActive(true);
    }
    if (image) {
        Prepare(*image);
    }
    for (const auto& secondary : secondaryImages) {
        if (engine::Alive(secondary)) {
            Prepare(*secondary);
        }
    }
    ReleaseHandle();
    auto handle = engine::Addressables::LoadSpriteAsync(key);
    // The handle is stored before the wait so that OnDisable or the next load can release it while
    // still pending; the local reference keeps the object itself alive.
    loadHandler_ = handle;
    co_await handle->Task();
    sys::Ref<engine::Sprite> sprite = handle->Result();
    if (loadingIndicator) {
        loadingIndicator->SetActive(false);
    }
    // A sprite of 400 by 200 gives the ratio 2. A null sprite or a zero height leaves the former
    // ratio.
    if (aspectRatioFitter && sprite && sprite->Height() > 0) {
        aspectRatioFitter->SetAspectRatio(static_cast<float>(sprite->Width()) /
                                          static_cast<float>(sprite->Height()));
    }
    if (image) {
        image->SetSprite(sprite);
        image->SetColor(engine::Color::white());
        image->SetEnabled(true);
    }
    // Set only after the wait, so a stopped load leaves the earlier sprite for Prepare.
    oldSprite_ = sprite;
    currentSprite_->SetValue(sprite);
    for (const auto& secondary : secondaryImages) {
        if (engine::Alive(secondary)) {
            secondary->SetSprite(sprite);
            secondary->SetEnabled(true);
        }
    }
}

} // namespace Kavo::UI
