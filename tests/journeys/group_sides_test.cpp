// A group's battle as its member sees it: on one side when the room holds others, told before the fight when it
// holds nobody else and the group faces itself.
#include <gmock/gmock.h>

#include "client/battle_model/gateway/battle_proxy_system_model.h"
#include "client/meta_client/meta_package.h"
#include "client/meta_client/model/meta_model.h"
#include "tests/support/guest_battle.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {

namespace {

class GroupSides : public GameTest {
protected:
    // The player and a friend came as a group; the rival, if any, from the queue. Enters the room as the group's
    // start does, and waits for the countdown.
    void Enter(bool withRival) {
        // Seconds as long as a player's, so that the countdown stays to be read.
        LocalServer::RoomRules rules = QuickRoom(BattleModeType::TeamDM);
        rules.Second = 1s;
        server.RestartWith(rules);
        StartInLobby();
        mate.emplace(*this, server);
        const int self = System<MetaModel>().Index;
        LocalServer::RoomOrder order{DesertLocation, {self, mate->Index}, {self, mate->Index}};
        if (withRival) {
            rival.emplace(*this, server);
            order.UserIndexes.push_back(rival->Index);
        }
        const MatchFoundData match = server.Running().Rooms().OpenRoom(order);
        // In this order, sides shared out by turns would put the player with the rival.
        Expect((!rival || rival->Join(match)) && mate->Join(match), "The others were not let in.");

        MatchmakingToBattlePayload payload{MetaDataGatherer(Machine()).Gather(), match.roomId, match.modeId,
                                           match.locationId};
        payload.GroupMates = {mate->Index};
        Machine().ChangeState(GameStateType::Battle, payload);
        pace = KeepRealTime();
        WaitForWindow(UIWindowId::BattleStart);
    }

    bool IsMateAnEnemy() const {
        const BattleModel& model = *CurrentBattle(*this)->Model;
        return std::ranges::any_of(model.EnemyPlayers.Items(),
                                   [&](const auto& enemy) { return enemy->Index == mate->Index; });
    }

    std::optional<RoomGuest> mate;
    std::optional<RoomGuest> rival;
    Subscription pace;
};

TEST_F(GroupSides, FriendsShareASideAgainstTheOthersWithoutAWord) {
    Enter(true);
    EXPECT_FALSE(Testing::TryFindShown("groupRivalsText"));
    EXPECT_FALSE(IsMateAnEnemy());
    const BattleModel& model = *CurrentBattle(*this)->Model;
    ASSERT_EQ(model.EnemyPlayers.Items().size(), 1U);
    EXPECT_EQ(model.EnemyPlayers.Items().at(0)->Index, rival->Index);
}

// The room's word that a player's link is gone is said of a friend alone: the rivals come and go unannounced.
TEST_F(GroupSides, OnlyAFriendWhoseGameIsGoneIsToldOf) {
    Enter(true);
    const RoomBattle& battle = *CurrentBattle(*this);
    const auto playerOf = [&](int index) {
        for (const auto& [id, player] : battle.Model->Players) {
            if (player->Index == index) return id;
        }
        throw std::runtime_error("No such player in the battle.");
    };
    battle.Streams->OnDisconnected.Emit(playerOf(rival->Index));
    Step();
    EXPECT_FALSE(Testing::TryFindShown("messageText"));
    battle.Streams->OnDisconnected.Emit(playerOf(mate->Index));
    Step();
    EXPECT_THAT(Testing::ShownText("messageText"),
                testing::EndsWith("has lost the connection: the battle keeps their place"));
}

TEST_F(GroupSides, AGroupAloneIsToldBeforeTheFightThatItFacesItself) {
    Enter(false);
    EXPECT_EQ(Testing::ShownText("groupRivalsText"),
              "Nobody else was looking for a battle, so your group fights against each other this time.");
    EXPECT_TRUE(IsMateAnEnemy());
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
