// A pressable control: a click (press and release on it while interactable) notifies the click
// stream and the listeners.
#pragma once

#include "engine/ui/Selectable.h"
#include "rx/Core.h"
#include "rx/Subject.h"

#include <functional>
#include <vector>

namespace engine {

// Listeners added and removed by token, plus an observable of the invocations.
class UIEvent {
public:
    using Token = std::size_t;
    Token AddListener(std::function<void()> listener);
    void RemoveListener(Token token);
    void RemoveAllListeners();
    // Listeners first (in the order added), then the stream's subscribers.
    void Invoke();
    sys::Ref<rx::IObservable<rx::Unit>> AsObservable() const { return subject_; }
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::pair<Token, std::function<void()>>> listeners_;
    Token next_ = 1;
    sys::Ref<rx::Subject<rx::Unit>> subject_ = sys::MakeRef<rx::Subject<rx::Unit>>();
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    // A copy has no listeners of its own.
    Button(const Button& other) : sys::Object(other), Selectable(other) {}
    ENGINE_CLONEABLE(Button)

    UIEvent& OnClick() { return onClick_; }
    sys::Ref<rx::IObservable<rx::Unit>> OnClickAsObservable() const { return onClick_.AsObservable(); }
    // A click from code: ignored while inactive or not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent onClick_;
};

} // namespace engine
