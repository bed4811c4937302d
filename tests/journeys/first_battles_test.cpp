// A newcomer's first battles against bots, fought by a plain player who walks the paths and aims at the nearest enemy.
#include <gmock/gmock.h>

#include <algorithm>

#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int FirstBattles = 5;
constexpr Duration LongestBattle = 310s;
constexpr float SightDistance = 25;
// A moment of surprise, and a hand that moves the mouse at a steady speed.
constexpr double ReactionSeconds = 1.0;
constexpr float DegreesPerSecond = 90;
// Only what lies within the view, and not what is behind.
constexpr float HalfViewDegrees = 45;

// Plays as a newcomer does: walks the paths that the bots walk, and when enemies come into view, stops, takes a moment
// to see the nearest, and turns onto its chest. It never leads a moving target, throws, heals or runs.
class PlainPlayer {
public:
    explicit PlainPlayer(RoomBattle& battle) : battle(battle) {
        running += EveryFrame().Subscribe([this] { Update(); });
        running += battle.Model->PlayerSelf->HealthModel.IsDead.Subscribe([this](bool isDead) {
            goal = nullptr;
            target = nullptr;
            respawn.Dispose();
            if (isDead) respawn = Timer(6s).Subscribe([this] { Gateway().Respawn(*this->battle.Model->PlayerSelf); });
        });
    }

private:
    BattleProxySystem& Gateway() const { return *battle.Gateway; }

    const PlayerOtherModel* NearestInSight(const PlayerSelfModel& self) const {
        const PlayerOtherModel* nearest = nullptr;
        float nearestDistance = SightDistance;
        for (const auto& enemy : battle.Model->EnemyPlayers) {
            if (enemy->HealthModel.IsDead.Get() || !enemy->PlayerVisualDataProvider()) continue;
            const Vec3 chest = enemy->PlayerVisualDataProvider()->GetAimTrigger().Position();
            const Node& body = *self.RootObject();
            const float distance = glm::distance(chest, body.Position());
            const Vec3 toward = Normalized(Vec3(chest.x - body.Position().x, 0, chest.z - body.Position().z));
            const bool inView = glm::dot(toward, body.Forward()) > std::cos(glm::radians(HalfViewDegrees));
            if (distance >= nearestDistance || !inView || !CanSee(self, chest)) continue;
            nearest = enemy.get();
            nearestDistance = distance;
        }
        return nearest;
    }

    void Update() {
        const PlayerSelfModel& self = *battle.Model->PlayerSelf;
        if (self.HealthModel.IsDead.Get()) return;
        const PlayerOtherModel* const nearest = NearestInSight(self);
        if (nearest != target) {
            target = nearest;
            seenAt = Time::Now();
        }
        if (!target) return Patrol(self);
        StandStill(self);
        if (Time::Now() - seenAt < ReactionSeconds) return;
        TurnToward(self, target->PlayerVisualDataProvider()->GetAimTrigger().Position(),
                   DegreesPerSecond * Time::Delta());
    }

    void Patrol(const PlayerSelfModel& self) {
        const CoreBotPathPointContainer& paths = battle.Location->CoreBotPathPointContainer;
        const Vec3 position = self.RootObject()->Position() + Axis::Up;
        if (!goal) goal = &paths.GetNearestPathPoint(position);
        if (glm::distance(position, goal->Anchor) < 1) goal = &paths.GetNextPathPoint(*goal);
        WalkToward(self, goal->Anchor);
    }

    RoomBattle& battle;
    const CoreBotPathPoint* goal = nullptr;
    const PlayerOtherModel* target = nullptr;
    double seenAt = 0;
    Subscription respawn;
    DisposableGroup running;
};

class Newcomer : public GameTest, public testing::WithParamInterface<int> {};

// The bots that a newcomer meets let a player who only aims win some of the first battles, and lose some.
TEST_P(Newcomer, WinsSomeOfTheFirstBattlesButNotAll) {
    StartInLobby();
    std::string record;
    for (int battle = 0; battle < FirstBattles; ++battle) {
        Random::Seed(GetParam() * 100 + battle);
        RequestBattle();
        WaitFor("the fight", [&] {
            const RoomBattle* room = CurrentBattle(*this);
            return room && room->Model->Room.State.Get() == RoomState::Battle;
        });
        RoomBattle& room = *CurrentBattle(*this);
        {
            const PlainPlayer player(room);
            WaitFor("the end of the battle", [&] { return room.Model->Room.HasBattleFinished.Get(); }, LongestBattle);
        }
        const auto& self = room.Model->PlayerSelf->StatisticsModel;
        const auto& model = static_cast<const BattleModelTDM&>(*room.Model);
        record += fmt::format("{}-{} with {} kills and {} deaths; ", model.Tasks[0].Count.Get(),
                              model.Tasks[1].Count.Get(), self.Kills.Get(), self.Deaths.Get());
        room.Gateway->Quit(false);
        WaitForLobby();
    }
    const auto& history = server.Stored().history;
    ASSERT_EQ(history.size(), static_cast<std::size_t>(FirstBattles));
    const auto victories = std::ranges::count_if(history, [](const auto& result) { return result.isVictory; });
    EXPECT_GE(victories, 1) << record;
    EXPECT_LT(victories, FirstBattles) << record;
}

INSTANTIATE_TEST_SUITE_P(, Newcomer, testing::Values(1, 2, 3));

}  // namespace

}  // namespace Tavrin::Ostra::Client
