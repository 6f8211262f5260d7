// Animates a waiting text: the base text followed by none, one, two, ... dots, one step per
// interval of scaled time, round and round. With a format, the dots alone fill argument 0.
#pragma once

#include "UI/Text/TextView.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace Kavo::UI {

// The designer-set fields of TextTrailingDotsAnimator, copied whole with its object.
struct TextTrailingDotsAnimatorSettings {
    sys::Ref<TextView> textView;
    float intervalTimeSeconds = 0.5f;
    std::int32_t trailingDots = 3;
    bool operator==(const TextTrailingDotsAnimatorSettings&) const = default;
};

class TextTrailingDotsAnimator : public engine::Behaviour, public TextTrailingDotsAnimatorSettings {
public:
    TextTrailingDotsAnimator() = default;
    TextTrailingDotsAnimator(const TextTrailingDotsAnimator& other)
        : sys::Object(other), engine::Behaviour(other), TextTrailingDotsAnimatorSettings(other) {}
    ENGINE_CLONEABLE(TextTrailingDotsAnimator)
    const TextTrailingDotsAnimatorSettings& Settings() const { return *this; }
    void SetSettings(const TextTrailingDotsAnimatorSettings& settings) {
        static_cast<TextTrailingDotsAnimatorSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(textView); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Animate();

    engine::RoutineHandle routine_;
    std::string text_;
};

} // namespace Kavo::UI
