// Animates a waiting text: the base text followed by none, one, two, ... dots, one step per
// interval of scaled time, round and round. With a format, the dots alone fill argument 0.
#pragma once

#include "UI/Text/TextView.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace Kavo::UI {

class TextTrailingDotsAnimator : public engine::Behaviour {
public:
    TextTrailingDotsAnimator() = default;
    TextTrailingDotsAnimator(const TextTrailingDotsAnimator& other)
        : sys::Object(other), engine::Behaviour(other), textView(other.textView),
          intervalTimeSeconds(other.intervalTimeSeconds), trailingDots(other.trailingDots) {}
    ENGINE_CLONEABLE(TextTrailingDotsAnimator)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(textView); }

    sys::Ref<TextView> textView;
    float intervalTimeSeconds = 0.5f;
    std::int32_t trailingDots = 3;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Animate();

    engine::RoutineHandle routine_;
    std::string text_;
};

} // namespace Kavo::UI
