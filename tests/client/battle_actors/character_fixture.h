// The local player on a flat floor with real models, content and physics, and a referee that only takes notes.
#pragma once

#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/pool_system.h"
#include "client/battle_actors/weapons/weapon_range.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/battle_model/system_battle_config.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_features/arsenal/weapon_skin_bake_system.h"
#include "engine/scene/stage.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

// Stands between the characters and the battle server: each call that a test cares about is
// written to a list or a counter and goes no further. None of these methods changes a player's
// health or brings anyone back, so a test has to do that itself.
class NotingReferee final : public BattleProxySystem {
public:
    struct NotedHit {
        int Target;
        float Distance;
        HitZoneType Zone;
    };

    using BattleProxySystem::BattleProxySystem;

    std::vector<double> ShotTimes;
    // One entry for each call of ShootImpact, holding all the impacts that the call reported.
    std::vector<std::vector<ShootSync>> Impacts;
    std::vector<NotedHit> Hits;
    std::vector<int> GrenadeVictims;
    int Thrown = 0;
    int Detonated = 0;
    int Medkits = 0;
    int Respawns = 0;
    // Does nothing by default instead of being empty, because Hit calls it unasked and an empty
    // std::function would throw.
    std::function<void()> OnEachHit = [] {};

    void Hit(int attakerId, int targetId, float distance, const std::string&, HitZoneType zone, Vec3, Vec3) override {
        // Hits by other attackers are dropped. The hit is stored before OnEachHit runs, so the
        // callback can already read it from Hits.
        if (attakerId != 0) return;
        Hits.push_back({targetId, distance, zone});
        OnEachHit();
    }
    void Shoot() override { ShotTimes.push_back(Time::Now()); }
    void ShootImpact(const std::vector<ShootSync>& sync) override { Impacts.push_back(sync); }
    // Takes every thrower's hits, unlike Hit, and lists a victim again for each further hit.
    void GrenadeHit(int, int targetId, float, Vec3, Vec3) override { GrenadeVictims.push_back(targetId); }
    void ThrowGrenade(Vec3, Vec3, Quat, const std::string&) override { ++Thrown; }
    void DetonateGrenade(const std::string&) override { ++Detonated; }
    void UseMedKit(PlayerModelBase&) override { ++Medkits; }
    void Respawn(PlayerModelBase&) override { ++Respawns; }

    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string) override { co_return {}; }
    // These calls leave no trace, so a test cannot tell from the referee whether they were made.
    void StartThrowGrenade() override {}
    void InPointStay(bool) override {}
    void CollectWeaponDrop(const std::string&) override {}
    void Leave() override {}
    void Quit(bool) override {}
};

// Owns the systems, the settings and the battle around one local player. Members are built in the
// order of their declaration, which matters here: the referee takes streams, and the camera is put
// under scene.
class CharacterTest : public LoopTest {
public:
    static constexpr const char* Smg = "5c7fb666554e4807047b7af7";
    static constexpr const char* Knife = "5d5ec1d50d00ac3a9085582a";
    static constexpr const char* Pistol = "weapon_wren";
    static constexpr const char* Shotgun = "weapon_breaker";
    static constexpr const char* Rifle = "weapon_ranger";

    CharacterTest();

    // At the origin, facing +z, with the first weapon drawn.
    void Spawn(std::vector<std::string> weapons = {Smg, Pistol, Knife});
    void Die();
    void Respawn();
    // It stands still and holds its fire. Team 0 is the player's.
    std::shared_ptr<PlayerOtherModel> AddBot(Vec3 position, int team = 1);
    void AddWall(Vec3 min, Vec3 max);
    void LookAt(Vec3 point);
    void AwaitDraw();

    // This and the accessors below go through self or player, which are null until Spawn has run.
    CharacterControl& Control() const { return self->CharacterControl(); }
    PlayerWeaponsModel& Arsenal() const { return player->WeaponsModel; }
    WeaponSlotType Slot() const { return Arsenal().CurrentSlot.Get(); }
    // Throws std::bad_cast if the weapon in hand is not a WeaponRange, so a gun must be the
    // current weapon.
    WeaponRange& Gun() const { return dynamic_cast<WeaponRange&>(*self->CharacterWeapons().CurrentWeapon.Get()); }
    PlayerDynamicWeaponModel& GunState() const { return Gun().PlayerDynamicWeaponModel(); }
    Vec3 Position() const { return self->Body().Position(); }

    ScopedContent content;
    ResourceSystem resources;
    PoolSystem pools{Stage::Persistent()};
    WeaponSkinBakeSystem skins;
    UserLocalSettingsSystem settings;
    SystemBattleConfig config;
    BattleProxySystemModel streams;
    NotingReferee referee{streams};
    // Held by pointer so that a test can put another kind of battle here. That has to happen
    // before Spawn, which adds the player to it and passes it on to the controller.
    std::unique_ptr<BattleModel> battle = std::make_unique<BattleModelTDM>(40, "");
    Node& scene = Stage::Persistent().AddChild("Scene");
    BattleCamera& camera = scene.AddChild("Camera").Add<BattleCamera>();
    std::shared_ptr<PlayerSelfModel> player;
    // Points at a component of the "Player" node and does not own it.
    PlayerSelfSingleVisualController* self = nullptr;

private:
    // Put together anew at each call, so it names the battle that is in place at that moment.
    CharacterContext Context() { return {&settings, referee, camera, *battle, &config}; }

    // Filled by Spawn and handed out again by each Respawn, so a new life starts with the same
    // stock weapons.
    std::vector<PlayerWeapon> loadout;
};

}  // namespace Tavrin::Ostra::Client
