/*
 * Forwards commands to the character's own components and keeps no state of its own beyond
 * references to them. Moving, turning, crouching and jumping are common to both kinds of control;
 * the player's adds weapons, consumables and melee, the bot's adds its weapon.
 */
#include "client/battle_actors/character/character_control.h"

#include "client/battle_actors/bots/weapon_bot.h"
#include "client/battle_actors/character/character_melee.h"
#include "client/battle_actors/character/character_movement.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/consumables/character_consumables.h"
#include "client/battle_actors/weapons/character_weapons.h"

namespace Tavrin::Ostra::Client {

CharacterControlBase::CharacterControlBase()
    : movementComponent(GetNode().Require<CharacterMovement>()),
      rotationComponent(GetNode().Require<CharacterRotation>()) {}

void CharacterControlBase::Move(Vec2 stick) {
    movementComponent.Move(stick);
}

void CharacterControlBase::Rotate(Vec2 delta) {
    rotationComponent.Rotate(delta);
}

// Flips the present value; the capsule's height and the slower pace follow from
// CharacterMovement's subscriptions to it.
void CharacterControlBase::ToggleCrouch() {
    movementComponent.Crouch.Set(!movementComponent.Crouch.Get());
}

// Just a request: CharacterMovement drops it in the air or while crouching.
void CharacterControlBase::Jump() {
    movementComponent.Jump.Emit();
}

CharacterControl::CharacterControl()
    : weaponsComponent(GetNode().Require<CharacterWeapons>()),
      characterConsumables(GetNode().Require<CharacterConsumables>()),
      characterMelee(GetNode().Require<CharacterMelee>()) {}

void CharacterControl::SwapWeapon(WeaponSlotType weaponSlotType) {
    weaponsComponent.ChangeCurrentSlot(weaponSlotType);
}

void CharacterControl::UseMedKit() {
    // Without a medkit controller the call does nothing; grenades are handled the same way.
    if (auto* medkits = characterConsumables.ConsumablesMedkitsController()) medkits->Use();
}

void CharacterControl::UseGranade() {
    if (auto* grenades = characterConsumables.ConsumablesGrenadeController()) grenades->Use();
}

void CharacterControl::MeleeAttack() {
    characterMelee.MeleeAttack();
}

// The weapon is held by a handle and used unchecked, so it has to exist whenever a command
// arrives.
CharacterControlBot::CharacterControlBot(WeaponBot& weapon) : weaponBot(weapon) {}

void CharacterControlBot::Reload() {
    weaponBot->Reload();
}

void CharacterControlBot::StartShooting() {
    weaponBot->SetShooting(true);
}

void CharacterControlBot::StopShooting() {
    weaponBot->SetShooting(false);
}

}  // namespace Tavrin::Ostra::Client
