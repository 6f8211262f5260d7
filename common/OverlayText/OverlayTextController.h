// Broadcasts each overlay message to the current listeners.
#pragma once

#include "OverlayText/IOverlayTextController.h"
#include "rx/Subject.h"

namespace Kavo::OverlayText {

// Both Add overloads end in the coloured one, so every message leaves through a single OnNext.
class OverlayTextController final : public IOverlayTextController {
public:
    sys::Ref<rx::IObservable<OverlayTextSignal>> Text() const override { return textSubject_; }
    void Add(const std::string& text) override { Add(text, engine::Color::white()); }
    void Add(const std::string& text, engine::Color textColor) override;

private:
    // Created with the object and not replaced afterwards, so each call of Text() returns the same
    // stream.
    sys::Ref<rx::Subject<OverlayTextSignal>> textSubject_ = sys::MakeRef<rx::Subject<OverlayTextSignal>>();
};

} // namespace Kavo::OverlayText
