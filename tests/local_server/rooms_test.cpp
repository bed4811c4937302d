/*
 * Runs battles on a test server, with guests who speak to it over the hub, and checks what each of
 * them hears and what is stored on the accounts afterwards. Open restarts the server under the
 * given rules, makes the three guests anew and orders a room for them; Start also lets them join
 * and waits until the battle is on. Requests within a battle name fighters by their place in the
 * room, while room orders and stored accounts go by the account's Index. The last test drives the
 * capture point alone, without a server.
 */
#include <gmock/gmock.h>

#include "engine/data/enum_names.h"
#include "local_server/meta/battle_desk.h"
#include "local_server/room/capture_point.h"
#include "tests/support/real_content.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using namespace HubEvents;
using namespace HubOperations;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const WeaponSync Pistol{PlayerWeapon{.WeaponContentId = "weapon_wren"}};

// Ann and Cat are of one team, Bob of the other.
class Rooms : public LoopTest {
protected:
    // The server restarts first, since the guests are made against it, and the room comes last
    // because it needs their indexes. A second call within a test replaces the guests and the
    // match, so anything kept from the old ones no longer applies.
    void Open(const RoomRules& rules) {
        server.RestartWith(rules);
        for (auto* guest : {&ann, &bob, &cat}) guest->emplace(*this, server);
        match = server.Running().Rooms().OpenRoom({"location_desert", {ann->Index, bob->Index, cat->Index}});
    }

    void Start(const RoomRules& rules = QuickRoom(BattleModeType::TeamDM)) {
        Open(rules);
        for (auto* guest : {&ann, &bob, &cat}) ASSERT_TRUE((*guest)->Join(match));
        ann->WaitForBattle();
    }

    // Places in the room's list, in the order of the invitation in Open; these are not the account
    // indexes.
    static constexpr int Ann = 0;
    static constexpr int Bob = 1;
    static constexpr int Cat = 2;

    const Subscription pace = KeepRealTime();
    TestServer server;
    std::optional<RoomGuest> ann;
    std::optional<RoomGuest> bob;
    std::optional<RoomGuest> cat;
    MatchFoundData match;
};

TEST_F(Rooms, OnlyTheInvitedComeInAndEachActsForItselfAlone) {
    Open(QuickRoom(BattleModeType::CTP));
    RoomGuest stranger(*this, server);
    // Before she has joined, a known command with the right argument raises no error; an unknown
    // code or an argument of the wrong type does.
    ann->Ask(InPointStayAsync, false);
    EXPECT_THROW(ann->Ask(HubCommand<>{15}), HubError);
    EXPECT_THROW(ann->Ask(HubCommand<bool>{HitAsync.Code}, true), HubError);
    EXPECT_FALSE(stranger.Join(match));
    EXPECT_TRUE(ann->Join(match));
    EXPECT_FALSE(ann->Ask(JoinToRoomRuntimeAsync, bob->UserId, match.roomId));
    EXPECT_TRUE(bob->Join(match) && cat->Join(match));
    ann->WaitForBattle();

    const std::vector<SpawnData> seen = ann->Last(OnSpawnCharacters).spawnData;
    EXPECT_EQ(seen.at(Ann).UserId, ann->UserId);
    // Ann finds her own user id in the list but a different one for Bob, and a stranger who tries
    // to reconnect with that one is rejected.
    EXPECT_NE(seen.at(Bob).UserId, bob->UserId);
    stranger.Ask(RuntimeReconnectAsync, seen.at(Bob).UserId, {});
    EXPECT_THAT(stranger.Heard(OnRejectReconnection), SizeIs(1));

    // Ann claims to move Bob. The server goes by the sender instead: Cat sees Ann move, and Ann
    // gets no echo.
    ann->Ask(MovementSyncAsync, {.PlayerId = Bob});
    EXPECT_EQ(cat->Last(OnUpdateMovement).at(0).PlayerId, Ann);
    EXPECT_THAT(ann->Heard(OnUpdateMovement), IsEmpty());
}

TEST_F(Rooms, OnlyLivingEnemiesHurtEachOtherAndOnlyTheDeadRespawn) {
    Start();
    // None of these may land: a team mate, herself, a place nobody holds, a living enemy hit with
    // a weapon other than the one accepted from Cat below, a grenade never thrown. Bob's respawn
    // does nothing because he is alive.
    ann->Kill(Cat);
    ann->Kill(Ann);
    ann->Kill(99);
    ann->Ask(HitAsync, {.HitZone = HitZoneType::Head, .TargetId = Bob, .WeaponContentId = "weapon_specter"});
    ann->Ask(GrenadeHitAsync, Bob, 0, {}, {});
    bob->Ask(RespawnAsync, {}, {});
    EXPECT_THAT(ann->Heard(OnHit), IsEmpty());
    EXPECT_THAT(ann->Heard(OnRespawn), IsEmpty());

    cat->Ask(HitAsync, {.HitZone = HitZoneType::Body, .TargetId = Bob, .WeaponContentId = "weapon_wren"});
    ann->Kill(Bob);
    // Bob is dead by now, so his shots do nothing: there is one death in all, and Ann's last hit
    // is still the one on Bob. Cat's single hit before the kill earns her the assist.
    bob->Kill(Ann);
    EXPECT_THAT(cat->Heard(OnDead), SizeIs(1));
    EXPECT_EQ(ann->Last(OnHit).TargetId, Bob);
    EXPECT_EQ(ann->Last(OnTeamPointsChanged).count, 1);
    EXPECT_EQ(ann->Last(OnBattleEvent).back().Event, BattleEvent::BattleEvent_FirstBlood);
    EXPECT_EQ(cat->Last(OnBattleEvent).at(0).Event, BattleEvent::BattleEvent_Assist_Minor);

    bob->Ask(RespawnAsync, {1, 2, 3}, {});
    // The first request brought him back, so this one comes from a living fighter and is ignored.
    bob->Ask(RespawnAsync, {4, 5, 6}, {});
    ASSERT_THAT(bob->Heard(OnRespawn), SizeIs(1));
    EXPECT_FALSE(bob->Last(OnRespawn).playerWeapons.at(0).ParametersMap.empty());
}

TEST_F(Rooms, ADeathLeavesTheWeaponInHandForOnePlayerToTake) {
    Start();
    bob->Ask(SetWeaponAsync, Pistol);
    bob->Ask(MovementSyncAsync, {.Position = {1, 0, 2}});
    ann->Kill(Bob);
    const WeaponDropItemData drop = cat->Last(OnDropWeapon);
    EXPECT_EQ(drop.StartPoint, Vec3(1, 0, 2));

    // The order matters: Bob asks first but is dead, Cat is the first of the living and takes the
    // weapon, and Ann finds it gone.
    for (auto* guest : {&bob, &cat, &ann}) (*guest)->Ask(CollectDropWeaponAsync, drop.Guid);
    EXPECT_EQ(cat->Last(OnPickUpWeapon).weaponContentId, "weapon_wren");
    EXPECT_THAT(ann->Heard(OnPickUpWeapon), IsEmpty());
    EXPECT_THAT(bob->Heard(OnRemoveDropWeapon), ElementsAre(drop.Guid));
}

TEST_F(Rooms, SuppliesAreBoughtUsedAndSettledWithALeaverWhoseGrenadesGoOff) {
    Start();
    // Reads the count afresh from Bob's loadout at each call. The loadout must hold an entry of
    // the type, since the search result is dereferenced at once.
    const auto bagOf = [&](ConsumableType type) {
        const auto loadout = BattleDesk(server.Running().Meta()).FindPlayer(bob->UserId)->Loadout.consumables;
        return std::ranges::find(loadout, type, &MetaGetSelfBattleModelResponse::Consumable::consumableType)->amount;
    };
    server.Edit([](Account& account) { account.model.money[MoneyType::Gold] = 1000; }, bob->Index);
    EXPECT_FALSE(bob->Ask(PurchaseBattleItemAsync, "no such item").Status());
    EXPECT_LT(bob->Ask(PurchaseBattleItemAsync, RealCatalog().GameSettings().battleGrenadeBankItem).GoldAmount, 1000);
    const int grenades = bagOf(ConsumableType::Grenade);
    const int medkits = bagOf(ConsumableType::Medkit);
    EXPECT_EQ(bob->Last(OnConsumableItemsChanged).Amount, grenades);

    for (const char* guid : {"first", "second"}) {
        bob->Ask(StartThrowGrenadeAsync);
        bob->Ask(ThrowGrenadeAsync, {}, {}, {}, guid);
    }
    bob->Ask(DetonateGrenadeAsync, "first");
    // One detonation hurts a fighter once: the second claim for Ann yields no hit.
    for (int claim = 0; claim < 2; ++claim) bob->Ask(GrenadeHitAsync, Ann, 5, {}, {});
    EXPECT_THAT(ann->Heard(OnHit), SizeIs(1));

    // Bob is unhurt, so this costs no medkit; of his two uses only the later one shows in the
    // final count.
    bob->Ask(UseMedKitAsync);
    // The target is checked too, because the last hit Bob heard of may be his own grenade's on
    // Ann. Once his armour is at 0, one more shot makes sure that there is health to restore.
    while (bob->Last(OnHit).TargetId != Bob || bob->Last(OnHit).Armor > 0) {
        ann->Ask(HitAsync, {.HitZone = HitZoneType::Body, .TargetId = Bob, .WeaponContentId = "weapon_wren"});
    }
    ann->Ask(HitAsync, {.HitZone = HitZoneType::Body, .TargetId = Bob, .WeaponContentId = "weapon_wren"});
    bob->Ask(UseMedKitAsync);
    EXPECT_GT(ann->Last(OnHeal).health, ann->Last(OnHit).Health);

    bob->Ask(LeaveBattleAsync);
    // The second grenade was thrown but never detonated by Bob; his leaving sets it off.
    EXPECT_THAT(ann->Heard(OnDetonateGrenade), ElementsAre("first", "second"));
    EXPECT_EQ(ann->Last(OnLeave), ann->Last(OnSpawnCharacters).spawnData.at(Bob).UserId);
    EXPECT_EQ(bagOf(ConsumableType::Grenade), grenades - 2);
    EXPECT_EQ(bagOf(ConsumableType::Medkit), medkits - 1);
}

TEST_F(Rooms, OneWhoWasAwayLearnsWhoCameWhoWentAndHowTheyStand) {
    Start();
    std::vector<std::string> known;
    // The ids as Ann was shown them. She hands them back on her return, and the server answers
    // with the difference: who left and who is new.
    for (const SpawnData& player : ann->Last(OnSpawnCharacters).spawnData) known.push_back(player.UserId);
    ann->Hub.Peer.Disconnect();
    EXPECT_EQ(bob->Last(OnDisconnected), Ann);

    cat->Ask(LeaveBattleAsync);
    bob->Ask(SetWeaponAsync, Pistol);
    bob->Ask(SetCrouchAsync, true);
    RoomGuest late(*this, server);
    ASSERT_TRUE(late.Join(server.Running().Rooms().ReserveVacancy(late.Index).value()));
    late.Ask(MovementSyncAsync, {.Position = {7, 0, 7}});
    late.Ask(RotationSyncAsync, {});
    EXPECT_EQ(bob->Last(OnRespawn).position, Vec3(7, 0, 7));
    // Bob crouched and changed his weapon before the latecomer arrived, so both must come with
    // this snapshot.
    const ReconnectionData bobAsSeen = late.Last(OnSyncReconnection).data.at(Bob);
    EXPECT_TRUE(bobAsSeen.IsCrouch && bobAsSeen.Weapon.playerWeapon);

    ann->Connect();
    ann->Ask(RuntimeReconnectAsync, ann->UserId, known);
    EXPECT_THAT(ann->Heard(OnLeave), ElementsAre(known[Cat]));
    EXPECT_EQ(ann->Last(OnSpawnCharacter).Index, late.Index);
    // These are Ann, Bob and the latecomer, without Cat. Ann still holds place 0, as the message
    // to Bob shows.
    EXPECT_THAT(ann->Last(OnSyncReconnection).data, SizeIs(3));
    EXPECT_EQ(bob->Last(OnConnectionRepair).entityId, Ann);
}

// A draw is neither won nor lost: it takes no league points and counts as neither.
TEST_F(Rooms, ARoomStartsWithoutTheTardyAndEndsInADrawWhenTimeIsUp) {
    // A battle second lasts 20 ms here, so the countdown from 5 and the battle of 3 seconds pass
    // quickly.
    Open({.JoinPatience = 20ms, .Second = 20ms, .BattleSeconds = 3});
    server.Edit([](Account& account) { account.model.league.points = 100; }, ann->Index);
    ASSERT_TRUE(ann->Join(match));
    EXPECT_EQ(ann->Last(OnBattleEnd).victoryTeam, TeamType::None);
    EXPECT_THAT(ann->Heard(OnStartTimer), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(ann->Heard(OnBattleTimer), ElementsAre(3, 2, 1, 0));
    const Account stored = server.Stored(ann->Index);
    const auto& drawn = stored.history.at(0);
    EXPECT_TRUE(drawn.isFinished && drawn.isDraw && !drawn.isVictory);
    EXPECT_EQ(stored.model.statistics.defeats + stored.model.statistics.victories, 0);
    EXPECT_EQ(stored.model.league.points, 100 + RealCatalog().Rules().drawnBattle.leaguePoints);
    EXPECT_EQ(drawn.experience, RealCatalog().Rules().drawnBattle.experience);

    // Leaving after the end must not write a second history entry, and a room that has ended takes
    // no late guest.
    ann->Ask(LeaveBattleAsync);
    EXPECT_THAT(server.Stored(ann->Index).history, SizeIs(1));
    EXPECT_FALSE(bob->Join(match));
}

// Starting together and leaving at once, over and over, must not pay more than fighting does.
TEST_F(Rooms, AGroupRoomThatTheOthersLeavePaysTheStayerOnlyForTheTimeFought) {
    constexpr int BattleSeconds = 300;
    constexpr int SecondsFought = 20;
    server.RestartWith({.JoinPatience = 20ms, .Second = 20ms, .BattleSeconds = BattleSeconds});
    ann.emplace(*this, server);
    bob.emplace(*this, server);
    match = server.Running().Rooms().OpenRoom({"location_desert", {ann->Index, bob->Index}, {ann->Index, bob->Index}});
    ASSERT_TRUE(ann->Join(match) && bob->Join(match));
    ann->WaitForBattle();
    // The first tick says the full 300, so 20 seconds need more than 20 ticks: the 21st says 280.
    ASSERT_TRUE(StepUntil([&] { return std::ssize(ann->Heard(OnBattleTimer)) > SecondsFought; }));
    bob->Ask(LeaveBattleAsync);

    ann->Last(OnBattleEnd);
    const int secondsLeft = ann->Heard(OnBattleTimer).back();
    const auto stayed = server.Stored(ann->Index).history.at(0);
    // Nobody scored: the end table says it is a draw, and so does the history.
    EXPECT_EQ(ann->Last(OnBattleEnd).victoryTeam, TeamType::None);
    EXPECT_TRUE(stayed.isDraw);
    const auto& full = RealCatalog().Rules().drawnBattle;
    // With 280 left, the battle lasted 20 of 300 seconds, a share of 1/15. The share is taken from
    // the last tick heard, so a run that ends a little later still gets a matching bound.
    const double share = static_cast<double>(BattleSeconds - secondsLeft) / BattleSeconds;
    EXPECT_GE(BattleSeconds - secondsLeft, SecondsFought);
    EXPECT_TRUE(stayed.isFinished);
    EXPECT_LE(stayed.experience, std::lround(full.experience * share));
    EXPECT_LE(stayed.money.at(MoneyType::Silver), std::lround(full.silver * share));
    EXPECT_LT(stayed.experience, full.experience / 4);
    EXPECT_FALSE(server.Stored(bob->Index).history.at(0).isFinished);
}

// Ann and Cat turn now and then; Bob has sent nothing since the battle began, only answers to the link's pings. Bob is
// dropped at the limit, paid nothing, and told that he may not come back; the others fight on.
TEST_F(Rooms, AFighterWhoSendsNothingIsDroppedAndPaidNothing) {
    RoomRules rules = QuickRoom(BattleModeType::TeamDM);
    rules.IdleLimit = 1500ms;
    Start(rules);
    // Keeps Ann and Cat under the idle limit. Each wait below goes on calling it, or they would be
    // dropped as well.
    const auto turn = [&] {
        ann->Ask(RotationSyncAsync, RotationSync{});
        cat->Ask(RotationSyncAsync, RotationSync{});
    };
    // The battle began a little before its word reached the guests.
    const auto untilLimit = std::chrono::steady_clock::now() + 1s;
    while (std::chrono::steady_clock::now() < untilLimit) turn();
    EXPECT_EQ(bob->Hub.Peer.State().Get(), PeerState::Connected) << "Not before the limit.";
    ASSERT_TRUE(StepUntil(
        [&] {
            turn();
            return bob->Hub.Peer.State().Get() != PeerState::Connected;
        },
        5s))
        << "His link is closed, and its place is free.";
    EXPECT_THAT(bob->HeardBefore(OnRejectReconnection), SizeIs(1));
    EXPECT_THAT(ann->Heard(OnLeave), SizeIs(1));

    const Account dropped = server.Stored(bob->Index);
    ASSERT_TRUE(dropped.unclaimedResult.has_value());
    EXPECT_TRUE(dropped.unclaimedResult->droppedForIdling.value_or(false));
    EXPECT_FALSE(dropped.unclaimedResult->hasBattleFinished);
    EXPECT_EQ(dropped.unclaimedResult->experience, 0);
    EXPECT_EQ(dropped.unclaimedResult->money.at(MoneyType::Silver), 0);
    EXPECT_THAT(dropped.history, SizeIs(1));
    // 20 beats of 100 ms are 2 seconds, longer than the limit of 1.5, so turning alone is shown to
    // keep the two in.
    for (int beat = 0; beat < 20; ++beat) {
        turn();
        StepFor(100ms);
    }
    for (auto* stayer : {&ann, &cat}) {
        EXPECT_TRUE((*stayer)->Ask(CheckAwaitingRoomAsync, (*stayer)->UserId)) << "They fight on.";
        EXPECT_FALSE(server.Stored((*stayer)->Index).unclaimedResult.has_value());
    }
}

// The end table counts places from 1, the history from 0.
TEST_F(Rooms, TheHistoryKeepsThePlaceOfTheEndTable) {
    Start(QuickRoom(BattleModeType::SoloDM, 1));
    ann->Kill(Bob);
    const auto podium = ann->Last(OnBattleEnd).stats;
    ASSERT_FALSE(podium.empty());
    EXPECT_EQ(podium.at(0).EntityId, Ann);
    EXPECT_EQ(podium.at(0).Place, 1);
    const auto first = server.Stored(ann->Index).history.at(0);
    EXPECT_TRUE(first.isVictory && !first.isDraw);
    EXPECT_EQ(first.place, 0);
    EXPECT_EQ(server.Stored(bob->Index).history.at(0).place, 1);
    EXPECT_EQ(server.Stored(cat->Index).history.at(0).place, 2);
}

// Ann and Cat came as a group, Bob from the queue. They come in an order in which sides shared out by turns would
// part the group.
TEST_F(Rooms, AGroupHoldsOneSideWhenThereAreOthersAndFacesItselfWhenAlone) {
    // Opens the room, lets the guests join in the given order and maps each account index to its
    // team. The first guest does the waiting, so the list must not be empty.
    const auto teams = [&](const RoomOrder& order, const std::vector<RoomGuest*>& guests) {
        match = server.Running().Rooms().OpenRoom(order);
        for (RoomGuest* guest : guests) EXPECT_TRUE(guest->Join(match));
        guests.front()->WaitForBattle();
        std::map<int, int> teamOf;
        for (const SpawnData& each : guests.front()->Last(OnSpawnCharacters).spawnData) teamOf[each.Index] = each.Team;
        return teamOf;
    };
    for (const BattleModeType mode : {BattleModeType::TeamDM, BattleModeType::CTP}) {
        Open(QuickRoom(mode));
        // With the joins in the order Ann, Cat, Bob, sides dealt by turns would be A, B, A: the
        // group parted and Bob beside Ann.
        std::map<int, int> team = teams(
            {"location_desert", {ann->Index, bob->Index, cat->Index}, {ann->Index, cat->Index}}, {&*ann, &*cat, &*bob});
        EXPECT_EQ(team.at(ann->Index), team.at(cat->Index)) << EnumName(mode);
        EXPECT_NE(team.at(ann->Index), team.at(bob->Index)) << EnumName(mode);
        // One who searches later fills the rivals' side.
        RoomGuest dan(*this, server);
        std::optional<MatchFoundData> vacancy;
        ASSERT_TRUE(
            StepUntil([&] { return (vacancy = server.Running().Rooms().ReserveVacancy(dan.Index)).has_value(); }));
        EXPECT_EQ(vacancy->roomId, match.roomId);
        ASSERT_TRUE(dan.Join(*vacancy));
        ASSERT_TRUE(StepUntil([&] { return std::ssize(ann->Heard(OnSpawnCharacter)) > 0; }));
        EXPECT_EQ(ann->Last(OnSpawnCharacter).Team, team.at(bob->Index)) << EnumName(mode);

        Open(QuickRoom(mode));
        team = teams({"location_desert", {ann->Index, cat->Index}, {ann->Index, cat->Index}}, {&*ann, &*cat});
        EXPECT_NE(team.at(ann->Index), team.at(cat->Index)) << EnumName(mode);
        // Gives the room time to offer a place, since an empty answer right after the start would
        // prove little.
        StepFor(100ms);
        EXPECT_FALSE(server.Running().Rooms().ReserveVacancy(bob->Index)) << "A group alone takes nobody.";
    }
}

// Whoever opens the rooms, a group with others to fight never gets one where everyone is for himself.
TEST_F(Rooms, AGroupWithOthersToFightIsGivenAModeOfTeams) {
    RoomRules rules = QuickRoom(BattleModeType::SoloDM);
    rules.Modes = {BattleModeType::SoloDM, BattleModeType::TeamDM};
    Open(rules);
    const auto& modes = RealCatalog().Get<BattleModeContentDataCollection>();
    const RoomOrder group{"location_desert", {ann->Index, bob->Index, cat->Index}, {ann->Index, cat->Index}};
    const RoomOrder alone{"location_desert", {ann->Index, cat->Index}, {ann->Index, cat->Index}};
    EXPECT_EQ(modes.GetValue(match.modeId).type, BattleModeType::SoloDM);
    // Two rooms for two modes: were the modes simply taken by turns, one of these would be SoloDM.
    for (int room = 0; room < 2; ++room)
        EXPECT_EQ(modes.GetValue(server.Running().Rooms().OpenRoom(group).modeId).type, BattleModeType::TeamDM);
    std::set<BattleModeType> forAlone;
    for (int room = 0; room < 2; ++room)
        forAlone.insert(modes.GetValue(server.Running().Rooms().OpenRoom(alone).modeId).type);
    EXPECT_TRUE(forAlone.contains(BattleModeType::SoloDM));
}

TEST(CapturePoint, IsTakenWornDownAndContested) {
    CapturePoint point;
    // Advance is told whether team A and team B stand on the point, and returns true in the second
    // in which a team takes it. A free point needs 5 seconds: four times false, then true.
    for (int second = 0; second < 4; ++second) EXPECT_FALSE(point.Advance(true, false));
    EXPECT_TRUE(point.Advance(true, false));
    // A point that everyone has left stays with its owner and goes on scoring.
    EXPECT_FALSE(point.Advance(false, false));
    EXPECT_EQ(point.ScoringTeam(), TeamType::TeamA);

    // With both teams on it nobody scores, and the second moves nothing: team B still needs its
    // full 10 below.
    point.Advance(true, true);
    EXPECT_EQ(point.ScoringTeam(), TeamType::None);
    // 5 seconds wear down the hold of team A and 5 more take the point for team B. The moment when
    // team A loses it is not reported, so the first nine answers are false.
    for (int second = 0; second < 9; ++second) EXPECT_FALSE(point.Advance(false, true));
    EXPECT_TRUE(point.Advance(false, true));
    EXPECT_EQ(point.ScoringTeam(), TeamType::TeamB);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
