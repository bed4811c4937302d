// The local player's weapons: one live weapon for each slot, the one in hand, and their line to the battle's referee.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle_actors/roots/character_visual_controller.h"
#include "client/battle_model/model/player_weapons_model.h"

namespace Tavrin::Ostra::Client {

class PlayerSelfModel;
class Weapon;
class WeaponComposite;

// Outside Init and Deinit, that is while the player is dead, every request is ignored.
class CharacterWeapons final : public Component {
public:
    // Empty while the hands are. It changes before the model's CurrentSlot does.
    ObservableValue<Handle<Weapon>> CurrentWeapon;
    // The slots, or the one in hand, have changed.
    Subject<> ReinitUIView;

    // Leaves the hands empty.
    void Init(PlayerModelBase& playerModel, const CharacterContext& battle);
    void Deinit();
    bool IsInited() const { return weaponsProxy != nullptr; }

    void ChangeCurrentSlot(WeaponSlotType weaponSlotType);
    void HideWeapon();
    // For the rest of this life. It also stops the weapon that comes back after a blow, a throw or a medkit.
    void HoldFire();
    // Takes the pistol, freshly loaded, until it asks for RepairHiddenSlot.
    void PistolSwitch();
    void RepairHiddenSlot();
    // Does nothing without a target that is still in the battle.
    void MeleeAttack(const PlayerModelBase* target);
    // A picked-up weapon takes the slot of one of its type, or a new slot.
    void AddNewWeapon(std::shared_ptr<PlayerWeaponModel> playerWeaponModel);

    // Offline a hit may end the battle, and with it this component's work, before it returns.
    void Hit(int targetId, float distance, const std::string& weaponContentId, HitZoneType zoneType, Vec3 hitPosition,
             Vec3 hitDirection);
    void Shoot();
    void ShootImpact(const std::vector<ShootSync>& sync);

private:
    using Slot = std::shared_ptr<PlayerWeaponSlotModel>;

    PlayerWeaponsModel& Model() const;
    Slot FindSlot(WeaponType weaponType) const;
    bool HoldsMainWeapon() const;
    bool CanReport() const { return IsInited() && context.BattleProxySystem; }
    Slot AddSlot(std::shared_ptr<PlayerWeaponModel> weapon, std::shared_ptr<PlayerDynamicWeaponModel> state);
    void AssignToSlot(const PlayerWeaponSlotModel& slot);
    void ReleaseSlot(WeaponSlotType slotType);

    CharacterContext context;
    std::shared_ptr<PlayerModelBase> player;
    Node* weaponsProxy = nullptr;
    std::map<WeaponSlotType, WeaponComposite*> weapons;  // On nodes under weaponsProxy.
    bool isMeleeAttack = false;
    bool holdsFire = false;
    DisposableGroup disposable;
};

// Puts a picked-up weapon into the local character's hands; nothing while there is no character.
void PickUpWeapon(const PlayerSelfModel& self, const PlayerWeapon& weapon);

}  // namespace Tavrin::Ostra::Client
