// A grid layout whose last, incomplete line is aligned on its own (centred under the others when
// the child alignment is centred) instead of starting at the grid's edge.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Kavo::UI {

class CenterAlignedGridLayoutGroup : public engine::GridLayoutGroup {
public:
    CenterAlignedGridLayoutGroup() = default;
    CenterAlignedGridLayoutGroup(const CenterAlignedGridLayoutGroup&) = default;
    ENGINE_CLONEABLE(CenterAlignedGridLayoutGroup)

protected:
    void SetCellsAlongAxis(int axis) override;
};

} // namespace Kavo::UI
