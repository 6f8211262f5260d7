/*
 * Swaps the published camera in one pass on waking; without a reactive asset it does nothing, not
 * even keep the camera.
 */
#include "Cameras/SetReactiveAssetCamera.h"

#include "engine/GameObject.h"

namespace Kavo::Cameras {

void SetReactiveAssetCamera::Awake() {
    if (!reactiveCamera) {
        return;
    }
    if (destroyExisting) {
        auto existing = reactiveCamera->Value();
        // The camera being published again is not "another" camera.
        if (engine::Alive(existing) && existing != cameraToSet) {
            engine::Destroy(existing->GetGameObject());
        }
    }
    // Runs even when cameraToSet is null, which clears the published camera.
    reactiveCamera->SetValue(cameraToSet);
    if (cameraToSet) {
        engine::DontDestroyOnLoad(cameraToSet->GetGameObject());
    }
}

} // namespace Kavo::Cameras
