// A player's arsenal in a battle: the weapons, their slots, and what the weapons, the character and the HUD share.
#pragma once

#include <memory>
#include <string>

#include "client/battle_model/model/player_dynamic_weapon_model.h"
#include "common/battle_wire/battle_records.h"
#include "engine/reactive/observable_list.h"

namespace Tavrin::Ostra::Client {

struct WeaponContentDataDocument;

struct PlayerWeaponModel {
    std::string WeaponContentId;
    int CurrentGrade = 0;
    WeaponParameters ParametersMap;
    std::string CurrentSkinId;  // Empty for none.

    static std::shared_ptr<PlayerWeaponModel> From(const PlayerWeapon& weapon);

    const WeaponContentDataDocument& Content() const;
    // Throws when the weapon has no such parameter.
    float GetParameterValue(ParameterType parameterType) const {
        return RequireParameter(ParametersMap, parameterType);
    }
};

// The weapon with the parameters that the content gives that grade. Throws for an unknown weapon or grade.
PlayerWeapon StockWeapon(const std::string& weaponContentId, int grade, std::string skinId = {});

struct PlayerWeaponSlotModel {
    PlayerWeaponSlotModel(WeaponSlotType slotType, std::shared_ptr<Client::PlayerDynamicWeaponModel> state,
                          std::shared_ptr<Client::PlayerWeaponModel> weapon)
        : SlotType(slotType), PlayerDynamicWeaponModel(std::move(state)), PlayerWeaponModel(std::move(weapon)) {}

    const WeaponSlotType SlotType;  // Slots count from 1; a fourth has no name.
    std::shared_ptr<Client::PlayerDynamicWeaponModel> PlayerDynamicWeaponModel;
    std::shared_ptr<Client::PlayerWeaponModel> PlayerWeaponModel;
};

struct PlayerWeaponsModel {
    ObservableList<std::shared_ptr<PlayerWeaponModel>> Weapons;
    ObservableList<std::shared_ptr<PlayerWeaponSlotModel>> Slots;
    ObservableValue<WeaponSlotType> CurrentSlot;
    // The main weapon that was last put away.
    ObservableValue<WeaponSlotType> BeforeSlot;
    // Where to return after a pistol interlude, a blow, a throw or a medkit.
    ObservableValue<WeaponSlotType> HiddenSlot = WeaponSlotType::First;
    ObservableValue<bool> IsShooting;
    ObservableValue<bool> IsReloading;
    ObservableValue<bool> AutoShooting;
    // A window covers the controls: nothing fires, not even by itself.
    ObservableValue<bool> HoldFire;
    ObservableValue<bool> Scope;
    ObservableValue<float> AccuracyMod = 1.0F;  // The chance that a shot flies true; not clamped.
    ObservableValue<bool> IsTarget;
    ObservableValue<bool> IsSwapping;
    Subject<HitZoneType> OnHit;  // The local player has hit an enemy.

    // The first slot of that type. GetSlotModel throws where FindSlotModel gives null.
    std::shared_ptr<PlayerWeaponSlotModel> FindSlotModel(WeaponSlotType slotType) const;
    std::shared_ptr<PlayerWeaponSlotModel> GetSlotModel(WeaponSlotType slotType) const;

    void Deinit() { HiddenSlot.Set(WeaponSlotType::First); }
};

}  // namespace Tavrin::Ostra::Client
