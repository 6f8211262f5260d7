// Short messages flashed over the whole screen, each with its colour. Nothing is stored: a
// message sent while nobody listens is lost.
#pragma once

#include "engine/math/Color.h"
#include "rx/Core.h"

#include <string>

namespace Kavo::OverlayText {

class IOverlayTextController : public virtual sys::Object {
public:
    struct OverlayTextSignal {
        std::string Text;
        engine::Color TextColor = engine::Color::white();
    };

    virtual sys::Ref<rx::IObservable<OverlayTextSignal>> Text() const = 0;
    // In white.
    virtual void Add(const std::string& text) = 0;
    virtual void Add(const std::string& text, engine::Color textColor) = 0;
};

} // namespace Kavo::OverlayText
