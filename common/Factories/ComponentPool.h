// A stack-based pool of scene components copied from a template: the last one returned is the
// first reused. The pool's parent object survives scene loads, and nothing in the pool destroys
// an instance.
#pragma once

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/Task.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Kavo::Factories {

template <class TResult> class ComponentPool {
public:
    // Makes the parent object, named after the template with " Pool", kept across scene loads.
    ComponentPool(sys::Ref<TResult> templ, std::int32_t defaultSize,
                  std::optional<engine::Vector3> despawnMovePosition = std::nullopt)
        : templ_(std::move(templ)), despawnMovePosition_(despawnMovePosition), defaultSize_(defaultSize) {
        auto parentObject = engine::GameObject::Create(this->templ_->Name() + " Pool");
        engine::DontDestroyOnLoad(parentObject);
        poolParent_ = parentObject->GetTransform();
    }
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    // A free instance as it was returned (the caller activates it), else a new copy under the
    // pool's parent.
    // Instances destroyed while free (with their scene or by hand) are dropped, never handed out.
    sys::Ref<TResult> Create() {
        while (!pool_.empty()) {
            auto instance = std::move(pool_.back());
            pool_.pop_back();
            inPool_.erase(instance.get());
            if (engine::Alive(instance)) {
                return instance;
            }
        }
        return Instantiate();
    }

    // Moves the instance to the despawn position (it stays active) or deactivates it, then frees
    // it. An instance that is already free is left as it is, so no two users ever share one; a
    // destroyed one is not taken.
    void Return(const sys::Ref<TResult>& instance) {
        if (!engine::Alive(instance) || inPool_.contains(instance.get())) {
            return;
        }
        if (despawnMovePosition_) {
            instance->GetTransform()->SetPosition(*despawnMovePosition_);
        } else {
            instance->GetGameObject()->SetActive(false);
        }
        pool_.push_back(instance);
        inPool_.insert(instance.get());
    }

    // Fills the free stack up to the default size over `frames` frames, making up for instances
    // taken meanwhile; completes on the frame after the last batch. A frame count below 1 counts as 1, and a
    // pool of default size 0 completes at once.
    tasks::Task<> InitializePool(std::int32_t frames) {
        return InitializePoolRoutine(this, std::weak_ptr<int>(lifetime_), frames);
    }

    bool HasPooledInstances() const { return !pool_.empty(); }
    std::int32_t FreeCount() const { return static_cast<std::int32_t>(pool_.size()); }
    // Every instance this pool ever made; it never falls.
    std::int32_t InstantiatedCount() const { return instantiatedCount_; }
    std::int32_t DefaultSize() const { return defaultSize_; }
    const sys::Ref<engine::Transform>& PoolParent() const { return poolParent_; }

private:
    sys::Ref<TResult> Instantiate() {
        auto instance = engine::Instantiate(templ_, poolParent_);
        ++instantiatedCount_;
        return instance;
    }

    // Holds the pool only while its lifetime token lives: a pool dropped mid-fill ends the fill.
    static tasks::Task<> InitializePoolRoutine(ComponentPool* self, std::weak_ptr<int> alive,
                                               std::int32_t frames) {
        const std::int32_t size = self->defaultSize_;
        if (size <= 0) {
            co_return;
        }
        frames = std::clamp(frames, 1, size);
        const std::int32_t instancesPerFrame = size / frames;
        while (!alive.expired() && self->FreeCount() < size) {
            const std::int32_t batch = std::min(instancesPerFrame, size - self->FreeCount());
            const std::int32_t before = self->FreeCount();
            for (std::int32_t i = 0; i < batch; ++i) {
                self->Return(self->Instantiate());
            }
            if (self->FreeCount() == before) {
                // Copies that are gone as soon as they are made would be made every frame.
                sys::Log::Warning("The pool of " + self->templ_->Name() +
                                  " cannot fill: its copies are destroyed as they are made");
                co_return;
            }
            co_await tasks::NextFrame();
        }
    }

    sys::Ref<TResult> templ_;
    std::vector<sys::Ref<TResult>> pool_;
    std::unordered_set<const TResult*> inPool_;
    sys::Ref<engine::Transform> poolParent_;
    std::optional<engine::Vector3> despawnMovePosition_;
    std::int32_t defaultSize_ = 0;
    std::int32_t instantiatedCount_ = 0;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace Kavo::Factories
