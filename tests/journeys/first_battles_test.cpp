// A newcomer's first battles against bots, fought by a scripted player who aims as a person does.
#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>

#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "engine/math/random.h"
#include "engine/reactive/timers.h"
#include "tests/support/newcomer_player.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr int FirstBattles = 5;
constexpr Duration LongestBattle = 310s;
class Newcomer : public GameTest, public testing::WithParamInterface<int> {};

// The bots that a newcomer meets let a player who aims as a person does win about half of the first battles. The line
// printed for each seed gives the scores, own side first.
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
            const NewcomerPlayer player(room, GetParam() * 100 + battle);
            WaitFor("the end of the battle", [&] { return room.Model->Room.HasBattleFinished.Get(); }, LongestBattle);
        }
        const auto& self = room.Model->PlayerSelf->StatisticsModel;
        const auto& model = static_cast<const BattleModelTDM&>(*room.Model);
        const auto& own = const_cast<BattleModelTDM&>(model).TaskOf(room.Model->PlayerSelf->Team);
        const auto& other = &own == &model.Tasks[0] ? model.Tasks[1] : model.Tasks[0];
        record += fmt::format("{}-{} with {} kills and {} deaths; ", own.Count.Get(), other.Count.Get(),
                              self.Kills.Get(), self.Deaths.Get());
        room.Gateway->Quit(false);
        WaitForLobby();
    }
    const auto& history = server.Stored().history;
    ASSERT_EQ(history.size(), static_cast<std::size_t>(FirstBattles));
    const auto victories = std::ranges::count_if(history, [](const auto& result) { return result.isVictory; });
    std::cout << "Seed " << GetParam() << ": " << victories << " won of " << FirstBattles << ": " << record << "\n";
    EXPECT_GE(victories, 1) << record;
    EXPECT_LT(victories, FirstBattles) << record;
}

INSTANTIATE_TEST_SUITE_P(, Newcomer, testing::Values(1, 2, 3));

}  // namespace

}  // namespace Tavrin::Ostra::Client
