// The battle model as a room's events shape it, and the capture point's reports to the room.
#include <gmock/gmock.h>

#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/match/ctp_point_controller.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/scene/battle_scene_holder.h"
#include "client/battle_flow/tutorial/battle_proxy_system_tutorial.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/battle_model/model/battle_model_updater.h"
#include "client/core/events/events_system.h"
#include "client/core/logging/buffer_logger.h"
#include "client/core/logging/log_system.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The user id is the player id as text, so a leave event for "1" concerns player 1.
SpawnData Recruit(int playerId, int team) {
    return {.MaxArmor = 50, .MaxHealth = 100, .PlayerId = playerId, .Team = team, .UserId = std::to_string(playerId)};
}

// Feeds room events to the gateway and reads the resulting battle model. The gateway and the
// updater share one set of streams and one model, so each test starts with the same three players:
// the local player 7 with its ally 2 on team 1, and the enemy 1 on team 0.
class BattleModelTest : public LoopTest {
protected:
    BattleModelTest() {
        log.Init(locator);
        events.Init(locator);
        updater.Init();

        SpawnData self = Recruit(7, 1);
        // The order is mixed on purpose for the sorting test: a sidearm or blade stands before
        // each main weapon.
        for (const char* weapon : {"weapon_wren", "weapon_ranger", "weapon_mastiff", "weapon_breaker"}) {
            self.Weapons.push_back(StockWeapon(weapon, 0));
        }
        gateway.OnSpawnCharacters({{.PlayerId = 7}, {Recruit(1, 0), self, Recruit(2, 1)}});
    }

    // Members are built in this order and destroyed in reverse: the streams and the model must
    // precede the gateway and the updater, which take references to them.
    ScopedContent content;
    NoSystems locator;
    BufferLogger lines{false};
    LogSystem log{lines};
    EventsSystem events;
    BattleModelCTP model;
    BattleProxySystemModel streams;
    BattleProxySystemTutorial gateway{streams, model};
    BattleModelUpdater updater{streams, model, nullptr};
};

TEST_F(BattleModelTest, SpawnedPlayersTakeSidesAndCarryTheirMainWeaponsFirst) {
    EXPECT_THAT(model.EnemyPlayers.Items(), ElementsAre(model.FindPlayer(1)));
    EXPECT_THAT(model.FriendlyPlayers.Items(), ElementsAre(model.FindPlayer(2)));
    EXPECT_EQ(model.PlayerSelf->HealthModel.MaxArmor.Get(), 1) << "without armour";

    std::vector<std::string> weapons;
    for (const auto& weapon : model.PlayerSelf->WeaponsModel.Weapons) weapons.push_back(weapon->WeaponContentId);
    // The main weapons move to the front, and each group keeps its given order: ranger before
    // breaker, then wren before mastiff.
    EXPECT_THAT(weapons, ElementsAre("weapon_ranger", "weapon_breaker", "weapon_wren", "weapon_mastiff"));
}

TEST_F(BattleModelTest, ALateJoinerWaitsForItsRespawnAndALeaverIsForgotten) {
    gateway.OnSpawnCharacter(Recruit(3, 0));
    const auto joiner = model.FindPlayer(3);
    EXPECT_TRUE(joiner->HealthModel.IsDead.Get() && !joiner->Spawned.Get());
    gateway.OnRespawn({.EntityId = 3});
    EXPECT_TRUE(joiner->HealthModel.IsMaxHealth() && joiner->Spawned.Get());

    // Only the first of these removes anybody. The local player and an unknown user leave the
    // count alone, so of the four players 7, 2 and 3 remain.
    for (const char* userId : {"1", "7", "nobody"}) gateway.OnLeave(userId);
    EXPECT_EQ(model.Players.Count(), 3);
    EXPECT_THAT(model.EnemyPlayers.Items(), ElementsAre(joiner));
    EXPECT_THAT(model.TeamA.Items(), ElementsAre(joiner));
}

TEST_F(BattleModelTest, ABadEventChangesNothingAndTheNextIsServed) {
    gateway.OnSpawnCharacter(Recruit(1, 0));
    gateway.OnDead({.EntityId = 9});
    gateway.OnHit({.TargetId = 9});
    gateway.OnUpdateStatsKills({9, 1});
    gateway.OnUpdateStatsKills({1, 3});

    // Three events name the missing player 9, yet a single error about it is expected beside the
    // one for the repeated spawn.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("already"), HasSubstr("Unable to get player model with id 9.")));
    EXPECT_EQ(model.EnemyPlayers.Count(), 1);
    EXPECT_EQ(model.FindPlayer(1)->StatisticsModel.Kills.Get(), 3);
}

TEST_F(BattleModelTest, StreaksAndSharesInADeathLastFiveSecondsFromTheirLastRise) {
    ObservableValue<int>& streak = model.PlayerSelf->StatisticsModel.KillStreakPerTime;
    PlayerDamageFlagedModel& flags = model.PlayerSelf->DamageFlagedModel;
    streak.Set(1);
    flags.AddDamage(1, 10);
    flags.AddDamage(2, 10);
    StepFor(4s);
    streak.Set(2);
    flags.AddDamage(1, 5);
    StepFor(4s);
    EXPECT_EQ(streak.Get(), 2);
    // Eight seconds in, the share of player 2 has run out. Player 1 struck again at four seconds,
    // which renewed the whole sum of 10 + 5 and not just the new part.
    EXPECT_THAT(flags.FlagedPlayers(), ElementsAre(testing::Field(&FlagedPlayer::Damage, 15)));

    // Now 9.1 s have passed, 5.1 s since the last rise of both the streak and the share.
    StepFor(1100ms);
    EXPECT_EQ(streak.Get(), 0);
    EXPECT_FALSE(flags.Contains(1));
    streak.Set(5);
    // No step lies between the two lines, so a leap from 0 to 5 is undone within Set itself.
    EXPECT_EQ(streak.Get(), 0);
}

TEST_F(BattleModelTest, TheCapturePointNoticesOnlyTheLivingLocalPlayer) {
    Stage::DefineOthers(BuildSceneFromModel);
    BattleMatchCTPController match;
    BattleGeometryContainer& geometry = LoadLocation("MP_DM_Harbor_F").GetGeometryContainer(BattleModeType::CTP);
    geometry.Init();
    match.Init(model, geometry, gateway);
    const CTPPointController& point = match.BattleGeometryContainerCTP->CtpPointController;
    // Gives a body the character layer and a collider, sets it one metre above the point, and
    // steps once so that physics can report the contact.
    const auto enter = [&](Node& body) {
        body.SetLayer(Layers::Character);
        body.Add<Collider>(Shape::Sphere(0.5F));
        body.SetPosition(point.GetNode().Position() + Axis::Up);
        Step();
    };

    enter(Stage::Persistent().AddChild("Stranger"));
    EXPECT_FALSE(point.SelfInPoint.Get());
    // This body has the same layer and shape as the stranger's. What sets it apart is the
    // controller on its node.
    enter(Stage::Persistent().AddChild("Self").Add<PlayerSelfVisualController>().Body());
    EXPECT_TRUE(point.SelfInPoint.Get());
    // The body has not moved and no step follows, so death alone must clear the flag.
    gateway.OnDead({.EntityId = 7});
    EXPECT_FALSE(point.SelfInPoint.Get());

    gateway.OnPointStatus({.Point = 40, .TeamType = TeamType::TeamB, .Challange = true});
    gateway.OnTeamPointsChanged({1, 12});
    EXPECT_EQ(model.Point.Team.Get(), TeamType::TeamB);
    EXPECT_EQ(model.Tasks[1].Count.Get(), 12);
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
