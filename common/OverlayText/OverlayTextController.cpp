/*
 * Wraps text and colour into one signal and pushes it through the subject that Text() hands out.
 */
#include "OverlayText/OverlayTextController.h"

namespace Kavo::OverlayText {

void OverlayTextController::Add(const std::string& text, engine::Color textColor) {
    textSubject_->OnNext(OverlayTextSignal{text, textColor});
}

} // namespace Kavo::OverlayText
