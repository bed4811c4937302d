// Whole battles against bots, through the real client, physics and local server.
#include <gmock/gmock.h>

#include <map>

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"
#include "tests/support/engine/live_objects.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr Duration LongestBattle = 310s;

// Looks at every player once a second, and counts what the gateway announces.
class Observer {
public:
    // Kills and deaths come from the dead signal, the rest from the look taken once a second.
    struct Record {
        int Kills = 0;
        int Deaths = 0;
        // Grows only when a look finds the player moved or dead. Smaller steps are not lost: they
        // stay within the distance to Place until it reaches 1.5. The jump from the place of death
        // to the respawn point counts as well.
        float Walked = 0;
        int LongestStandstill = 0;  // Seconds.
        int Standstill = 0;
        // Where the current standstill began, not where the player was last seen.
        Vec3 Place{0};
    };

    // The handlers keep this object's address, so an observer must stay where it was made. It has
    // to be created before the battle is stepped, or early deaths would be missing from the tally.
    explicit Observer(const RoomBattle& battle) {
        // Without the starting places, the first look would measure each player's distance from
        // the origin and add it to Walked.
        for (const auto& [id, player] : battle.Model->Players) Records[id].Place = player->RootObject()->Position();
        watching += battle.Streams->OnDead.Subscribe([this](const OnDeadData& death) {
            ++Records[death.KillerId].Kills;
            ++Records[death.EntityId].Deaths;
        });
        // One look a second is what lets the standstill counters be read as seconds.
        watching += Interval(1s).Subscribe([this, model = Handle<BattleModel>(*battle.Model)] {
            for (const auto& [id, player] : model->Players) LookAt(*player);
        });
    }

    // Freezes the records at the end of the battle, so that nothing that happens while the result
    // is being posted can change them.
    void Stop() { watching.Clear(); }

    std::map<int, Record> Records;

private:
    void LookAt(const PlayerModelBase& player) {
        const Vec3 place = player.RootObject()->Position();
        // The limits enclose the playing field: a player who falls through the floor or gets past
        // a wall fails at the next look, with his position in the message.
        EXPECT_TRUE(std::abs(place.x) < 30 && std::abs(place.z) < 40 && place.y > -0.5F && place.y < 8)
            << fmt::format("player {} is at {} {} {}", player.PlayerId, place.x, place.y, place.z);

        Record& record = Records[player.PlayerId];
        const float moved = glm::distance(place, record.Place);
        // Two looks that find steps of 0.8 and 0.9 in one direction show why Place is kept: the
        // first counts as a second of standstill, the second measures 1.7 from the old Place, adds
        // 1.7 to Walked and sets the standstill back to 0. Death also ends a standstill, so
        // waiting for a respawn is not taken for being stuck.
        if (moved < 1.5F && !player.HealthModel.IsDead.Get()) {
            record.LongestStandstill = std::max(record.LongestStandstill, ++record.Standstill);
        } else {
            // The values follow the order in which Record declares its fields, so a field added
            // there has to be added here too.
            record = {record.Kills, record.Deaths, record.Walked + moved, record.LongestStandstill, 0, place};
        }
    }

    DisposableGroup watching;
};

class TeamDeathmatch : public GameTest {
protected:
    RoomBattle& Start(const char* location, int seed) {
        // Seeded before the battle is made, so that whatever its setup draws from Random depends
        // on the seed as well.
        Random::Seed(seed);
        return StartOfflineBattle(*this, location);
    }

    // Every hit of the first half minute, and where everyone stands after it.
    std::string Chronicle(int seed) {
        StartInLobby();
        // A hit by player 3 that leaves player 0 with 84 health is written as "3>0:84 ".
        // Coordinates are printed with enough digits to tell any two floats apart, so even a tiny
        // drift between runs changes the text.
        RoomBattle& battle = Start(DesertLocation, seed);
        std::string story;
        const Subscription hits = battle.Streams->OnHit.Subscribe(
            [&](const OnHitData& hit) { story += fmt::format("{}>{}:{} ", hit.AttackerId, hit.TargetId, hit.Health); });
        const Autopilot pilot(battle);
        StepFor(30s);
        for (const auto& [id, player] : battle.Model->Players) {
            const Vec3 place = player->RootObject()->Position();
            story += fmt::format("{}@{},{} ", player->UserNickname, place.x, place.z);
        }
        return story;
    }
};

struct Match {
    const char* Location;
    int Seed;
};

class WholeBattle : public TeamDeathmatch, public testing::WithParamInterface<Match> {};

TEST_P(WholeBattle, IsFoughtByAllAndPostedAsItHappened) {
    StartInLobby();
    RoomBattle& battle = Start(GetParam().Location, GetParam().Seed);
    // The cast is not checked: it relies on the offline battle being a team deathmatch, whose
    // Tasks hold the score of each team.
    const auto& model = static_cast<BattleModelTDM&>(*battle.Model);
    Observer observer(battle);
    const Autopilot pilot(battle);
    WaitFor("the end of the battle", [&] { return model.Room.HasBattleFinished.Get(); }, LongestBattle);
    observer.Stop();

    std::array<int, 2> killsByTeam{};
    for (const auto& [id, player] : model.Players) {
        SCOPED_TRACE(fmt::format("player {}", id));
        const Observer::Record& seen = observer.Records[id];
        // The array has room for teams 0 and 1 only; at() throws on any other number instead of
        // writing past the end.
        killsByTeam.at(player->Team) += seen.Kills;
        EXPECT_EQ(player->StatisticsModel.Kills.Get(), seen.Kills);
        EXPECT_EQ(player->StatisticsModel.Deaths.Get(), seen.Deaths);
        // Nobody may sit the battle out: each player has killed or died at least once.
        EXPECT_GT(seen.Kills + seen.Deaths, 0);
        EXPECT_GT(seen.Walked, 100);
        // A bot that a fight has driven into a corner may need a few tries to back out of it.
        if (!player->IsSelf) EXPECT_LT(seen.LongestStandstill, 25);
    }
    // The score shown for each team must equal the kills that its members were seen to make.
    EXPECT_THAT(killsByTeam, testing::ElementsAre(model.Tasks[0].Count.Get(), model.Tasks[1].Count.Get()));
    EXPECT_THAT(killsByTeam, testing::Each(testing::Gt(5)));

    // Gives the posted result time to reach the server's store.
    StepFor(1s);
    const auto history = server.Stored().history;
    ASSERT_EQ(history.size(), 1U);
    EXPECT_TRUE(history[0].isFinished);
    // Record 0 is the player's own, and team 0 his side, so victory and draw follow from comparing
    // the two team totals.
    EXPECT_EQ(history[0].kills, observer.Records[0].Kills);
    EXPECT_EQ(history[0].deaths, observer.Records[0].Deaths);
    EXPECT_EQ(history[0].isVictory, killsByTeam[0] > killsByTeam[1]);
    EXPECT_EQ(history[0].isDraw, killsByTeam[0] == killsByTeam[1]);
    EXPECT_EQ(history[0].battleLocation, GetParam().Location);

    battle.Gateway->Quit(false);
    WaitForWindow(UIWindowId::BattleRewardWindow);
    // Counted after quitting, so a second post made on the way out would show here.
    EXPECT_EQ(server.RequestCount("/api/set_single_battle_result"), 1);
}

// The name generator's result becomes part of the test's name, so locations may hold only letters,
// digits and underscores, and no pair of location and seed may occur twice.
INSTANTIATE_TEST_SUITE_P(, WholeBattle,
                         testing::Values(Match{DesertLocation, 1}, Match{DesertLocation, 2}, Match{DesertLocation, 3},
                                         Match{HarborLocation, 4}, Match{HarborLocation, 5}, Match{HarborLocation, 6}),
                         [](const auto& match) {
                             return fmt::format("{}_{}", match.param.Location, match.param.Seed);
                         });

TEST_F(TeamDeathmatch, EndsByTheClockAndADrawIsNobodysVictory) {
    StartInLobby();
    RoomBattle& battle = Start(HarborLocation, 1);
    const RoomModel& room = battle.Model->Room;
    // Read before the clock is stepped, since Timeleft counts down during the loop.
    const int length = room.Timeleft.Get();
    // A death that the referee never hears of keeps the bots out of it.
    for (const auto& bot : battle.Model->OtherPlayers) {
        battle.Streams->OnDead.Emit({.EntityId = bot->PlayerId, .WeaponContentId = "weapon_wren"});
        bot->ForceDeinit();
    }

    // Each step is a millisecond longer than a second, so no tick of the countdown falls just
    // outside its step. The surplus stays small: a length of 300 would add 0.3 seconds in all, too
    // little for one more tick.
    for (int second = 0; second < length; ++second) loop.Step(1001ms);
    EXPECT_EQ(room.Timeleft.Get(), 0);
    // A clock at zero is not yet the end; the battle finishes on the following tick, which the
    // next wait allows for.
    EXPECT_FALSE(room.HasBattleFinished.Get());
    WaitForWindow(UIWindowId::BattleFinishedTDMStatisticsWindow, 1100ms);
    EXPECT_EQ(room.TeamVictory, TeamType::None);
    const LocalServer::Account stored = server.Stored();
    EXPECT_FALSE(stored.history.at(0).isVictory);
    EXPECT_TRUE(stored.history.at(0).isDraw);
    // A draw is kept in the history but moves neither of the two counters.
    EXPECT_EQ(stored.model.statistics.defeats + stored.model.statistics.victories, 0);
}

// A game of its own for each run, so that all start from the same clock.
class Replay final : TeamDeathmatch {
public:
    // The temporary game is destroyed before the function returns, so two runs never exist side by
    // side. As the test framework does not run this object, SetUp and TearDown are not called.
    static std::string Of(int seed) { return Replay().Chronicle(seed); }

private:
    // Needed only because the framework's base class declares it pure virtual.
    void TestBody() override {}
};

TEST(Determinism, TheSameSeedGivesTheSameBattle) {
    const std::string first = Replay::Of(7);
    // Guards the comparison below: two battles in which nothing happened would also be equal. The
    // other seed at the end shows that the story does depend on the seed.
    EXPECT_GT(first.size(), 1000U);
    EXPECT_EQ(Replay::Of(7), first);
    EXPECT_NE(Replay::Of(8), first);
}

TEST_F(TeamDeathmatch, NeitherLivesNorBattlesLeaveAnythingBehind) {
    // Each player is reported as his own killer and respawned at once; the time stepped afterwards
    // lets delayed work of the old life run out.
    const auto endAllLives = [&](RoomBattle& battle) {
        for (const auto& [id, player] : battle.Model->Players) {
            battle.Streams->OnDead.Emit({.EntityId = id, .KillerId = id, .WeaponContentId = "weapon_wren"});
            battle.Gateway->Respawn(*player);
        }
        StepFor(1500ms);
    };
    const auto playAndLeave = [&] {
        RoomBattle& battle = Start(DesertLocation, 1);
        // Two rounds come before the count, so that things made once and then kept are already in
        // it.
        endAllLives(battle);
        endAllLives(battle);
        const std::size_t nodes = Node::LiveNodes();
        const std::size_t subscriptions = Signal::LiveSubscriptions();
        for (int life = 0; life < 4; ++life) endAllLives(battle);
        // The slack of 10 is for things that come and go. With three players, four rounds make 12
        // lives, so even one node lost per life would fail.
        EXPECT_LT(Node::LiveNodes(), nodes + 10);
        EXPECT_LT(Signal::LiveSubscriptions(), subscriptions + 10);
        for (const auto& bot : battle.Model->OtherPlayers) EXPECT_EQ(bot->WeaponsModel.Slots.Count(), 2);

        // Weak pointers, so that the test itself does not keep the players alive when it checks
        // that they are gone.
        const std::weak_ptr<PlayerModelBase> self = battle.Model->PlayerSelf;
        const std::weak_ptr<PlayerModelBase> bot = battle.Model->FindPlayer(1);
        battle.Gateway->Leave();
        WaitForLobby();
        StepFor(10s);
        EXPECT_TRUE(self.expired() && bot.expired());
    };

    StartInLobby();
    ExpectRoundsLeaveNothingBehind(playAndLeave, {.What = "a battle", .Times = 1});
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
