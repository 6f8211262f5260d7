#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
    Effect e;
    for (const GameObject* go = &object; go; go = go->ParentObject()) {
        bool stop = false;
        for (const auto& g : go->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) {
                continue;
            }
            e.alpha *= g->Alpha();
            e.interactable = e.interactable && g->Interactable();
            e.blocksRaycasts = e.blocksRaycasts && g->BlocksRaycasts();
            stop = stop || g->IgnoreParentGroups();
        }
        // A root canvas ends the chain: groups above it belong to another UI.
        if (stop) {
            break;
        }
        if (auto c = go->GetComponent<Canvas>(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) {
            break;
        }
    }
    return e;
}

} // namespace engine
