// What a character's logic says about its looks, and its views read: movement, aim, weapon and actions.
#pragma once

#include <vector>

#include "client/battle_actors/presentation/skin_view.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

class FirstPersonView;
class ThirdPersonView;

class CharacterSkin final : public Component {
public:
    ObservableValue<Handle<SkinView>> CurrentView;
    Subject<SkinView*> AddView;

    ObservableValue<float> ForwardMove;
    ObservableValue<float> SideMove;
    ObservableValue<float> Speed;
    ObservableValue<float> LookAngle;
    ObservableValue<float> LookHorizontalDelta;
    ObservableValue<float> LookVerticalDelta;
    ObservableValue<bool> Jump;
    ObservableValue<bool> Crouch;
    ObservableValue<bool> IsGrounded;

    // The held weapon's animator keys; -1 for none.
    ObservableValue<int> WeaponId;
    ObservableValue<int> WeaponType;
    ObservableValue<bool> Shooting;
    ObservableValue<bool> Scope;
    Subject<> SingleShoot;
    ObservableValue<bool> Reloading;
    Subject<> ResetWeapons;
    Subject<> SetWeapon;
    ObservableValue<bool> IsDead;
    Subject<> UseMedKit;
    // The first is for the first-person arms, the second for the body.
    Subject<> ThrowGrenade;
    Subject<> StartThrowGrenade;

    // Speed factors of the animations.
    ObservableValue<float> DrawMod;
    ObservableValue<float> ReloadMod;
    ObservableValue<float> ShootMod;
    ObservableValue<float> ShootInScopeMod;
    ObservableValue<float> SpeedMod;

    Handle<Client::ThirdPersonView> ThirdPersonView;
    Handle<Client::FirstPersonView> FirstPersonView;

    void Init(std::vector<Handle<SkinView>> views);
    void Deinit() {}
    // Shows the view of that type and hides the others.
    void SetMode(SkinView::ViewType viewType);

private:
    std::vector<Handle<SkinView>> views;
};

}  // namespace Tavrin::Ostra::Client
