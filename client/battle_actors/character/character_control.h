// What the HUD and a bot's brain call to steer a character; each call goes on to the component that it concerns.
#pragma once

#include "common/content/content_enums.h"
#include "common/prelude.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Tavrin::Ostra::Client {

class CharacterConsumables;
class CharacterMelee;
class CharacterMovement;
class CharacterRotation;
class CharacterWeapons;
class WeaponBot;

class CharacterControlBase : public Component {
public:
    void Move(Vec2 stick);
    void Rotate(Vec2 delta);
    void ToggleCrouch();
    void Jump();

protected:
    CharacterControlBase();

private:
    CharacterMovement& movementComponent;
    CharacterRotation& rotationComponent;
};

// Firing, reloading and the scope are driven on the weapon in hand.
class CharacterControl final : public CharacterControlBase {
public:
    CharacterControl();

    void SwapWeapon(WeaponSlotType weaponSlotType);
    void UseMedKit();
    void UseGranade();
    void MeleeAttack();

private:
    CharacterWeapons& weaponsComponent;
    CharacterConsumables& characterConsumables;
    CharacterMelee& characterMelee;
};

class CharacterControlBot final : public CharacterControlBase {
public:
    explicit CharacterControlBot(WeaponBot& weapon);

    void Reload();
    void StartShooting();
    void StopShooting();

private:
    Handle<WeaponBot> weaponBot;
};

}  // namespace Tavrin::Ostra::Client
