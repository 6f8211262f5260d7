/*
 * Loads a sprite one frame after it is requested. The caller gets the handle at once, while a
 * detached coroutine waits for the next frame, asks the current engine's asset database and
 * completes the handle, which in turn finishes its awaitable task.
 */
#include "engine/AddressableAssets.h"

#include "engine/Engine.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <functional>

namespace engine {

namespace {

tasks::Task<> LoadLater(sys::Ref<SpriteLoadHandle> handle, std::function<void(sys::Ref<Sprite>)> complete) {
    co_await tasks::NextFrame();
    // A handle released during the wait skips the load, yet complete still runs so that awaiting
    // code resumes.
    if (handle->IsReleased()) {
        complete(nullptr);
        co_return;
    }
    sys::Ref<Sprite> sprite;
    // The task is forgotten, so an exception leaving here would skip complete and keep awaiters
    // suspended.
    try {
        sprite = Engine::Current().Assets().LoadSprite(handle->Address());
    } catch (const std::exception& e) {
        sys::Log::Error("Could not load the sprite at address '" + handle->Address() + "': " + e.what());
    }
    complete(std::move(sprite));
}

} // namespace

SpriteLoadHandle::SpriteLoadHandle(std::string address)
    : address_(std::move(address)),
      completion_(sys::MakeRef<tasks::TaskCompletionSource<sys::Ref<Sprite>>>()) {}

void SpriteLoadHandle::Release() {
    released_ = true;
    result_ = nullptr;
}

void SpriteLoadHandle::Complete(sys::Ref<Sprite> sprite) {
    done_ = true;
    result_ = released_ ? nullptr : std::move(sprite);
    completion_->TrySetResult(result_);
}

sys::Ref<SpriteLoadHandle> Addressables::LoadSpriteAsync(const std::string& address) {
    auto handle = sys::MakeRef<SpriteLoadHandle>(address);
    // The load holds its handle, so a caller that drops the handle still sees the task end.
    SpriteLoadHandle* raw = handle.get();
    LoadLater(handle, [raw](sys::Ref<Sprite> sprite) { raw->Complete(std::move(sprite)); }).Forget();
    return handle;
}

} // namespace engine
