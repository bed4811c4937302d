/*
 * Fills a player's model from its spawn record and takes it down again. Describe ends by handing
 * the weapons to ReplaceWeapons, which a respawn also calls by itself.
 */
#include "client/battle_model/model/player_model_base.h"

#include <fmt/format.h>

#include "client/core/logging/log_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {

namespace {

bool IsMainWeapon(const PlayerWeaponModel& weapon) {
    const WeaponType type = weapon.Content().weaponType;
    return type != WeaponType::LightMelee && type != WeaponType::Pistol && type != WeaponType::HardMelee;
}

}  // namespace

void PlayerModelBase::Describe(const SpawnData& data) {
    Active.Set(true);
    UserId = data.UserId;
    UserNickname = data.UserNick;
    PlayerId = data.PlayerId;
    Index = data.Index;
    Level = data.Level;
    Friends = data.IndexFriends;

    HealthModel.MaxHealth.Set(data.MaxHealth);
    HealthModel.HaveArmor.Set(data.HaveArmor);
    HealthModel.Armor.Set(data.HaveArmor ? data.MaxArmor : 0);
    // Without armour the maximum is 1, so a share worked out as Armor / MaxArmor is 0 / 1 and not
    // a division by zero.
    HealthModel.MaxArmor.Set(data.HaveArmor ? data.MaxArmor : 1);

    CustomizationItems = data.CustomizationItems;
    ColorIndices = data.ColorIndices;
    Team = data.Team;
    LogSystem::Instance().Log(fmt::format("{} {}", UserNickname, Team));
    ReplaceWeapons(data.Weapons);
}

void PlayerModelBase::ReplaceWeapons(const std::vector<PlayerWeapon>& weapons) {
    std::vector<std::shared_ptr<PlayerWeaponModel>> models;
    for (const PlayerWeapon& weapon : weapons) models.push_back(PlayerWeaponModel::From(weapon));

    WeaponsModel.Slots.Clear();
    WeaponsModel.Weapons.Clear();
    // Two passes keep the given order within each group: pistol, main A, blade, main B becomes
    // main A, main B, pistol, blade.
    for (const bool isMain : {true, false}) {
        for (const auto& model : models) {
            if (IsMainWeapon(*model) == isMain) WeaponsModel.Weapons.Add(model);
        }
    }
}

void PlayerModelBase::Deinit() {
    WeaponsModel.Deinit();
    DamageFlagedModel.Clear();
}

// Does nothing while there is no character, so it may be called at any stage.
void PlayerModelBase::ForceDeinit() {
    if (visualController) visualController->ForceDeinit();
}

}  // namespace Tavrin::Ostra::Client
