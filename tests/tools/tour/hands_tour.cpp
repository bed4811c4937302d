// What the local player does with its hands besides firing, staged against one enemy who is held in place.
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/presentation/weapon_drop_item_view.h"
#include "client/battle_actors/roots/bot_player_visual_controller.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_actors/weapons/character_weapons.h"
#include "client/battle_actors/weapons/weapon_range.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/core/persistence/user_local_settings_system.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "tests/support/offline_battle.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {
namespace {

// Sets the stage for the scenes: the player stands on open ground facing `ahead`, and one enemy at
// a time is pinned at a chosen distance in front. The scenes lean on the order in which the test
// calls them, since each begins with the weapon and the position that the last one left. Each
// scene that needs an enemy summons a different index, because a dead one is no longer put in
// place.
class Rehearsal {
public:
    Rehearsal(Tour& tour, RoomBattle& battle) : tour(tour), battle(battle) {
        // With automatic fire off and the other players' weapons taken down, shots come only when
        // a scene asks for them.
        tour.System<UserLocalSettingsSystem>().AutoShooting.Set(false);
        for (const auto& bot : battle.Model->OtherPlayers) {
            bot->VisualControllerAs<BotPlayerVisualController>()->DeinitWeapon();
        }
        // Must run before the first Summon: until then `ahead` is the zero vector, and an enemy
        // would land on the player's own position.
        StandBeforeOpenGround();
    }

    void Aim() {
        Summon(0, 13);
        for (const std::string weapon : {"viper", "heron"}) {
            PickUpWeapon(self, StockWeapon("weapon_" + weapon, 0));
            tour.StepFor(1s);
            // Gun() looks up the current weapon anew; a reference kept from the last pass would
            // still mean the weapon that was replaced.
            Gun().ToggleScope();
            tour.StepFor(1s);
            tour.Photograph("hands_scope_" + weapon);
        }
    }

    void Reload() {
        Control().SwapWeapon(WeaponSlotType::First);
        tour.StepFor(1s);
        Gun().SetHandleShoot(true);
        tour.Step(2);
        tour.Photograph("hands_fire");
        // The trigger was held for two steps and the picture; it is let go before the reload is
        // asked for.
        Gun().SetHandleShoot(false);
        Gun().TryReload();
        tour.StepFor(700ms);
        tour.Photograph("hands_reload");
        tour.StepFor(2s);
    }

    void ThrowGrenade() {
        const auto& health = Summon(1, 7).HealthModel;
        Control().UseGranade();
        tour.StepFor(300ms);
        tour.Photograph("hands_grenade_wind_up");
        tour.StepFor(280ms);
        tour.Photograph("hands_grenade_flight");
        // The burst is timed from the death and not from the throw, so its picture fits however
        // long the flight takes within the three seconds.
        tour.WaitFor("the grenade to kill", [&] { return health.IsDead.Get(); }, 3s);
        tour.StepFor(150ms);
        tour.Photograph("hands_grenade_burst");
        tour.StepFor(1s);
    }

    void StabAndLoot() {
        const auto& health = Summon(2, 1.6F).HealthModel;
        tour.WaitFor("the enemy to be in reach", [&] { return self.MeleeModel.CanHit.Get(); }, 2s);
        tour.Photograph("hands_melee_ready");
        Control().MeleeAttack();
        // Checked without a step in between: the stab has to kill within the call itself.
        EXPECT_TRUE(health.IsDead.Get());
        tour.StepFor(170ms);
        tour.Photograph("hands_melee");

        const auto& offer = self.EquipementCollectorModel.NearWeaponDropsInTrigger;
        Control().Rotate({0, 7});
        // Walks slowly towards the place of the fallen enemy until its weapon is on offer;
        // StandStill then ends the walk, so the offer stays for the picture.
        Control().Move({0, 0.3F});
        tour.WaitFor("the drop to be on offer", [&] { return static_cast<bool>(offer.Get()); }, 3s);
        StandStill(self);
        tour.StepFor(1s);
        tour.Photograph("hands_drop");
        // Copied before the drop is collected, since the offer may be gone afterwards and the name
        // is still needed for the check below.
        const std::string dropped = offer.Get()->WeaponDropItemModel.WeaponContentId;
        battle.Gateway->CollectWeaponDrop(offer.Get()->WeaponDropItemModel.DropGuid);
        Control().Rotate({0, -7});
        tour.StepFor(250ms);
        EXPECT_EQ(Gun().PlayerWeaponModel().WeaponContentId, dropped);
        tour.Photograph("hands_picked_up");
    }

    void Heal() {
        self.HealthModel.Health.Set(30);
        Control().UseMedKit();
        tour.StepFor(900ms);
        tour.Photograph("hands_medkit");
        tour.StepFor(2s);
        // Asks only that health rose above the 30 set at the start, not by how much.
        EXPECT_GT(self.HealthModel.Health.Get(), 30);
    }

    void DieAndReturn() {
        const int killer = Summon(3, 6).PlayerId;
        // Without armour and with one point of health, a single hit is enough, and the check below
        // expects death before another frame runs. The hit's direction is -ahead, from the killer
        // towards the player.
        self.HealthModel.Armor.Set(0);
        self.HealthModel.Health.Set(1);
        battle.Gateway->GrenadeHit(killer, self.PlayerId, 0, Body().Position(), -ahead);
        EXPECT_TRUE(self.HealthModel.IsDead.Get());
        tour.StepFor(1200ms);
        tour.Photograph("hands_death");
        tour.StepFor(1500ms);
        tour.Photograph("hands_killer");
        battle.Gateway->Respawn(self);
        tour.StepFor(1s);
        tour.Photograph("hands_respawn");
    }

private:
    Node& Body() const { return *self.RootObject(); }
    CharacterControl& Control() const { return self.SelfVisualController()->CharacterControl(); }
    // The cast is to a reference, so it throws if the weapon in hand is not a ranged one. Call it
    // only while a gun is held.
    WeaponRange& Gun() const {
        return dynamic_cast<WeaponRange&>(*self.SelfVisualController()->CharacterWeapons().CurrentWeapon.Get());
    }

    // Tries eight directions, 45 degrees apart, at each path point of the bots and takes the first
    // with 25 units free of solid world. The ray starts 0.7 below the anchor and the body is put 1
    // below it, so the ray runs 0.3 above the body's position. `ahead` and the player's rotation
    // come from the same yaw, which the placing of enemies relies on.
    void StandBeforeOpenGround() {
        for (const CoreBotPathPoint& point : battle.Location->CoreBotPathPointContainer.PathPoints) {
            for (float yaw = 0; yaw < 360; yaw += 45) {
                ahead = Euler(0, yaw, 0) * Axis::Forward;
                if (Physics::Raycast(point.Anchor - Axis::Up * 0.7F, ahead, 25, Layers::SolidWorld)) continue;
                Body().SetPosition(point.Anchor - Axis::Up);
                return self.SelfVisualController()->CharacterRotation().SetRotation(Euler(0, yaw, 0));
            }
        }
        Fail("The level has no open ground.");
    }

    // Takes the place of the enemy who was held before.
    const PlayerOtherModel& Summon(int index, float distance) {
        const auto enemy = battle.Model->EnemyPlayers[index];
        // The place is worked out once, from where the player stands now, so the enemy does not
        // follow when the player moves later. With the player at (0, 0, 0) and `ahead` (0, 0, 1),
        // a distance of 7 gives (0, 0, 7), facing back. A dead enemy is left alone, so its body is
        // no longer forced upright.
        holding = EveryFrame(Phase::Physics).Subscribe([this, enemy, place = Body().Position() + ahead * distance] {
            if (!enemy->HealthModel.IsDead.Get()) enemy->RootObject()->SetPose(place, LookRotation(-ahead));
        });
        tour.StepFor(500ms);
        return *enemy;
    }

    Tour& tour;
    RoomBattle& battle;
    // Read from `battle`, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    PlayerSelfModel& self = *battle.Model->PlayerSelf;
    Vec3 ahead{0};
    Subscription holding;
};

TEST_P(Tour, HandsAtWork) {
    // On the other screens the test passes at once and leaves no pictures.
    if (!IsMainScreen()) return;
    StartAsNewPlayer();
    Step(5);
    Rehearsal rehearsal(*this, StartOfflineBattle(*this));
    rehearsal.Aim();
    rehearsal.Reload();
    rehearsal.ThrowGrenade();
    rehearsal.StabAndLoot();
    rehearsal.Heal();
    rehearsal.DieAndReturn();
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
