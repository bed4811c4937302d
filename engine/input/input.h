// Fingers, keys and typed text, queued by the window or by a test and handed out at the start of the next frame.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/math.h"
#include "engine/reactive/subject.h"

namespace engine {

// The mouse's buttons count as keys while the pointer is captured. Escape is the phone's back key.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Shift, Control, Tab, BackQuote, Escape, Enter, Backspace, Left, Right, Up, Down, MouseLeft, MouseRight, Count
    // clang-format on
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are screen pixels, with y pointing up.
struct Touch {
    int Finger = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{};
    Vec2 Delta{};
};

class Input {
public:
    // The finger that a free mouse pointer stands for.
    static constexpr int MouseFinger = -1;

    Input();

    void PressFinger(int finger, Vec2 position);
    void MoveFinger(int finger, Vec2 position);
    void LiftFinger(int finger);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void EnterText(std::string text);
    void MoveCapturedPointer(Vec2 delta);
    void TurnWheel(Vec2 position, float notches);
    // For when the window loses focus: the releases would never arrive.
    void ReleaseEverything();

    int TouchCount() const { return static_cast<int>(fingers.size()); }
    bool IsHeld(Key key) const { return held[Bit(key)]; }
    // True only in the frame in which the key went down or up.
    bool WasPressed(Key key) const { return pressed[Bit(key)]; }
    bool WasReleased(Key key) const { return released[Bit(key)]; }
    // How far the captured pointer moved in this frame.
    Vec2 PointerDelta() const { return pointerDelta; }

    Subject<Touch> Touched;
    // Repeats while the key is held, as when typing.
    Subject<Key> KeyTyped;
    Subject<std::string> TextEntered;
    struct Wheel {
        Vec2 Position{};
        float Notches = 0;
    };
    Subject<Wheel> WheelTurned;
    // Raised once all of the frame's input has been handed out.
    Subject<> Polled;

    // What the game wants of the window: a hidden pointer that only reports motion, and the system's text entry.
    bool PointerCaptured = false;
    bool TextEntryWanted = false;

private:
    struct KeyChange {
        Key Code;
        bool Down;
    };
    struct CancelAll {};
    using Event = std::variant<Touch, KeyChange, std::string, Wheel, CancelAll>;

    static size_t Bit(Key key) { return static_cast<size_t>(key); }
    void Poll();
    void Deliver(Touch touch);
    void Deliver(KeyChange change);
    void Deliver(const std::string& text);
    void Deliver(Wheel wheel);
    void Deliver(CancelAll);

    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;
    std::vector<Event> queue;
    std::vector<Touch> fingers;
    KeySet held, pressed, released;
    Vec2 queuedPointerDelta{};
    Vec2 pointerDelta{};
    Subscription polling;
};

}  // namespace engine
