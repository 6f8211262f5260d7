// Sprites loaded by address (their path under the assets folder, "Sprites/Hero.png"), as the
// addressable asset system loads them: an operation that completes on a later frame, awaitable,
// with a handle that the caller releases when done. A failed load completes with no sprite and
// logs why.
#pragma once

#include "engine/Asset.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <string>

namespace engine {

class SpriteLoadHandle final : public sys::Object {
public:
    explicit SpriteLoadHandle(std::string address);

    const std::string& Address() const { return address_; }
    bool IsDone() const { return done_; }
    // Null until done, after a failed load, and once released.
    const sys::Ref<Sprite>& Result() const { return result_; }
    // Completes with the result (null for a failed or released load).
    tasks::Task<sys::Ref<Sprite>> Task() const { return completion_->Task(); }
    bool IsReleased() const { return released_; }
    // Lets go of the sprite; a load still running completes with none. Releasing again does nothing.
    void Release();

private:
    friend class Addressables;
    void Complete(sys::Ref<Sprite> sprite);

    std::string address_;
    bool done_ = false;
    bool released_ = false;
    sys::Ref<Sprite> result_;
    sys::Ref<tasks::TaskCompletionSource<sys::Ref<Sprite>>> completion_;
};

class Addressables {
public:
    // Through the current engine's asset database, at the next frame's update.
    static sys::Ref<SpriteLoadHandle> LoadSpriteAsync(const std::string& address);
    static void Release(const sys::Ref<SpriteLoadHandle>& handle) {
        if (handle) {
            handle->Release();
        }
    }
};

} // namespace engine
