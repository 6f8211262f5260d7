/*
 * Each transition first records the colour every graphic shows, then each sample blends from that
 * record to the state's colour, so an interrupted transition carries on from where it stopped.
 */
#include "UI/Selectables/ColorSelectableAnimation.h"

#include "engine/math/Mathf.h"

namespace Kavo::Selectables::Presentation {

void ColorSelectableAnimation::OnStartAnimation() {
    // Resizing only on a changed count keeps indices matched; white merely fills slots until live
    // graphics overwrite them.
    if (startColors_.size() != graphics.size()) {
        startColors_.assign(graphics.size(), engine::Color::white());
    }
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (engine::Alive(graphics[i])) {
            startColors_[i] = graphics[i]->GetColor();
        }
    }
}

void ColorSelectableAnimation::Sample(float t, const Config& config) {
    const float u = engine::Mathf::Clamp01(t);
    const engine::Color end = config.Color.Value();
    for (std::size_t i = 0; i < graphics.size() && i < startColors_.size(); ++i) {
        if (engine::Alive(graphics[i])) {
            const engine::Color& start = startColors_[i];
            // With start.r 0.2, end.r 1.0 and u 0.5, red becomes 0.6.
            graphics[i]->SetColor(
                engine::Color{start.r + u * (end.r - start.r), start.g + u * (end.g - start.g),
                              start.b + u * (end.b - start.b), start.a + u * (end.a - start.a)});
        }
    }
}

} // namespace Kavo::Selectables::Presentation
