/*
 * Moves the content together with the scroll state that is measured against its position.
 */
#include "UI/RecycleScroller/RecyclableScrollRect.h"

namespace Kavo::UI {

void RecyclableScrollRect::ChangeAnchoredPosition(engine::Vector2 delta) {
    const auto& content = Content();
    if (!content) {
        return;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    SetContentStartPosition(ContentStartPosition() + delta);
    // Otherwise the jump would pass for scroll movement since the previous frame.
    UpdatePrevData();
}

} // namespace Kavo::UI
