// Seeded battles against bots, fought to their end through the real client and referee: what each fighter earns a
// minute stays within the pace that the server's bound is measured against, and the report of each is one that the
// bound lets through, so that an honest battle is always paid in full.
#include <gmock/gmock.h>

#include "client/battle_model/model/battle_model_team.h"
#include "engine/data/enum_names.h"
#include "engine/math/random.h"
#include "local_server/meta/battle_bound.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

using LocalServer::RichestSeededPace;

constexpr Duration LongestBattle = 320s;

bool IsAssist(BattleEvent event) {
    return event == BattleEvent::BattleEvent_Assist_Minor || event == BattleEvent::BattleEvent_Assist_Normal ||
           event == BattleEvent::BattleEvent_Assist_Major;
}

// As the device's referee reports a fighter's battle.
LocalServer::BattleReport ReportOf(const PlayerModelBase& player, bool isVictory) {
    const PlayerStatisticsModel& statistics = player.StatisticsModel;
    LocalServer::BattleReport report{.kills = statistics.Kills.Get(),
                                     .deaths = statistics.Deaths.Get(),
                                     .isVictory = isVictory,
                                     .battleMode = "mode_team",
                                     .battleLocation = DesertLocation,
                                     .hasBattleFinished = true};
    for (const PlayerBattleEvent& event : statistics.Events)
        report.events.push_back({EnumName(event.Event), event.Count});
    return report;
}

class BotBattleEarnings : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(BotBattleEarnings, StayWithinTheSeededPaceAndEveryFightersReportIsBelieved) {
    StartInLobby();
    Random::Seed(GetParam());
    RoomBattle& battle = StartOfflineBattle(*this, GetParam() % 2 == 1 ? DesertLocation : HarborLocation);
    const auto& model = static_cast<BattleModelTDM&>(*battle.Model);
    const std::int64_t began = server.Clock.Now();
    const Autopilot pilot(battle);
    WaitFor("the end of the battle", [&] { return model.Room.HasBattleFinished.Get(); }, LongestBattle);
    const std::int64_t fought = server.Clock.Now() - began;
    const double minutes = static_cast<double>(fought) / 60'000;

    const TeamType winner = model.Tasks[0].Count.Get() > model.Tasks[1].Count.Get() ? TeamType::TeamA : TeamType::TeamB;
    EXPECT_LE(std::max(model.Tasks[0].Count.Get(), model.Tasks[1].Count.Get()) / minutes, RichestSeededPace.TeamKills);
    for (const auto& [id, player] : model.Players) {
        const LocalServer::BattleReport report = ReportOf(*player, player->Team == TeamNumber(winner));
        int assists = 0;
        for (const PlayerBattleEvent& event : player->StatisticsModel.Events)
            assists += IsAssist(event.Event) ? event.Count : 0;
        const int points = player->StatisticsModel.Points.Get();
        SCOPED_TRACE(fmt::format("seed {}, player {}: {} kills, {} deaths, {} assists, {} points in {} s", GetParam(),
                                 id, report.kills, report.deaths, assists, points, fought / 1000));
        EXPECT_LE(report.kills / minutes, RichestSeededPace.Kills);
        EXPECT_LE(report.deaths / minutes, RichestSeededPace.Deaths);
        EXPECT_LE(assists / minutes, RichestSeededPace.Assists);
        EXPECT_LE(points / minutes, RichestSeededPace.Points);

        std::string beyond;
        server.Running().Meta().Transact(
            [&](const LocalServer::Call& call) { beyond = LocalServer::BeyondBound(call, report, fought); }, false);
        EXPECT_EQ(beyond, "");
    }

    // The local player's own report went the real way and was paid.
    WaitFor("the report", [&] { return !server.Stored().history.empty(); });
    EXPECT_EQ(server.Stored().history.front().kills, model.PlayerSelf->StatisticsModel.Kills.Get());
    EXPECT_EQ(server.Stored().history.front().isFinished, true);
}

INSTANTIATE_TEST_SUITE_P(, BotBattleEarnings, testing::Range(1, 9));

}  // namespace

}  // namespace Tavrin::Ostra::Client
