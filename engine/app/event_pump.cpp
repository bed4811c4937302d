/*
 * Drains SDL's event queue once per call and turns each event into calls on the loop's Input and
 * Device services. Before that, it brings SDL's pointer capture, text entry and screen saver in
 * line with what those two services ask for. Keys go through a scancode table, while touches and
 * the uncaptured mouse share one path as fingers, in pixels counted from the bottom of the screen.
 * Input's PointerCaptured decides whether the mouse acts as keys and relative motion or as a
 * finger.
 */
#include "engine/app/event_pump.h"

#include <SDL.h>

#include <map>
#include <optional>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/gpu/screen.h"

namespace engine {
namespace {

// Keys are known by their place, so the controls lie the same on every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
    // Relies on Key listing its letters, and its digits from 1 to 9, in the same unbroken order as
    // SDL. SDL_SCANCODE_C lies two after SDL_SCANCODE_A, so it becomes the Key two after Key::A.
    const auto offset = [code](Key first, SDL_Scancode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offset(Key::A, SDL_SCANCODE_A);
    // SDL places 0 after 9, not before 1, so 0 has its own entry in the table below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return offset(Key::Digit1, SDL_SCANCODE_1);

    // Several scancodes may share one Key: both Shift keys give Key::Shift, and Android's back
    // button acts as Escape. Built on the first call that gets this far, then kept.
    static const std::map<SDL_Scancode, Key> others{{SDL_SCANCODE_0, Key::Digit0},
                                                    {SDL_SCANCODE_SPACE, Key::Space},
                                                    {SDL_SCANCODE_LSHIFT, Key::Shift},
                                                    {SDL_SCANCODE_RSHIFT, Key::Shift},
                                                    {SDL_SCANCODE_LCTRL, Key::Control},
                                                    {SDL_SCANCODE_RCTRL, Key::Control},
                                                    {SDL_SCANCODE_TAB, Key::Tab},
                                                    {SDL_SCANCODE_GRAVE, Key::BackQuote},
                                                    {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                    {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                    {SDL_SCANCODE_RETURN, Key::Enter},
                                                    {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                    {SDL_SCANCODE_LEFT, Key::Left},
                                                    {SDL_SCANCODE_RIGHT, Key::Right},
                                                    {SDL_SCANCODE_UP, Key::Up},
                                                    {SDL_SCANCODE_DOWN, Key::Down},
                                                    {SDL_SCANCODE_BACKSPACE, Key::Backspace}};
    const auto found = others.find(code);
    return found == others.end() ? std::nullopt : std::optional(found->second);
}

// SDL counts y down from the top and the game counts it up from the bottom: on a screen 720 high,
// y = 20 becomes 700.
Vec2 OnScreen(int x, int y) {
    return {x, Screen::Height() - y};
}

void OnKey(Input& input, const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    // A key without a Key of its own is dropped here; what it types can still arrive as
    // SDL_TEXTINPUT.
    if (!key) return;
    if (event.state == SDL_PRESSED) {
        input.PressKey(*key);
    } else {
        input.ReleaseKey(*key);
    }
}

void OnFinger(Input& input, const SDL_TouchFingerEvent& event) {
    // Only a touch screen reports where on the picture the finger is. A trackpad's touches are
    // positions on the pad, so they are left out.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's id has 64 bits; its low 16 fit an int and are never negative.
    const int finger = static_cast<int>(event.fingerId & 0xFFFF);
    // SDL gives touches as fractions of the window, from 0 to 1 with y downwards: a touch at y =
    // 0.25 lands at three quarters of the height.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) input.PressFinger(finger, position);
    if (event.type == SDL_FINGERMOTION) input.MoveFinger(finger, position);
    if (event.type == SDL_FINGERUP) input.LiftFinger(finger);
}

// While the pointer is captured, both buttons are keys. While it is free, the left one is a finger
// and a press of the right one does nothing.
void OnMouseButton(Input& input, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const Key key = event.button == SDL_BUTTON_LEFT ? Key::MouseLeft : Key::MouseRight;
    if (event.state == SDL_RELEASED) {
        // The pointer may have been captured or freed since the press, so both meanings end.
        input.ReleaseKey(key);
        if (key == Key::MouseLeft) input.LiftFinger(Input::MouseFinger);
    } else if (input.PointerCaptured) {
        input.PressKey(key);
    } else if (key == Key::MouseLeft) {
        input.PressFinger(Input::MouseFinger, OnScreen(event.x, event.y));
    }
}

void OnMouseMotion(Input& input, const SDL_MouseMotionEvent& event) {
    if (input.PointerCaptured) {
        // A captured pointer has no useful position, so the movement since the last event is
        // passed on, with y turned to point up.
        input.MoveCapturedPointer(Vec2(event.xrel, -event.yrel));
    } else if ((event.state & SDL_BUTTON_LMASK) != 0) {
        input.MoveFinger(Input::MouseFinger, OnScreen(event.x, event.y));
    }
}

void OnWindow(Input& input, Device& device, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) device.Focused.Emit(true);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // A key let go while another window has the focus may never be reported here and would stay
    // held. Everything is released before the listeners of Focused hear of the loss.
    input.ReleaseEverything();
    device.Focused.Emit(false);
}

void Deliver(Input& input, Device& device, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Only sets a flag, so the events still queued behind this one are delivered too.
            device.QuitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            device.Paused.Emit(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            device.Paused.Emit(false);
            break;
        case SDL_WINDOWEVENT:
            OnWindow(input, device, event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(input, event.key);
            break;
        case SDL_TEXTINPUT:
            input.EnterText(event.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            OnFinger(input, event.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(input, event.button);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(input, event.motion);
            break;
        case SDL_MOUSEWHEEL:
            // The precise amount keeps the fractions of a step that smooth wheels and trackpads
            // send.
            input.TurnWheel(OnScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        default:
            break;
    }
}

// Compares each wish with SDL's present state and calls SDL only where they differ, so it costs
// little to run on every pump and also corrects a state that was changed elsewhere.
void ApplyWishes(const Input& input, const Device& device) {
    if (input.PointerCaptured != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
        SDL_SetRelativeMouseMode(input.PointerCaptured ? SDL_TRUE : SDL_FALSE);
    }
    if (input.TextEntryWanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (input.TextEntryWanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    // The two flags are opposites, so equal values mean a mismatch: with both true, the screen
    // should stay awake but the saver is still enabled, and it is disabled here.
    if (device.KeepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        (device.KeepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
}

}  // namespace

void PumpEvents() {
    auto& input = Loop::Service<Input>();
    auto& device = Loop::Service<Device>();
    // Comes before the polling, so a wish that changes while events are delivered reaches SDL at
    // the next call.
    ApplyWishes(input, device);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Deliver(input, device, event);
}

}  // namespace engine
