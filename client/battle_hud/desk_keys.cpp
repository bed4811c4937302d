#include "client/battle_hud/desk_keys.h"

#include <array>

#include "client/battle_hud/controls/movement_and_look.h"
#include "client/battle_hud/controls/ui_battle_weapon_switcher.h"
#include "engine/reactive/loop.h"
#include "engine/reactive/timers.h"
#include "engine/ui/interface.h"
#include "engine/ui/touch/desk_controls.h"
#include "engine/ui/touch/touch_router.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr float LookPixelsPerCount = 0.5F;
constexpr std::array WeaponKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                Key::Digit5, Key::Digit6, Key::Digit7};

struct Binding {
    Key Code;
    std::string_view Control;
};

constexpr Binding BattleButtons[] = {
    {Key::MouseRight, "scopeTrigger"}, {Key::Space, "jumpButton"},
    {Key::C, "crouchButton"},          {Key::R, "reloadBtn"},
    {Key::G, "grenade/useButton"},     {Key::H, "medkit/useButton"},
    {Key::V, "meleeAttackButton"},     {Key::E, "collectWeaponButton"},
    {Key::Escape, "menuButton"},
};
// Held, it lets the pointer go, so that the mouse can press the controls.
constexpr Key FreePointerKey = Key::Control;

// The layouts name the keys beside the controls; that shows once a key or the mouse has been used. The notes that
// tell a desk player how the controls work show then too, for a while.
class KeyHints final : public ui::View {
public:
    KeyHints() {
        const Input& input = Loop::Service<Input>();
        const auto mouseMoved = input.Polled.Where([&input] { return input.PointerDelta() != Vec2(0); });
        // A free pointer reports nothing until it presses.
        const auto mousePressed = input.Touched.Where(
            [](const Touch& touch) { return touch.Finger == Input::MouseFinger && touch.Phase == TouchPhase::Began; });
        whileAlive += Merge(input.KeyTyped, mouseMoved, mousePressed).First().Subscribe([this] {
            notesShown = true;
            Reveal(Root());
            whileAlive += Timer(NoteTime).Subscribe([this] {
                notesShown = false;
                HideNotes(Root());
            });
        });
        // Under a window the mouse turns nothing, so the note that says it does gives way to the window.
        if (pointerNote && look) {
            whileAlive += input.Polled.Subscribe([this] {
                if (notesShown)
                    pointerNote->SetActive(Loop::Service<ui::Interface>().Touches().FindFreePoint(*look).has_value());
            });
        }
    }

private:
    static constexpr Duration NoteTime = 12s;

    ui::Element* pointerNote = Root().TryFind("pointerNote");
    ui::Element* look = Root().TryFind("look");
    bool notesShown = false;

    static void Reveal(ui::Element& element) {
        if (element.Data() == "key-hint" || element.Data() == "desk-note") element.SetActive(true);
        for (ui::Element* child : element.Children()) Reveal(*child);
    }

    static void HideNotes(ui::Element& element) {
        if (element.Data() == "desk-note") element.SetActive(false);
        for (ui::Element* child : element.Children()) HideNotes(*child);
    }
};

ui::DeskControls& BindMoveAndLook(ui::Element& hud) {
    ui::Attach<KeyHints>(hud);
    auto& desk = hud.GetNode().Add<ui::DeskControls>();
    ui::Element& base = hud.Find("move/joystick");
    desk.Stick(hud.Find("move"), base, UIBattleMovementJoystickView::UnitReach * base.Scale(),
               UIBattleMovementJoystickView::FullReach * base.Scale());
    desk.Look(hud.Find("look"), LookPixelsPerCount, FreePointerKey);
    return desk;
}

}  // namespace

void DeskKeys::BindBattle(ui::Element& hud, const UIBattleWeaponSwitcher& picker) {
    ui::DeskControls& desk = BindMoveAndLook(hud);
    desk.Hold(Key::MouseLeft, hud.Find("shootAltButton"));
    desk.DoubleTap(Key::Q, hud.Find("look"));
    for (const auto& [key, control] : BattleButtons) desk.Press(key, hud.Find(control));
    // The table shows while the key is held, as players of shooters expect.
    desk.TapOnPress(Key::Tab, hud.Find("statisticsButton"));
    for (size_t index = 0; index < WeaponKeys.size(); ++index) {
        desk.Slide(WeaponKeys[index], hud.Find("activator"), [&picker, index]() -> ui::Element* {
            return index < picker.Views().size() ? &picker.Views()[index]->Root() : nullptr;
        });
    }
}

void DeskKeys::BindStatistics(ui::Element& window) {
    window.GetNode().Add<ui::DeskControls>().TapOnRelease(Key::Tab, window.Find("closeButton"));
}

void DeskKeys::BindTutorial(ui::Element& hud) {
    // The mouse turns the view at once, as in a battle: a newcomer's first move is to look around. Escape skips, and
    // Ctrl frees the pointer for a plain click on the skip button.
    BindMoveAndLook(hud).Press(Key::Escape, hud.Find("uiTutorialSkip"));
}

}  // namespace Tavrin::Ostra::Client
