/*
 * Builds the fallback UI material on first use and hands every caller the same instance, so
 * editing it affects all its users.
 */
#include "engine/ui/Material.h"

namespace engine {

const sys::Ref<Material>& Material::DefaultUI() {
    static const sys::Ref<Material> material = [] {
        auto m = sys::MakeRef<Material>("Default UI Material");
        m->SetInt("_StencilComp", StencilCompareAlways);
        return m;
    }();
    return material;
}

} // namespace engine
