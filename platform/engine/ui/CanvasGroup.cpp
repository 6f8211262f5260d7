#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject& object) {
    Effect e;
    for (const GameObject* go = &object; go; go = go->ParentObject()) {
        // Asked every frame by every selectable: the component list is read in place, by kind bits.
        bool stop = false;
        const Canvas* canvas = nullptr;
        for (const auto& c : go->Components()) {
            std::uint32_t kinds = c->KindBits();
            if (!canvas && (kinds & ComponentKinds::Canvas)) {
                canvas = static_cast<const Canvas*>(c.get());
            }
            if (!(kinds & ComponentKinds::CanvasGroup)) {
                continue;
            }
            const auto* g = static_cast<const CanvasGroup*>(c.get());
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
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            break;
        }
    }
    return e;
}

} // namespace engine
