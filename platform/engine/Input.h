// Keyboard, mouse and touch state of the current frame, fed by the window backend or injected by
// tests and bots. Injected input takes effect at the next frame's early update.
#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class KeyCode : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27, // the device's back button
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F12 = 293,
    LeftShift = 304,
    LeftControl = 306,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// One input event as the backend or an injector delivers it.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Text };
    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    Vector2 position;
    int button = 0;
    // Kind::Text: the characters typed, UTF-8.
    std::string text;
};

// The state behind the Input front: one instance per engine.
class InputSystem {
public:
    // --- injection (tests, bots, the window backend) ---
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    // Down this frame, up the next: one press as a player makes it.
    void InjectKeyPress(KeyCode key);
    void InjectPointerDown(Vector2 screenPosition, int button = 0);
    void InjectPointerMove(Vector2 screenPosition);
    void InjectPointerUp(Vector2 screenPosition, int button = 0);
    // Down and up at one point within one frame.
    void InjectClick(Vector2 screenPosition);
    // A press at `from`, moves in `steps` frames to `to`, release there (one step per frame).
    void InjectDrag(Vector2 from, Vector2 to, int steps);
    // Characters typed (UTF-8), as the keyboard's text input delivers them.
    void InjectText(std::string utf8);

    // --- frame state ---
    bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }
    bool AnyKeyDown() const { return !down_.empty(); }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return mousePosition_; }
    // What was typed this frame, in order: the characters, '\b' for each Backspace press and '\n'
    // for each Return press (text fields read editing from this one string).
    const std::string& InputString() const { return inputString_; }
    // The mouse stands for the first touch while its left button is down (or released this frame).
    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool TouchSupported() const { return true; }

    // The pointer events of this frame, in order, for the event system.
    const std::vector<InputEvent>& FrameEvents() const { return frameEvents_; }

    // Starts a frame: applies the events queued since the last one (the engine calls this).
    void BeginFrame();
    bool HasPendingEvents() const { return !queued_.empty() || !nextFrame_.empty(); }

private:
    std::vector<InputEvent> queued_;
    // Events held back for the following frame (the release of a key press, drag steps).
    std::vector<std::vector<InputEvent>> nextFrame_;
    std::vector<InputEvent> frameEvents_;
    std::set<KeyCode> held_, down_, up_;
    bool mouseHeld_[3] = {false, false, false};
    bool mouseDown_[3] = {false, false, false};
    bool mouseUp_[3] = {false, false, false};
    std::string inputString_;
    Vector2 mousePosition_;
    Vector2 previousMousePosition_;
    Vector2 touchStartPosition_;
};

// The engine's static input front over the current engine.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static const std::string& InputString();
    static int TouchCount();
    static Touch GetTouch(int index);
};

} // namespace engine
