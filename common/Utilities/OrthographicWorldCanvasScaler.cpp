/*
 * Sets the local x and y scale from the camera size: size 5 gives 10 / 2208, about 0.0045.
 */
#include "Utilities/OrthographicWorldCanvasScaler.h"

#include "engine/Transform.h"

namespace Kavo::Template::UI {

void OrthographicWorldCanvasScaler::Apply() {
    const float s = orthographicSize * 2.0f / ReferenceHeight;
    GetTransform()->SetLocalScale(engine::Vector3{s, s, 1.0f});
}

} // namespace Kavo::Template::UI
