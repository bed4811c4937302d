// Two strangers become friends, form a group and fight together, each in a process of his own and by touch alone.
#include <gmock/gmock.h>

#include "tests/support/room_guest.h"
#include "tests/support/two_players.h"

namespace Tavrin::Ostra::Client {

namespace {

// Sent to both players before anything else is asked of them. Each name that the test passes to
// Sees is in this list, so keep the two in step.
constexpr const char* Watched =
    "watch mailButton/notificationImage groupsView/slot1 onlineImage readyButton leaveButton approveButton spinner";

class FriendsJourney : public TwoPlayerGame<GameTest> {
protected:
    // GoogleTest runs this even when an ASSERT has ended the test early, so errors gathered from
    // either player still come to light.
    void TearDown() override {
        EXPECT_THAT(a.Errors, testing::IsEmpty());
        EXPECT_THAT(b.Errors, testing::IsEmpty());
    }
};

TEST_F(FriendsJourney, StrangersBefriendEachOtherFightAsAGroupAndPartAgain) {
    // The rules are set before either player connects. In a solo battle the two members of the
    // group are opponents, which is why one wins and the other loses at the end.
    server.RestartWith(QuickRoom(BattleModeType::SoloDM, 1));
    bob.emplace(server);
    StartInLobby();
    // Ann plays the fixture's own game, so her screen can also be searched directly with the
    // Testing helpers; Bob's is known only through what he reports in b.
    ann.emplace(*this);
    ann->Do(Watched);
    bob->Do(Watched);
    Until("both lobbies", [&] { return a.IsInLobby && b.IsInLobby && Shows(a, UIWindowId::MainWindow); });
    EXPECT_FALSE(b.Sees("mailButton/notificationImage"));
    // Friends open at the fourth level.
    for (const int index : {a.Index, b.Index})
        server.Edit([](LocalServer::Account& account) { account.model.level = 3; }, index);
    // The loop above changed only the accounts on the server; this brings the running games to the
    // same level. Levels count from 0, so 3 is the fourth.
    ann->Do("level 3");
    bob->Do("level 3");

    AnnTaps("friendsButton", UIWindowId::FriendsWindow);
    AnnTaps("inviteButton", UIWindowId::InviteFriendWindow);
    ann->Do("tap inviteField");
    // The friend is asked by account index, not by nickname.
    ann->Do(fmt::format("type {}", b.Index));
    // Shares its name with the button that opened this window; the window expected afterwards
    // tells the two taps apart.
    AnnTaps("inviteButton", UIWindowId::FriendsWindow);
    Until("the mail badge", [&] { return b.Sees("mailButton/notificationImage"); });
    // The sender's list shows whom she has asked, as waiting.
    Until("the request in Ann's list", [&] { return Testing::TryFindShown("requestRow") != nullptr; });
    EXPECT_EQ(Testing::ShownText("requestRow"), b.Nickname);
    // A waiting request fills the list, so the text for an empty one is gone although Ann has no
    // friend yet.
    EXPECT_TRUE(Testing::TryFindShown("noFriendsText") == nullptr);
    EXPECT_EQ(server.Stored(b.Index).model.incomingFriendRequests.at(0).index, a.Index);

    BobTaps("mailButton", UIWindowId::MailWindow);
    Until("the request", [&] { return b.Sees("approveButton"); });
    bob->Do("tap approveButton");
    Until("the friendship", [&] { return a.Friends == 1 && b.Friends == 1 && !b.Sees("approveButton"); });
    EXPECT_EQ(server.Stored(a.Index).model.friends.at(0).index, b.Index);
    EXPECT_TRUE(Testing::TryFindShown("requestRow") == nullptr) << "An answered request waits no more.";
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

    // An ASSERT, since without this button the steps below could not go on.
    ASSERT_TRUE(b.Sees("readyButton"));
    bob->Do("tap readyButton");
    // Ann herself is not counted: one ready member is enough for a group of two to start.
    Until("Bob ready", [&] { return a.ReadyMembers == 1 && a.IsInLobby && b.IsInLobby; });
    ann->Do("tap battleButton");
    Until("the fight", [&] { return a.IsFighting && b.IsFighting && a.Other && b.Other; });
    EXPECT_EQ(a.OtherNickname, b.Nickname) << "The other is a real player, not a bot.";
    EXPECT_EQ(b.OtherNickname, a.Nickname);

    // Bob gets no order for the fight, so Ann is the one who should win it.
    ann->Do("hunt 1");
    // The leave buttons are awaited along with the end because both are tapped next.
    Until("the end", [&] { return a.HasFinished && b.HasFinished && a.Sees("leaveButton") && b.Sees("leaveButton"); });
    ann->Do("tap leaveButton");
    bob->Do("tap leaveButton");
    Until("the rewards", [&] { return a.IsRewardShown && b.IsRewardShown; });
    // Throws if no battle was recorded, so a lost report fails here too.
    EXPECT_TRUE(server.Stored(a.Index).history.at(0).isVictory);
    EXPECT_FALSE(server.Stored(b.Index).history.at(0).isVictory);
    UntilInLobby("the group back in the lobby, unready", [&] {
        return a.GroupSize == 2 && b.GroupSize == 2 && a.ReadyMembers + b.ReadyMembers == 0 && b.Sees("readyButton");
    });

    // Slot 1 of Ann's panel holds Bob. A group of one does not remain: his size falls to 0, and
    // each side gets its own message.
    ann->Do("tap groupsView/slot1/removeButton");
    Until("Bob to be told", [&] { return b.GroupSize == 0 && b.Toast == "You were removed from the group"; });
    Until("Ann to be told", [&] { return a.Toast == "You removed the last member: the group is no more"; });
    EXPECT_FALSE(b.Sees("groupsView/slot1"));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
