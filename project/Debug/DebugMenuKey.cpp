/*
 * Checks F12 once per frame and loads the named scene additively, so the scenes already open stay
 * loaded beneath it.
 */
#include "Debug/DebugMenuKey.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace Kavo::Template::DebugControls {

void DebugMenuKey::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F12) && !engine::SceneManager::GetSceneByName(sceneName)) {
        engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Additive);
    }
}

} // namespace Kavo::Template::DebugControls
