// Seeded battles against bots, fought to their end through the real client and referee: what each fighter earns a
// minute stays within the pace that the server's bound is measured against, at every moment within the head start
// that it allows, and the report of each is one that the bound lets through, so that an honest battle is always paid
// in full.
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

int AssistsOf(const PlayerStatisticsModel& statistics) {
    int assists = 0;
    for (const PlayerBattleEvent& event : statistics.Events) assists += IsAssist(event.Event) ? event.Count : 0;
    return assists;
}

// How far beyond what a report may hold any fighter has been at any moment of the battle, as a report of the battle
// left then would be.
class Overshoot {
public:
    Overshoot(const BattleModel& model, std::function<std::int64_t()> fought) : fought(std::move(fought)) {
        for (const auto& [id, player] : model.Players) {
            const PlayerStatisticsModel& statistics = player->StatisticsModel;
            for (const ObservableValue<int>* figure : {&statistics.Kills, &statistics.Deaths, &statistics.Points})
                watching += figure->Subscribe([this, &statistics](int) { LookAt(statistics); });
        }
    }

    LocalServer::BattlePace Most;

private:
    void LookAt(const PlayerStatisticsModel& statistics) {
        using LocalServer::HeadStart;
        const std::int64_t now = fought();
        const auto beyond = [now](double& most, double count, double pace, double head) {
            most = std::max(most, count - LocalServer::MostAfter(now, pace, head));
        };
        beyond(Most.Kills, statistics.Kills.Get(), RichestSeededPace.Kills, HeadStart.Kills);
        beyond(Most.Deaths, statistics.Deaths.Get(), RichestSeededPace.Deaths, HeadStart.Deaths);
        beyond(Most.Assists, AssistsOf(statistics), RichestSeededPace.Assists, HeadStart.Assists);
        beyond(Most.Points, statistics.Points.Get(), RichestSeededPace.Points, HeadStart.Points);
    }

    std::function<std::int64_t()> fought;
    DisposableGroup watching;
};

class BotBattleEarnings : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(BotBattleEarnings, StayWithinTheSeededPaceAndEveryFightersReportIsBelieved) {
    StartInLobby();
    Random::Seed(GetParam());
    RoomBattle& battle = StartOfflineBattle(*this, GetParam() % 2 == 1 ? DesertLocation : HarborLocation);
    const auto& model = static_cast<BattleModelTDM&>(*battle.Model);
    const std::int64_t began = server.Clock.Now();
    Overshoot overshoot(model, [&] { return server.Clock.Now() - began; });
    const Autopilot pilot(battle);
    WaitFor("the end of the battle", [&] { return model.Room.HasBattleFinished.Get(); }, LongestBattle);
    const std::int64_t fought = server.Clock.Now() - began;
    const double minutes = static_cast<double>(fought) / 60'000;
    // A report of the battle left at any moment would have been believed.
    EXPECT_LE(overshoot.Most.Kills, 0);
    EXPECT_LE(overshoot.Most.Deaths, 0);
    EXPECT_LE(overshoot.Most.Assists, 0);
    EXPECT_LE(overshoot.Most.Points, 0);

    const TeamType winner = model.Tasks[0].Count.Get() > model.Tasks[1].Count.Get() ? TeamType::TeamA : TeamType::TeamB;
    EXPECT_LE(std::max(model.Tasks[0].Count.Get(), model.Tasks[1].Count.Get()) / minutes, RichestSeededPace.TeamKills);
    for (const auto& [id, player] : model.Players) {
        const LocalServer::BattleReport report = ReportOf(*player, player->Team == TeamNumber(winner));
        const int assists = AssistsOf(player->StatisticsModel);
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
