// The offline room and its referee, driven through the gateway of a running game.
#include "tests/support/offline_battle.h"

#include <gmock/gmock.h>

#include "client/battle_actors/bots/bot_quality.h"
#include "client/battle_actors/character/battle_camera.h"
#include "client/battle_actors/character/character_control.h"
#include "client/battle_actors/character/character_rotation.h"
#include "client/battle_actors/character/spawn_point.h"
#include "client/battle_actors/roots/player_self_visual_controller.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/scene/battle_scene_holder.h"
#include "client/battle_hud/battle_scenes.h"
#include "client/battle_hud/windows/match_statistics.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "engine/ui/draw/pictures.h"

namespace Tavrin::Ostra::Client {

namespace {

using enum BattleEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char ResultPath[] = "/api/set_single_battle_result";
// A player's team is its id modulo two: even ids fight beside the local player 0, odd ids against
// it.
constexpr int SelfId = 0;
constexpr int EnemyId = 1;
constexpr int AllyId = 2;

// The bots need some seconds to reach each other, so until then only the test deals damage.
class OfflineBattle : public GameTest {
protected:
    OfflineBattle() { StartInLobby(); }

    void Start() {
        // The supplies are put into the account before the battle starts, because the battle takes
        // its bag from there. Later tests count down from these seven medkits.
        server.Edit([](LocalServer::Account& account) {
            account.model.arsenal.consumables = {{"consumable_medkit", 7}, {"consumable_grenade", 2}};
        });
        StartOfflineBattle(*this);
    }

    // Valid only once the battle's objects exist. A test that enters without Start has to wait
    // until CurrentBattle is no longer null.
    RoomBattle& Battle() const { return *CurrentBattle(*this); }
    BattleProxySystem& Gateway() const { return *Battle().Gateway; }
    PlayerModelBase& Player(int id) const { return *Battle().Model->Players.At(id); }
    PlayerSelfModel& Self() const { return *Battle().Model->PlayerSelf; }

    void Hit(int attackerId, int targetId) const {
        Gateway().Hit(attackerId, targetId, 1, CommonWeaponId, HitZoneType::Body, Vec3(0), Axis::Forward);
    }
    // Strikes until the model reports the death, and does nothing to a player already dead. It
    // would never return where hits have no effect, such as after the end of the battle.
    void Kill(int attackerId, int targetId) const {
        while (!Player(targetId).HealthModel.IsDead.Get()) Hit(attackerId, targetId);
    }
    std::vector<BattleEvent> EventsOf(int id) const {
        std::vector<BattleEvent> events;
        for (const auto& tally : Player(id).StatisticsModel.Events) events.push_back(tally.Event);
        return events;
    }
};

TEST_F(OfflineBattle, TheRoomCountsDownAndGivesEachPlayerAPointOfItsOwn) {
    EnterOfflineBattle(*this);
    WaitFor("the battle's objects", [&] { return CurrentBattle(*this) != nullptr; });
    std::vector<int> countdown;
    // The first value delivered is skipped, so the list begins with 4. The subscription must stay
    // in scope for as long as ticks are to be collected.
    const Subscription ticks = Battle().Streams->OnStartTimer.Skip(1).Subscribe([&](int n) { countdown.push_back(n); });
    const double opened = Time::Now();

    WaitFor("the players", [&] { return Battle().Model->Players.Count() == 10; });
    StepFor(5s);
    for (const auto& [id, player] : Battle().Model->Players) {
        EXPECT_EQ(player->Team, id % 2);
        const auto isUnderfoot = [&](const Handle<SpawnPoint>& point) {
            return TeamNumber(point->Team) == player->Team && point->Engaged &&
                   glm::distance(point->PointTransform().Position(), player->RootObject()->Position()) < 0.3F;
        };
        EXPECT_TRUE(std::ranges::any_of(Battle().Geometry->BattleSpawnPointView.SpawnPoints, isUnderfoot)) << id;
    }
    const auto isEngaged = [](const Handle<SpawnPoint>& point) { return point->Engaged; };
    // Ten engaged points for ten players: a shared point would leave fewer, and one engaged for
    // nobody would make more.
    EXPECT_EQ(std::ranges::count_if(Battle().Geometry->BattleSpawnPointView.SpawnPoints, isEngaged), 10);

    WaitFor("the start", [&] { return Battle().Model->Room.State.Get() == RoomState::Battle; });
    EXPECT_NEAR(Time::Now() - opened, 7, 0.3);
    EXPECT_THAT(countdown, ElementsAre(4, 3, 2, 1));
}

TEST_F(OfflineBattle, AKillCountsOnceAndIsSharedWithThoseWhoHelped) {
    Start();
    // A share of the bot's health and armour between a third and two thirds.
    for (int shot = 0; shot < 4; ++shot) Hit(AllyId, EnemyId);
    Hit(EnemyId, SelfId);
    EXPECT_EQ(Self().HealthModel.Health.Get(), Self().HealthModel.MaxHealth.Get() - 4) << "bots spare a newcomer";

    Kill(SelfId, EnemyId);
    // The enemy is dead by now, so neither this hit nor the grenade after it may add a second kill
    // or death.
    Hit(SelfId, EnemyId);
    Gateway().GrenadeHit(SelfId, EnemyId, 0, Vec3(0), Vec3(0));
    EXPECT_EQ(Self().StatisticsModel.Kills.Get(), 1);
    EXPECT_EQ(Player(EnemyId).StatisticsModel.Deaths.Get(), 1);
    EXPECT_THAT(EventsOf(SelfId),
                ElementsAre(BattleEvent_Kill, BattleEvent_CrossFireKill, BattleEvent_SMGKill, BattleEvent_FirstBlood));
    // Four hits before the kill are enough of a share for an assist, although the final blow was
    // another player's.
    EXPECT_THAT(EventsOf(AllyId), ElementsAre(BattleEvent_Assist_Normal));

    // A single hit is too small a share: player 4 helps here but gets no assist when the grenade
    // finishes the bot.
    Hit(4, 3);
    Gateway().GrenadeHit(SelfId, 3, 0, Vec3(0), Vec3(0));
    EXPECT_THAT(EventsOf(SelfId), testing::IsSupersetOf({BattleEvent_DoubleKill, BattleEvent_GrenadeKill}));
    EXPECT_THAT(EventsOf(4), IsEmpty());
}

TEST_F(OfflineBattle, TheWinningKillIsPostedAndStopsTheBots) {
    Start();
    // The cast holds because Start opens a team deathmatch, whose model carries the limit.
    const int limit = TruncateToInt(static_cast<BattleModelTDM&>(*Battle().Model).ModeLimit);
    // So many kills take the server some minutes of fighting to believe.
    server.Clock.Advance(std::chrono::minutes(4));
    for (int kill = 0; kill < limit; ++kill) {
        Kill(SelfId, EnemyId);
        // In the last round this call comes after the winning kill and must be refused, which is
        // why the enemy is still dead at the end of the test.
        Gateway().Respawn(Player(EnemyId));
    }
    EXPECT_EQ(Battle().Model->Room.TeamVictory, TeamType::TeamA);

    Gateway().GrenadeHit(SelfId, 3, 0, Vec3(0), Vec3(0));
    EXPECT_FALSE(Player(3).HealthModel.IsDead.Get()) << "nothing counts after the end";

    const Vec3 place = Player(AllyId).RootObject()->Position();
    StepFor(8s);
    // Eight seconds are ample for a bot to walk off, so a shift below 0.2 m shows that it has
    // stopped.
    EXPECT_LT(glm::distance(Player(AllyId).RootObject()->Position(), place), 0.2F);
    EXPECT_TRUE(Player(EnemyId).HealthModel.IsDead.Get());
    EXPECT_EQ(server.Stored().history.at(0).kills, limit);
    EXPECT_TRUE(server.Stored().history.at(0).isVictory);
}

TEST_F(OfflineBattle, ADropIsPickedUpOnceAndOnlyByTheLiving) {
    Start();
    Kill(SelfId, EnemyId);
    Kill(SelfId, 3);
    const std::vector<std::string> drops = Battle().Drops.GetDropsGuids();
    // Each of the two fallen bots left one drop. They are listed in the order of the deaths, so
    // drops[0] lies where EnemyId fell.
    ASSERT_EQ(drops.size(), 2U);

    Self().RootObject()->SetPosition(Player(EnemyId).RootObject()->Position());
    Step(3);
    const auto offered = Self().EquipementCollectorModel.NearWeaponDropsInTrigger.Get();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->WeaponDropItemModel.DropGuid, drops[0]);
    Gateway().CollectWeaponDrop(drops[0]);
    // The second request names a drop that is already gone and must leave the weapon in hand as it
    // is.
    Gateway().CollectWeaponDrop(drops[0]);
    const auto inHand = Self().WeaponsModel.GetSlotModel(Self().WeaponsModel.CurrentSlot.Get());
    EXPECT_EQ(inHand->PlayerWeaponModel->CurrentSkinId, "5d4af322fae9b74ba810dfae");

    Kill(5, SelfId);
    // The local player is dead, so the drop has to stay where it is. It disappears later only
    // because its time runs out.
    Gateway().CollectWeaponDrop(drops[1]);
    EXPECT_THAT(Battle().Drops.GetDropsGuids(), Contains(drops[1]));
    StepFor(7100ms);
    EXPECT_THAT(Battle().Drops.GetDropsGuids(), Not(Contains(drops[1])));
}

TEST_F(OfflineBattle, SuppliesComeFromTheBagAndTheHandIsRefilledAtARespawn) {
    Start();
    const auto medkits = Self().ConsumableItemsModel.Medkits();
    // The first number is what the hand holds, the second what is left in the bag.
    const auto amounts = [&] { return std::pair(medkits->Count.Get(), medkits->AmountInBag.Get()); };
    Gateway().UseMedKit(Self());
    EXPECT_EQ(amounts(), std::pair(5, 7)) << "at full health";

    Self().HealthModel.Health.Set(10);
    Gateway().UseMedKit(Self());
    EXPECT_EQ(Self().HealthModel.Health.Get(), 25);
    StepFor(3s);
    // The medkit heals 15 points at once, from 10 to 25, and the remaining 45 over the next
    // seconds.
    EXPECT_EQ(Self().HealthModel.Health.Get(), 70);
    // One use takes a medkit from both counts, so the hand is a part of the bag and not an
    // addition to it.
    EXPECT_EQ(amounts(), std::pair(4, 6));

    const BattlePurchaseResponse bought = Await(Gateway().PurchaseBattleItem("store_battle_medkit"));
    EXPECT_TRUE(bought.Status());
    EXPECT_EQ(bought.GoldAmount, server.Stored().model.money.at(MoneyType::Gold));
    const int inBag = medkits->AmountInBag.Get();
    EXPECT_GT(inBag, 6);
    EXPECT_FALSE(Await(Gateway().PurchaseBattleItem("no_such_item")).Status());
    // A purchase goes to the bag alone, and a refused one changes neither number. The hand stays
    // at 4 until the respawn below fills it to 5, which takes nothing from the bag.
    EXPECT_EQ(amounts(), std::pair(4, inBag));

    Kill(EnemyId, SelfId);
    Gateway().Respawn(Self());
    EXPECT_EQ(amounts(), std::pair(5, inBag));
}

TEST_F(OfflineBattle, PlayersReturnEvenWhenEveryPointIsTaken) {
    Start();
    Kill(EnemyId, AllyId);
    Kill(EnemyId, SelfId);
    // With no free point left, the search must still settle on one and not leave the dead waiting.
    for (const auto& point : Battle().Geometry->BattleSpawnPointView.SpawnPoints) point->Engaged = true;
    // Turns the player to an odd angle first, so that the last check can tell whether the respawn
    // really took over the direction of the point.
    Self().SelfVisualController()->CharacterRotation().SetRotation(Euler(0, 123, 0));
    Gateway().Respawn(Player(AllyId));
    Gateway().Respawn(Self());
    // The player already lives again when this arrives. Treating it as another respawn could strip
    // the weapons just handed out.
    Gateway().Respawn(Self());
    StepFor(500ms);

    EXPECT_FALSE(Player(AllyId).HealthModel.IsDead.Get());
    EXPECT_FALSE(Self().WeaponsModel.Slots.IsEmpty()) << "a second answer leaves the living player armed";
    const Node& point = Battle().Match->GetSpawnPoint(0).PointTransform();
    EXPECT_LT(Angle(Self().RootObject()->Rotation(), point.Rotation()), 1);
}

TEST_F(OfflineBattle, BotsThatReturnTogetherStandApartAndSetOffAfterTwoSeconds) {
    Start();
    const std::vector<int> fallen{1, 3, 5, 7, 9};
    for (const int id : fallen) Kill(SelfId, id);
    Step(2);
    std::map<int, Vec3> places;
    for (const int id : fallen) {
        Gateway().Respawn(Player(id));
        const Vec3 place = Player(id).RootObject()->Position();
        // Each new place is compared with all earlier ones, which covers the ten pairs of five
        // bots. No step runs between the respawns, so the distance comes from the choice of points
        // and not from walking.
        for (const auto& [otherId, other] : places) EXPECT_GT(glm::distance(place, other), 1) << id << ' ' << otherId;
        places[id] = place;
    }

    const auto walked = [&](int id) { return glm::distance(Player(id).RootObject()->Position(), places[id]); };
    // The wait is checked from both sides: at 1.9 s the bots still stand at their points, and at
    // 3.4 s each has moved more than half a metre.
    StepFor(1900ms);
    for (const int id : fallen) EXPECT_LT(walked(id), 0.3F) << id;
    StepFor(1500ms);
    for (const int id : fallen) EXPECT_GT(walked(id), 0.5F) << id;
}

TEST_F(OfflineBattle, TheGroundOfASoloBattleServesTwoTeams) {
    EnterOfflineBattle(*this, DesertLocation, "mode_solo");
    WaitFor("the start", [&] { return CurrentBattle(*this) && Battle().Model->Room.State.Get() == RoomState::Battle; });
    EXPECT_EQ(Battle().Geometry->GetBattleModeType(), BattleModeType::SoloDM);
    // Four friends and the local player form one side of five, although the location was laid out
    // for a battle of each against all.
    EXPECT_EQ(Battle().Model->FriendlyPlayers.Count(), 4);
}

TEST_F(OfflineBattle, TheCameraGoesFromTheFallenBodyToTheKillerAndBackToTheEyes) {
    Start();
    const auto cameraDistanceTo = [&](const Node* node) {
        return glm::distance(Battle().Scene->battleCamera.GetNode().Position(), node->Position());
    };
    // The view has two stages: after one second it still watches the fallen body from a few metres
    // away, after two it has gone over to the killer.
    Kill(EnemyId, SelfId);
    StepFor(1s);
    EXPECT_THAT(cameraDistanceTo(Self().RootObject()), testing::AllOf(testing::Gt(1.9F), testing::Lt(5.0F)));
    StepFor(1s);
    EXPECT_LT(cameraDistanceTo(Player(EnemyId).RootObject()), 6);

    Kill(AllyId, EnemyId);
    Step();
    // The killer who was being watched has died as well, so the camera falls back to the default
    // point within one step.
    EXPECT_LT(cameraDistanceTo(&Battle().Geometry->BattleDefaultCameraPoint), 0.01F);
    Gateway().Respawn(Self());
    Step();
    // The distance to the root at the feet is now just the height of the eyes, so the camera sits
    // in the player's head again.
    EXPECT_NEAR(cameraDistanceTo(Self().RootObject()), 1.65F, 0.1F);
}

TEST_F(OfflineBattle, ABotKilledWhileDrawingItsWeaponNeverFires) {
    Start();
    Kill(SelfId, EnemyId);
    Gateway().Respawn(Player(EnemyId));
    // Keeps the weapon model of this life beyond the bot's death, so that the trigger can still be
    // pulled on it below.
    const auto weapon = Player(EnemyId).WeaponsModel.Slots[0]->PlayerDynamicWeaponModel;
    // Two steps are far too few for the draw to finish, so the death falls in the middle of it.
    Step(2);
    Kill(SelfId, EnemyId);

    StepFor(3s);
    weapon->ShootProp.Set(true);
    StepFor(500ms);
    // A full magazine shows that no delayed end of the draw had readied the weapon of a dead bot.
    EXPECT_EQ(weapon->AmmoInBarrelNow.Get(), 30);
}

TEST_F(OfflineBattle, LeavingPostsAnUnfinishedResultAndEndsAllThatWasUnderWay) {
    Start();
    // The server believes a kill after some seconds of fighting.
    server.Clock.Advance(std::chrono::seconds(30));
    Kill(SelfId, EnemyId);
    Self().HealthModel.Health.Set(10);
    Gateway().UseMedKit(Self());
    Self().SelfVisualController()->CharacterControl().UseGranade();
    // Short enough that the healing and the grenade are both still under way when the battle is
    // left.
    StepFor(800ms);
    ShowMatchStatistics(*Battle().Match);

    Gateway().Leave();
    EXPECT_FALSE(IsOpen(UIWindowId::BattleTDMStatisticsWindow));
    WaitForLobby();
    // Outlasts the timers of the battle: anything still running could post a second result or
    // touch destroyed objects.
    StepFor(8s);
    EXPECT_EQ(server.RequestCount(ResultPath), 1);
    EXPECT_FALSE(server.Stored().history.at(0).isFinished);
    // The medkit used in the unfinished battle is still charged to the account: six of seven are
    // left.
    EXPECT_EQ(server.Stored().model.arsenal.consumables.at(0).amount, 6);
}

// A battle shows none of the lobby's pictures. They are ready again while its end is shown, or as soon as the lobby
// is back when the battle is left before it ends.
TEST_F(OfflineBattle, TheLobbysPicturesAreLetGoWhileItIsFoughtAndReadyAgainAfterIt) {
    constexpr char Outfit[] = "pictures/outfits/nomad";
    const ui::Pictures& pictures = ui::Pictures::Get();
    WaitForPictures();
    ASSERT_TRUE(pictures.Keeps(Outfit));

    Start();
    EXPECT_FALSE(pictures.Keeps(Outfit));
    server.Clock.Advance(std::chrono::minutes(4));
    const int limit = TruncateToInt(static_cast<BattleModelTDM&>(*Battle().Model).ModeLimit);
    for (int kill = 0; kill < limit; ++kill) {
        Kill(SelfId, EnemyId);
        Gateway().Respawn(Player(EnemyId));
    }
    WaitFor("the battle's end", [this] { return Battle().Model->Room.State.Get() == RoomState::End; });
    // The pictures must be back before Leave is called, while the battle still exists. In the
    // second half they return only after the lobby does.
    WaitForPictures();
    EXPECT_TRUE(pictures.Keeps(Outfit)) << "while the end is shown";
    Gateway().Leave();
    WaitForLobby();

    Start();
    EXPECT_FALSE(pictures.Keeps(Outfit));
    Gateway().Leave();
    WaitForLobby();
    WaitForPictures();
    EXPECT_TRUE(pictures.Keeps(Outfit));
}

TEST_F(OfflineBattle, ItCanBeLeftAtAnyMomentOfItsLoading) {
    // Zero leaves before a single frame of loading has run, one and two leave in its first frames,
    // and 60 well into it. Each round has to end in a working lobby, since the next one starts
    // from there.
    for (const int frames : {0, 1, 2, 60}) {
        EnterOfflineBattle(*this);
        Step(frames);
        Machine().ChangeState(GameStateType::Reset, false);
        WaitForLobby();
    }
    // No battle got as far as its start, so there is no result to post.
    EXPECT_EQ(server.RequestCount(ResultPath), 0);
}

TEST_F(OfflineBattle, AMissingLoadoutRestartsTheClientAndAMissingLocationReturnsToTheLobby) {
    server.Disturb("/api/get_self_user_battle_model", {.Status = 500});
    EnterOfflineBattle(*this);
    WaitForLobby();
    // The first request belongs to the original start of the client, the second to the restart
    // that follows the failed loadout.
    EXPECT_EQ(server.RequestCount("/api/get_model"), 2);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleLoadingWindow));

    EnterOfflineBattle(*this, "no_such_location");
    WaitForState(GameStateType::Meta);
}

TEST(BotQuality, RisesWithProgressButEasesExactlyAtTheLimit) {
    // The pairs surround the steps of the curve: 0.00099 still gets 0.25, while 0.001 already gets
    // 0.375. At exactly 1 the damage drops to 0.75, but 1.2 is back at 2. NaN fails every ordered
    // comparison, so it needs an outcome of its own and shares 0.75 with the limit.
    const std::pair<float, float> damageByProgress[] = {{0.00099F, 0.25F}, {0.001F, 0.375F}, {0.5F, 2.0F},
                                                        {1.0F, 0.75F},     {1.2F, 2.0F},     {NAN, 0.75F}};
    for (const auto& [progress, damage] : damageByProgress) {
        // Exact comparison is sound here, since 0.25, 0.375, 0.75 and 2 all have an exact binary
        // form.
        EXPECT_EQ(BotQualityController::GetBotQuality(progress).DamageMod, damage) << progress;
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
