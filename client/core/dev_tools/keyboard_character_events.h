// Developer aids for scenes built by hand; the game itself reads touches only.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

// Turns the keyboard and the mouse into the streams that a character's control needs.
class KeyboardCharacterEvents final : public Component {
public:
    // Also captures the pointer, which Deinit does not undo.
    void Init();
    void Deinit() { disposable.Clear(); }

    ObservableValue<Vec2> Move;
    Subject<Vec2> Rotate;
    Subject<> Jump;
    Subject<> Crouch;
    Subject<> UseMedKit;
    ObservableValue<bool> Shoot;
    ObservableValue<bool> Scope;
    Subject<> Reload;
    Subject<> Hide;
    Subject<> Weapon1;
    Subject<> Weapon2;
    Subject<> Weapon3;
    Subject<> WeaponNone;
    Subject<> Stats;

private:
    void Poll();

    DisposableGroup disposable;
};

class UITest final : public ui::View {
public:
    ui::Button& SetFPMode = Find<ui::Button>("SetFPMode");
    ui::Button& SetTPMode = Find<ui::Button>("SetTPMode");
    ui::Text& Ammo = Find<ui::Text>("Ammo");
};

}  // namespace Tavrin::Ostra::Client
