// Two strangers become friends, form a group and fight together, each in a process of his own and by touch alone.
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/support/online_player.h"
#include "tests/support/room_guest.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr Duration Patience = 180s;
constexpr const char* Watched =
    "watch mailButton/notificationImage groupsView/slot1 onlineImage readyButton leaveButton approveButton spinner";

// Ann plays in this process and Bob in the other; `a` and `b` are their latest reports.
class FriendsJourney : public GameTest {
protected:
    void Until(std::string_view what, const std::function<bool()>& condition) {
        const auto isMet = [&] {
            a = ann->Report();
            b = bob->Report();
            return condition();
        };
        if (StepUntil(isMet, Patience)) return;
        Fail(fmt::format("Waited in vain for {}.\nAnn: {}\nBob: {}\n{}", what, ToJson(a), ToJson(b), GameLog()));
    }

    static bool Shows(const PlayerReport& who, UIWindowId window) { return who.TopWindow == static_cast<int>(window); }

    void AnnTaps(const std::string& id, UIWindowId then) {
        ann->Do("tap " + id);
        Until(id, [&] { return Shows(a, then); });
    }

    void BobTaps(const std::string& id, UIWindowId then) {
        bob->Do("tap " + id);
        Until(id, [&] { return Shows(b, then); });
    }

    void TearDown() override {
        EXPECT_THAT(a.Errors, testing::IsEmpty());
        EXPECT_THAT(b.Errors, testing::IsEmpty());
    }

    std::optional<SecondPlayer> bob;
    std::optional<OnlinePlayer> ann;
    PlayerReport a;
    PlayerReport b;
};

TEST_F(FriendsJourney, StrangersBefriendEachOtherFightAsAGroupAndPartAgain) {
    server.RestartWith(QuickRoom(BattleModeType::SoloDM, 1));
    bob.emplace(server);
    StartInLobby();
    ann.emplace(*this);
    ann->Do(Watched);
    bob->Do(Watched);
    Until("both lobbies", [&] { return a.IsInLobby && b.IsInLobby && Shows(a, UIWindowId::MainWindow); });
    EXPECT_FALSE(b.Sees("mailButton/notificationImage"));
    // Friends open at the fourth level.
    for (const int index : {a.Index, b.Index})
        server.Edit([](LocalServer::Account& account) { account.model.level = 3; }, index);
    ann->Do("level 3");
    bob->Do("level 3");

    AnnTaps("friendsButton", UIWindowId::FriendsWindow);
    AnnTaps("inviteButton", UIWindowId::InviteFriendWindow);
    ann->Do("tap inviteField");
    ann->Do(fmt::format("type {}", b.Index));
    AnnTaps("inviteButton", UIWindowId::FriendsWindow);
    Until("the mail badge", [&] { return b.Sees("mailButton/notificationImage"); });
    EXPECT_EQ(server.Stored(b.Index).model.incomingFriendRequests.at(0).index, a.Index);

    BobTaps("mailButton", UIWindowId::MailWindow);
    Until("the request", [&] { return b.Sees("approveButton"); });
    bob->Do("tap approveButton");
    Until("the friendship", [&] { return a.Friends == 1 && b.Friends == 1 && !b.Sees("approveButton"); });
    EXPECT_EQ(server.Stored(a.Index).model.friends.at(0).index, b.Index);
    EXPECT_TRUE(server.Stored(b.Index).model.incomingFriendRequests.empty());
    Until("Bob online in Ann's friends", [&] { return a.Sees("onlineImage"); });
    Until("the mail to wait no more", [&] { return !b.Sees("spinner"); });
    BobTaps("backButton", UIWindowId::MainWindow);
    EXPECT_FALSE(b.Sees("mailButton/notificationImage"));

    AnnTaps("groupButton", UIWindowId::GroupsWindow);
    AnnTaps("addButton", UIWindowId::GroupsManagementWindow);
    AnnTaps("addButton", UIWindowId::GroupsWindow);
    Until("the group", [&] { return a.GroupSize == 2 && b.GroupSize == 2; });
    Until("the group window to wait no more", [&] { return !a.Sees("spinner"); });
    AnnTaps("backButton", UIWindowId::FriendsWindow);
    AnnTaps("backButton", UIWindowId::MainWindow);
    Until("both group panels", [&] { return a.Sees("groupsView/slot1") && b.Sees("groupsView/slot1"); });

    ASSERT_TRUE(b.Sees("readyButton"));
    bob->Do("tap readyButton");
    Until("Bob ready", [&] { return a.ReadyMembers == 1 && a.IsInLobby && b.IsInLobby; });
    ann->Do("tap battleButton");
    Until("the fight", [&] { return a.IsFighting && b.IsFighting && a.Other && b.Other; });
    EXPECT_EQ(a.OtherNickname, b.Nickname) << "The other is a real player, not a bot.";
    EXPECT_EQ(b.OtherNickname, a.Nickname);

    ann->Do("hunt 1");
    Until("the end", [&] { return a.HasFinished && b.HasFinished && a.Sees("leaveButton") && b.Sees("leaveButton"); });
    ann->Do("tap leaveButton");
    bob->Do("tap leaveButton");
    Until("the rewards", [&] { return a.IsRewardShown && b.IsRewardShown; });
    EXPECT_TRUE(server.Stored(a.Index).history.at(0).isVictory);
    EXPECT_FALSE(server.Stored(b.Index).history.at(0).isVictory);
    ann->Do("tap closeButton");
    bob->Do("tap closeButton");
    // A level up, the tasks' report, the league's and the marathon come before the lobby, each passed once by its own
    // button.
    // The daily gifts keep the player until today's is taken.
    const auto pass = [](const PlayerReport& who, int& passed) -> std::string {
        if (who.TopWindow == passed) return "";
        const bool giftTaken = passed == static_cast<int>(UIWindowId::RewardWindow);
        passed = who.TopWindow;
        if (Shows(who, UIWindowId::LevelUpWindow)) return "tap takeButton";
        if (Shows(who, UIWindowId::IndividualMarathonWindow))
            return giftTaken ? "tap closeButton" : "tap buttonView/actionButton";
        if (Shows(who, UIWindowId::RewardWindow)) return "tap closeButton";
        if (Shows(who, UIWindowId::TasksWindow) || Shows(who, UIWindowId::LeagueWindow)) return "tap nextButton";
        if (Shows(who, UIWindowId::LeagueProgressWindow) || Shows(who, UIWindowId::MarathonWindow))
            return "tap backButton";
        passed = -1;
        return "";
    };
    int annPassed = -1;
    int bobPassed = -1;
    // A frame of the lobby passes between two of them, so they are passed until the group is seen back in the lobby.
    Until("the group back in the lobby, unready", [&] {
        if (const std::string command = pass(a, annPassed); !command.empty()) ann->Do(command);
        if (const std::string command = pass(b, bobPassed); !command.empty()) bob->Do(command);
        return Shows(a, UIWindowId::MainWindow) && Shows(b, UIWindowId::MainWindow) && a.GroupSize == 2 &&
               b.GroupSize == 2 && a.ReadyMembers + b.ReadyMembers == 0 && b.Sees("readyButton");
    });

    ann->Do("tap groupsView/slot1/removeButton");
    Until("Bob to be told", [&] { return b.GroupSize == 0 && b.Toast == "You were removed from the group"; });
    Until("Ann to be told", [&] { return a.Toast == "Everyone else left: the group is no more"; });
    EXPECT_FALSE(b.Sees("groupsView/slot1"));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
