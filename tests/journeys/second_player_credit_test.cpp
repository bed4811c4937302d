// The second player of a server plays in a data folder of his own, as at another machine: what he buys and the rewards
// he doubles by video are credited by the server, a report that the server refuses is told to him and gives him
// nothing, and a group that a restart of the server took is gone from both players' lobbies with a word why.
#include <gmock/gmock.h>

#include "local_server/accounts/account.h"
#include "tests/support/room_guest.h"
#include "tests/support/two_players.h"

namespace Tavrin::Ostra::Client {
namespace {

constexpr char GoldPile[] = "bank_gold_100";

class SecondPlayerCredit : public TwoPlayerGame<GameTest> {
protected:
    void Meet(std::optional<std::string> bobsSecret = std::nullopt) {
        server.RestartWith(QuickRoom(BattleModeType::TeamDM, 1));
        bobsSecret ? bob.emplace(server, *bobsSecret) : bob.emplace(server);
        StartInLobby();
        ann.emplace(*this);
        Until("both lobbies", [&] { return a.IsInLobby && b.IsInLobby; });
    }

    void FormAGroup() {
        ann->Do(fmt::format("befriend {}", b.Index));
        Until("the friend request", [&] { return b.FriendRequests == 1; });
        bob->Do(fmt::format("approve {}", a.Index));
        Until("the friendship", [&] { return a.Friends == 1 && b.Friends == 1; });
        ann->Do(fmt::format("invite {}", b.Index));
        Until("the group", [&] { return a.GroupSize == 2 && b.GroupSize == 2; });
    }

    int StoredGold(int index) const { return server.Stored(index).model.money.ValueOr(MoneyType::Gold, 0); }

    void TearDown() override {
        EXPECT_THAT(a.Errors, testing::IsEmpty());
        EXPECT_THAT(b.Errors, testing::IsEmpty());
    }
};

TEST_F(SecondPlayerCredit, BuysWithTheTestStoreAndDoublesABattleRewardByVideo) {
    Meet();
    const int gold = StoredGold(b.Index);
    bob->Do(std::string("buy ") + GoldPile);
    bob->Do("tap test_pay");
    Until("the gold on the server", [&] { return StoredGold(b.Index) == gold + 100 && b.Gold == gold + 100; });

    // The battle's advert opens with the second level.
    for (const int index : {a.Index, b.Index})
        server.Edit([](LocalServer::Account& account) { account.model.level = 1; }, index);
    ShowLevel(1);
    bob->Do("level 1");
    FormAGroup();
    bob->Do("ready");
    Until("readiness", [&] { return a.ReadyMembers == 1; });
    ann->Do("start");
    Until("the fight", [&] { return a.IsFighting && b.IsFighting && b.Other; });
    bob->Do("hunt 1");
    Until("the end", [&] { return a.HasFinished && b.HasFinished; });
    ann->Do("quit");
    bob->Do("quit");
    Until("the rewards", [&] { return a.IsRewardShown && b.IsRewardShown; });

    const int earned = server.Stored(b.Index).undoubledBattle.value().experience;
    bob->Do("tap takeButton");
    Until("the offer of a video", [&] { return Shows(b, UIWindowId::AdvertPopupWindow); });
    bob->Do("tap actionButton");
    Until("the doubling on the server", [&] { return !server.Stored(b.Index).undoubledBattle; });
    const LocalServer::Account stored = server.Stored(b.Index);
    EXPECT_EQ(stored.model.experience, 2 * earned);
    EXPECT_EQ(stored.history.at(0).experience, 2 * earned);
    EXPECT_TRUE(server.Stored(a.Index).undoubledBattle.has_value());
    UntilInLobby("both lobbies again", [] { return true; });
}

TEST_F(SecondPlayerCredit, APaymentReportThatTheServerRefusesIsToldAndGivesNothing) {
    Meet("not the server's secret");
    const int gold = StoredGold(b.Index);
    bob->Do(std::string("buy ") + GoldPile);
    bob->Do("tap test_pay");
    Until("word of the refusal",
          [&] { return b.Toast == "The purchase did not go through: nothing was bought or charged"; });
    EXPECT_EQ(StoredGold(b.Index), gold);
    EXPECT_EQ(b.Gold, gold);
    EXPECT_TRUE(server.Stored(b.Index).paidBankItems.empty());
}

TEST_F(SecondPlayerCredit, AGroupThatARestartTookIsGoneWithAWordAndPressesMeanwhileAreAnswered) {
    Meet();
    FormAGroup();
    server.Stop();
    Until("both to lose the channel", [&] { return !a.IsInLobby && !b.IsInLobby; });
    bob->Do("ready");
    Until("the answer to the press",
          [&] { return b.Toast == "No connection to the server: try again once it is back"; });

    server.Start();
    // Each toast shows for a while of its own, so each is caught when it comes.
    constexpr char Word[] = "Your group broke up: the server restarted";
    bool isAnnTold = false;
    bool isBobTold = false;
    Until("word of the group's end", [&] {
        isAnnTold = isAnnTold || a.Toast == Word;
        isBobTold = isBobTold || b.Toast == Word;
        return isAnnTold && isBobTold;
    });
    Until("both lobbies again", [&] { return a.IsInLobby && b.IsInLobby; });
    EXPECT_EQ(a.GroupSize + b.GroupSize, 0);
    // The lost channel is logged as an error, as it should be.
    a.Errors.clear();
    b.Errors.clear();
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
