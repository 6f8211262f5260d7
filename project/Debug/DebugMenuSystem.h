// The debug menu's application controls: close the menu, open the advert mediation's debugger,
// reset the player as a fresh install would find the device, and quit.
#pragma once

#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "engine/Behaviour.h"

namespace Kavo::Template::DebugControls {

struct DebugMenuSystemSettings {
    // The run whose bound save writers a reset stops before it deletes anything.
    sys::Ref<Bootstrap::BootstrapRunner> bootstrapRunner;
};

class DebugMenuSystem : public engine::Behaviour {
public:
    DebugMenuSystemSettings settings;

    // Unloads the scene that holds the menu.
    void DisableDebugMenu();
    void OpenMaxSdkDebugMenu();
    // Stops every save writer of the run (a write pending at the frame's end would bring a file
    // back), deletes the stored settings and the game's own files in the data folder (what else
    // is there stays, the stand-ins' server/ folder among it; links are removed, never followed),
    // signs out of the cloud back-end when asked, then quits.
    void ResetPlayer(bool signOut);
    void Quit();
};

} // namespace Kavo::Template::DebugControls
