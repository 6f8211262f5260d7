/*
 * Turns a counted burst into flying particles and publishes how many units are still under way.
 * Burst queues one worth per icon, raises the total and starts Emit, which releases the icons. A
 * collision takes the front worth off the queue and lowers the total; once no icon is left, Emit
 * counts the remaining worth as arrived. The presenter is a consumer of its controller between
 * OnEnable and OnDisable.
 */
#include "UI/FlyingIcons/FlyingIconsPresenter.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "rx/Disposable.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kavo::FlyingIcons {

// Only the settings are carried over; the total, the queued worths and the count of running
// emissions describe icons the copy never emitted.
FlyingIconsPresenter::FlyingIconsPresenter(const FlyingIconsPresenter& other)
    : sys::Object(other), engine::Behaviour(other), controller(other.controller), particles(other.particles),
      maxParticleCountPerBurst(other.maxParticleCountPerBurst) {}

sys::Ref<IFlyingIconsBurstConsumer> FlyingIconsPresenter::Self() {
    return std::dynamic_pointer_cast<IFlyingIconsBurstConsumer>(weak_from_this().lock());
}

void FlyingIconsPresenter::Awake() {
    canvas_ = GetComponentInParent<engine::Canvas>(true);
    if (particles) {
        // Held weakly, so the stored callback neither keeps the presenter alive nor runs on a
        // destroyed one.
        std::weak_ptr<engine::Component> weak = weak_from_this();
        particles->SetCollisionCallback([weak](const sys::Ref<engine::GameObject>& other,
                                               const std::vector<engine::ParticleCollisionEvent>&) {
            if (auto self = std::static_pointer_cast<FlyingIconsPresenter>(weak.lock())) {
                self->OnParticleCollision(other);
            }
        });
    }
}

void FlyingIconsPresenter::OnEnable() {
    if (controller) {
        auto model = controller->Value();
        if (auto self = Self(); model && self) {
            model->AddConsumer(self);
        }
    }
}

void FlyingIconsPresenter::OnDisable() {
    // Done while still a consumer, so a controller that follows this total sees the fall before
    // RemoveConsumer ends its subscription.
    totalOutstandingCount_->SetValue(0.0f);
    // The worths belong to icons that were just counted as arrived; kept, they would be counted
    // again against the icons of later bursts.
    particleWorth_.clear();
    if (controller) {
        if (auto model = controller->Value()) {
            model->RemoveConsumer(Self());
        }
    }
}

void FlyingIconsPresenter::Burst(engine::Vector3 source, std::int32_t count,
                                 std::int32_t overrideMaxParticleCount) {
    if (count <= 0) {
        return;
    }
    const std::int32_t limit =
        overrideMaxParticleCount > 0 ? overrideMaxParticleCount : maxParticleCountPerBurst;
    countPerParticle_ =
        limit > 0 && limit < count ? static_cast<float>(count) / static_cast<float>(limit) : 1.0f;
    // A limit of 0 or less still gives one icon, which carries the whole count and keeps the
    // divisions below valid.
    const std::int32_t n = std::max(1, std::min(limit, count));

    std::int32_t frames = 0;
    if (particles) {
        particles->SetShapePosition(EmissionPoint(source));
        // The engine's default target frame rate is -1 (as fast as possible): no frames to spread over.
        const int rate = std::max(0, engine::Application::TargetFrameRate());
        // A duration of 0.5 seconds at 60 frames per second gives 30 frames; 0 frames makes Emit
        // release everything at once.
        frames = static_cast<std::int32_t>(std::floor(particles->Duration() * static_cast<float>(rate)));
    }

    // Whole units per icon; the first `remainder` icons carry one more.
    const std::int32_t base = count / n;
    const std::int32_t remainder = count % n;
    // 10 units on 4 icons give worths of 3, 3, 2 and 2, which add up to the count again.
    for (std::int32_t i = 0; i < n; ++i) {
        particleWorth_.push_back(static_cast<float>(base + (i < remainder ? 1 : 0)));
    }
    // Raised before Emit starts: without particles Emit can count the worths off without waiting a
    // frame, and as CountArrival stops at 0, a later rise would stay on the total.
    totalOutstandingCount_->SetValue(totalOutstandingCount_->Value() + static_cast<float>(count));
    StartRoutine(Emit(frames, n));
}

engine::Routine FlyingIconsPresenter::Emit(std::int32_t frames, std::int32_t count) {
    ++emittingRoutines_;
    // Lowers the routine count once, either through End or when the coroutine is destroyed while
    // suspended. A count left raised would keep later Emit calls waiting forever.
    struct EmittingScope {
        std::int32_t* routines;
        void End() {
            if (routines) {
                --*routines;
                routines = nullptr;
            }
        }
        ~EmittingScope() { End(); }
    } emitting{&emittingRoutines_};

    if (frames <= 0) {
        if (particles) {
            particles->Emit(count);
        }
    } else {
        // Spread evenly: after step k, ceil(count * k / frames) icons are out, so the first one
        // leaves at once and a burst smaller than its frame count still flies over its duration.
        std::int32_t emitted = 0;
        for (std::int32_t k = 1; k <= frames && emitted < count; ++k) {
            // The division rounds up: 3 icons over 10 frames leave at steps 1, 4 and 7. The
            // product is taken in 64 bits so it can't overflow.
            const auto due = static_cast<std::int32_t>((static_cast<std::int64_t>(count) * k + frames - 1) /
                                                       static_cast<std::int64_t>(frames));
            if (due > emitted && particles) {
                particles->Emit(due - emitted);
            }
            emitted = due;
            if (emitted < count) {
                co_await tasks::NextFrame();
            }
        }
    }
    // Ended before the loop, which waits for the count to reach 0 and would otherwise wait for
    // this very routine.
    emitting.End();

    while (true) {
        const bool empty = !particles || particles->ParticleCount() == 0;
        // Having no live particles is not enough, as another burst may be between two icons, and
        // its worths sit in the same queue.
        if (empty && emittingRoutines_ == 0) {
            // Icons that never reached the target still count as arrived.
            float rest = 0.0f;
            for (float worth : particleWorth_) {
                rest += worth;
            }
            // Emptied before counting, because a change of the total can start a new burst whose
            // worths must stay. Other routines waiting here then find nothing left to count twice.
            particleWorth_.clear();
            if (rest > 0.0f) {
                CountArrival(rest);
            }
            co_return;
        }
        co_await tasks::NextFrame();
    }
}

void FlyingIconsPresenter::OnParticleCollision(const sys::Ref<engine::GameObject>& other) {
    const int events = particles ? particles->GetCollisionEvents(other, collisionEvents_) : 0;
    for (int i = 0; i < events; ++i) {
        if (particleWorth_.empty()) {
            sys::Log::Warning("No particle worth to dequeue");
            return;
        }
        // Worths go in queue order whichever icon hit, so single steps may differ from the icon's
        // own share but the sum holds.
        const float worth = particleWorth_.front();
        // Removed before counting, since an observer of the total may add worths or clear the
        // queue during the call.
        particleWorth_.pop_front();
        CountArrival(worth);
    }
}

void FlyingIconsPresenter::CountArrival(float worth) {
    totalOutstandingCount_->SetValue(std::max(0.0f, totalOutstandingCount_->Value() - worth));
}

sys::Ref<rx::IDisposable> FlyingIconsPresenter::IncreaseOutstandingCount(std::int32_t count) {
    // This increase has no worth in the queue, so it is taken back by disposing the result and not
    // by an icon landing.
    totalOutstandingCount_->SetValue(totalOutstandingCount_->Value() + static_cast<float>(count));
    std::weak_ptr<rx::ReactiveProperty<float>> total = totalOutstandingCount_;
    return rx::Disposable::Create([total, count] {
        if (auto t = total.lock()) {
            t->SetValue(t->Value() - static_cast<float>(count));
        }
    });
}

void FlyingIconsPresenter::SetSprite(const sys::Ref<engine::Sprite>& sprite) {
    if (!particles) {
        return;
    }
    auto& texture = particles->Texture();
    texture.mainTexture = sprite;
    if (!sprite) {
        return;
    }
    const engine::Rect rect = sprite->TextureRect();
    // Without a width or height from the sprite, the rectangle's own size is the divisor, which
    // gives a scale of 1.
    const float width = sprite->Width() > 0 ? static_cast<float>(sprite->Width()) : rect.width;
    const float height = sprite->Height() > 0 ? static_cast<float>(sprite->Height()) : rect.height;
    if (width <= 0.0f || height <= 0.0f) {
        texture.offset = {0.0f, 0.0f};
        texture.scale = {1.0f, 1.0f};
        return;
    }
    // A 32 by 32 rectangle at x 64, y 0 in a size of 128 by 128 gives an offset of 0.5, 0 and a
    // scale of 0.25 on both axes.
    texture.offset = {rect.x / width, rect.y / height};
    texture.scale = {rect.width / width, rect.height / height};
}

// Under hierarchy scaling with a canvas, the source is moved along the camera's view ray onto the
// canvas plane and then into the particles' local space, so the icons start where the source
// appears on screen.
engine::Vector3 FlyingIconsPresenter::EmissionPoint(engine::Vector3 source) const {
    const auto own = GetTransform();
    if (particles->ScalingMode() == engine::ParticleSystemScalingMode::Hierarchy && canvas_) {
        auto root = canvas_->RootCanvas();
        sys::Ref<engine::Camera> camera = root ? root->WorldCamera() : nullptr;
        if (!camera) {
            camera = engine::Camera::Main();
        }
        const auto canvasTransform = canvas_->GetTransform();
        if (camera && canvasTransform) {
            const auto ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(source));
            const engine::Vector3 normal = (canvasTransform->Forward() * -1.0f).Normalized();
            const float along = engine::Vector3::Dot(ray.direction, normal);
            engine::Vector3 point = ray.origin;
            // A ray parallel to the plane never meets it; the ray's origin is used then, which
            // avoids dividing by 0.
            if (std::fabs(along) > 8.0f * std::numeric_limits<float>::denorm_min()) {
                // The sign of the normal cancels out: with the plane 10 units straight ahead, -10
                // / -1 gives 10.
                const float distance =
                    engine::Vector3::Dot(canvasTransform->Position() - ray.origin, normal) / along;
                point = ray.GetPoint(distance);
            }
            return particles->GetTransform()->InverseTransformPoint(point);
        }
    }
    // Only a world offset from this transform, with its rotation and scale left out.
    return own ? source - own->Position() : source;
}

} // namespace Kavo::FlyingIcons
