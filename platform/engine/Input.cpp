/*
 * Turns injected key, pointer and text events into the input state of one frame. The Inject
 * methods add to a queue for the coming frame or to a list of batches for later ones, and nothing
 * they add is visible until BeginFrame applies it. BeginFrame has to run once per frame, before
 * the state is read: it drops the previous frame's down and up marks, keeps what is still held,
 * and moves the next batch into the queue. The static Input functions forward to the current
 * engine's InputSystem.
 */
#include "engine/Input.h"

#include "engine/Engine.h"
#include "system/Exceptions.h"

namespace engine {

namespace {
// Guards the three-entry mouse arrays, so a query for another button gives false instead of
// reading past them.
bool ValidButton(int button) {
    return button >= 0 && button < 3;
}
} // namespace

void InputSystem::InjectKeyDown(KeyCode key) {
    queued_.push_back({InputEvent::Kind::KeyDown, key, {}, 0, {}});
}
void InputSystem::InjectKeyUp(KeyCode key) {
    queued_.push_back({InputEvent::Kind::KeyUp, key, {}, 0, {}});
}

// The release goes one frame after the press, so the key counts as held for a whole frame. With
// both in one frame, held_ would already have lost the key when BeginFrame returns.
void InputSystem::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    if (nextFrame_.empty()) {
        nextFrame_.emplace_back();
    }
    nextFrame_[0].push_back({InputEvent::Kind::KeyUp, key, {}, 0, {}});
}

void InputSystem::InjectPointerDown(Vector2 p, int button) {
    queued_.push_back({InputEvent::Kind::PointerDown, KeyCode::None, p, button, {}});
}
void InputSystem::InjectPointerMove(Vector2 p) {
    queued_.push_back({InputEvent::Kind::PointerMove, KeyCode::None, p, 0, {}});
}
void InputSystem::InjectPointerUp(Vector2 p, int button) {
    queued_.push_back({InputEvent::Kind::PointerUp, KeyCode::None, p, button, {}});
}

// Press and release land in the same frame: the down and up marks are both set, while the button
// is no longer held.
void InputSystem::InjectClick(Vector2 p) {
    InjectPointerDown(p);
    InjectPointerUp(p);
}

void InputSystem::InjectDrag(Vector2 from, Vector2 to, int steps) {
    if (steps < 1) {
        steps = 1;
    }
    InjectPointerDown(from);
    // Grows the list but never shrinks it, so batches already waiting for later frames are kept
    // and the drag is added to them.
    if (nextFrame_.size() < static_cast<std::size_t>(steps + 1)) {
        nextFrame_.resize(static_cast<std::size_t>(steps + 1));
    }
    // With 4 steps the press comes in the first frame, moves to 1/4, 2/4, 3/4 and the end point in
    // the next four, and the release in the sixth.
    for (int i = 1; i <= steps; ++i) {
        Vector2 p = Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps));
        nextFrame_[static_cast<std::size_t>(i - 1)].push_back(
            {InputEvent::Kind::PointerMove, KeyCode::None, p, 0, {}});
    }
    nextFrame_[static_cast<std::size_t>(steps)].push_back(
        {InputEvent::Kind::PointerUp, KeyCode::None, to, 0, {}});
}

void InputSystem::InjectText(std::string utf8) {
    InputEvent e{InputEvent::Kind::Text, KeyCode::None, {}, 0, {}};
    e.text = std::move(utf8);
    queued_.push_back(std::move(e));
}

void InputSystem::BeginFrame() {
    down_.clear();
    inputString_.clear();
    up_.clear();
    for (int i = 0; i < 3; ++i) {
        mouseDown_[i] = mouseUp_[i] = false;
    }
    frameEvents_.clear();
    // Taken before the events are applied, so a touch's delta covers all the movement of this
    // frame.
    previousMousePosition_ = mousePosition_;
    // The current batch must be taken out before the next one replaces the queue. Events injected
    // after this call join that next batch behind its scheduled ones.
    auto events = std::move(queued_);
    queued_.clear();
    if (!nextFrame_.empty()) {
        queued_ = std::move(nextFrame_.front());
        nextFrame_.erase(nextFrame_.begin());
    }
    for (const auto& e : events) {
        switch (e.kind) {
        case InputEvent::Kind::KeyDown:
            // A repeated key down without a release is ignored, so it gives neither a second down
            // mark nor a second '\b' or '\n'.
            if (held_.insert(e.key).second) {
                down_.insert(e.key);
                if (e.key == KeyCode::Backspace) {
                    inputString_ += '\b';
                } else if (e.key == KeyCode::Return) {
                    inputString_ += '\n';
                }
            }
            break;
        case InputEvent::Kind::Text:
            inputString_ += e.text;
            break;
        case InputEvent::Kind::KeyUp:
            // A release counts only for a key that was held; a stray one leaves no up mark.
            if (held_.erase(e.key) != 0) {
                up_.insert(e.key);
            }
            break;
        case InputEvent::Kind::PointerDown:
            mousePosition_ = e.position;
            // An unknown button changes no button state, but its event still moves the pointer and
            // is listed in frameEvents_.
            if (ValidButton(e.button)) {
                mouseHeld_[e.button] = true;
                mouseDown_[e.button] = true;
            }
            if (e.button == 0) {
                touchStartPosition_ = e.position;
            }
            frameEvents_.push_back(e);
            break;
        case InputEvent::Kind::PointerMove:
            mousePosition_ = e.position;
            frameEvents_.push_back(e);
            break;
        case InputEvent::Kind::PointerUp:
            mousePosition_ = e.position;
            if (ValidButton(e.button)) {
                mouseHeld_[e.button] = false;
                mouseUp_[e.button] = true;
            }
            frameEvents_.push_back(e);
            break;
        }
    }
}

bool InputSystem::GetMouseButton(int b) const {
    return ValidButton(b) && mouseHeld_[b];
}
bool InputSystem::GetMouseButtonDown(int b) const {
    return ValidButton(b) && mouseDown_[b];
}
bool InputSystem::GetMouseButtonUp(int b) const {
    return ValidButton(b) && mouseUp_[b];
}

// The left button acts as a single finger. The frame of the release still counts as a touch, so
// that its Ended phase can be read.
int InputSystem::TouchCount() const {
    return mouseHeld_[0] || mouseDown_[0] || mouseUp_[0] ? 1 : 0;
}

Touch InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw sys::ArgumentOutOfRangeException("Index out of bounds.");
    }
    Touch t;
    t.fingerId = 0;
    t.position = mousePosition_;
    t.deltaPosition = mousePosition_ - previousMousePosition_;
    // Began is tested first, so a press and release within one frame reports Began and no Ended.
    // Movement shows up as Moved only in frames with neither.
    if (mouseDown_[0]) {
        t.phase = TouchPhase::Began;
    } else if (mouseUp_[0]) {
        t.phase = TouchPhase::Ended;
    } else if (!(t.deltaPosition == Vector2::zero())) {
        t.phase = TouchPhase::Moved;
    } else {
        t.phase = TouchPhase::Stationary;
    }
    return t;
}

// --- Input front ---

namespace {
// Looks the engine up on every call, so the functions below follow whichever engine is current and
// need one to exist.
InputSystem& In() {
    return Engine::Current().GetInput();
}
} // namespace

bool Input::GetKey(KeyCode key) {
    return In().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return In().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return In().GetKeyUp(key);
}
bool Input::AnyKeyDown() {
    return In().AnyKeyDown();
}
bool Input::GetMouseButton(int button) {
    return In().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return In().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return In().GetMouseButtonUp(button);
}
Vector2 Input::MousePosition() {
    return In().MousePosition();
}
const std::string& Input::InputString() {
    return In().InputString();
}
int Input::TouchCount() {
    return In().TouchCount();
}
Touch Input::GetTouch(int index) {
    return In().GetTouch(index);
}

} // namespace engine
