/*
 * Reads the keyboard and mouse once a frame and passes what changed or was pressed to the public
 * streams, from Init until Deinit clears the subscription.
 */
#include "client/core/dev_tools/keyboard_character_events.h"

#include "engine/input/input.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

void KeyboardCharacterEvents::Init() {
    disposable += EveryFrame().Subscribe([this] { Poll(); });
    Loop::Service<Input>().PointerCaptured = true;
}

void KeyboardCharacterEvents::Poll() {
    const Input& input = Loop::Service<Input>();
    // Gives -1, 0 or 1: D alone is 1 - 0 = 1, and A with D cancels to 0.
    const auto axis = [&input](Key less, Key more) { return input.IsHeld(more) - input.IsHeld(less); };
    const auto relay = [&input](Key key, const Subject<>& command) {
        if (input.WasPressed(key)) command.Emit();
    };

    // Set only when the vector differs, while the rotation below goes out every frame, even for an
    // unmoved pointer.
    if (const Vec2 move(axis(Key::A, Key::D), axis(Key::S, Key::W)); move != Move.Get()) Move.Set(move);
    Rotate.Emit(input.PointerDelta());
    relay(Key::Space, Jump);
    relay(Key::Control, Crouch);
    relay(Key::M, UseMedKit);
    if (input.WasPressed(Key::MouseLeft)) Shoot.Set(true);
    if (input.WasReleased(Key::MouseLeft)) Shoot.Set(false);
    // Each press flips the scope, whereas shooting lasts as long as the button is down.
    if (input.WasPressed(Key::MouseRight)) Scope.Set(!Scope.Get());
    relay(Key::R, Reload);
    relay(Key::H, Hide);
    relay(Key::Digit1, Weapon1);
    relay(Key::Digit2, Weapon2);
    relay(Key::Digit3, Weapon3);
    relay(Key::Digit0, WeaponNone);
    relay(Key::Tab, Stats);
}

}  // namespace Tavrin::Ostra::Client
