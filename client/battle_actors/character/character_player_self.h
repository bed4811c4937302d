// The glue of the local player's character: accuracy, walking pace, field of view, and what the hands are busy with.
#pragma once

#include "client/battle_actors/character/character_player.h"
#include "engine/reactive/observable.h"

namespace Tavrin::Ostra::Client {

class BattleCamera;
class CharacterAutoAim;
class CharacterWeapons;
class ConsumablesController;
class PlayerSelfModel;

class CharacterPlayerSelf final : public CharacterPlayer {
public:
    CharacterPlayerSelf();

    void Init(PlayerSelfModel& playerSelfModel, BattleCamera& camera);
    // Once every other component is ready.
    void PostInit();
    void Deinit();
    void ForceDeinit();

    // The chance that a shot flies true; not clamped.
    float CalculateAccuracy(bool crouch, bool scope, bool ismoving) const;

    // Both put the weapon away for as long as the hands need.
    void UseMedkit(ConsumablesController& medkits, Duration duration);
    void ThrowGrenade(ConsumablesController& grenades, Duration duration);

private:
    void FollowWeapons(PlayerSelfModel& playerSelfModel);
    void FollowScope();
    void LimitWalking(PlayerSelfModel& playerSelfModel);
    void OccupyHands(ConsumablesController& consumable, Duration duration);
    WeaponSlotType SlotForNewLife() const;

    CharacterWeapons& weapons;
    CharacterMovement& movement;
    CharacterRotation& rotation;
    CharacterAutoAim& autoAim;
    Handle<BattleCamera> battleCamera;
    WeaponSlotType savedSlot = WeaponSlotType::First;  // Outlives a death, to arm the next life.
};

}  // namespace Tavrin::Ostra::Client
