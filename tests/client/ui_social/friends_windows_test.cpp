/*
 * Drives the friends, group, invitation and mail windows with data put straight into the client's
 * models, with no server round trip to create it. Befriend() and FormGroup() change the reactive
 * models, and a couple of steps later an open window has to show the change. Groups can be
 * replaced while a window is open, which is how a test moves from one situation to the next.
 * Refusals are read from the toast, and where it matters the server's account or the spinner shows
 * that nothing was sent.
 */
#include <gmock/gmock.h>

#include "client/core/ui_framework/ui_stack.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/groups_system.h"
#include "client/ui_social/friends/ui_friends_window.h"
#include "client/ui_social/friends/ui_groups_window.h"
#include "client/ui_social/friends/ui_invite_friend_window.h"
#include "client/ui_social/friends/ui_mail_window.h"
#include "engine/ui/widgets/text.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

// The lobby, with friends and a group as the push channel would have brought them.
class FriendsWindows : public GameTest {
protected:
    FriendsWindows() {
        StartInLobby();
        ReachLevel(3);
    }

    MetaModel& Model() const { return System<MetaModel>(); }
    int Self() const { return Model().Index; }
    GroupModel& Group() const { return System<GroupsSystem>().Group; }

    // The friend is added without looking for one with the same index, so each index should be
    // used once per test.
    void Befriend(int index, const std::string& nickname, int level = 0, bool online = true) const {
        auto friendModel = std::make_shared<FriendModel>(index);
        friendModel->Nickname.Set(nickname);
        friendModel->Level.Set(level);
        friendModel->Online.Set(online);
        Model().Friends.Friends.Add(friendModel);
    }

    // Members after the player; the first is the leader.
    void FormGroup(int leaderIndex, std::vector<GroupUser> others) const {
        // The index is a float in GroupUser, and braces do not allow an int variable to be
        // narrowed, hence the cast. The list was passed by value, so the insertion leaves the
        // caller's list alone. The player is entered as present but not ready.
        others.insert(others.begin(), GroupUser{static_cast<float>(Self()), "me", 1, 0, true, false});
        // The leader is whoever this index names, whatever the place in the list. It is set before
        // the members, so that whatever reacts to the new list finds the right leader.
        Group().LeaderIndex.Set(leaderIndex);
        Group().IsInited.Set(true);
        Group().Users.ReplaceAll(std::move(others));
    }

    void Open(std::string_view button, UIWindowId window) {
        finger.Tap(button);
        WaitForWindow(window);
    }

    static std::string Toast() { return ShownText("messageText"); }
};

TEST(UserIndex, IsTheWholeTextAsA32BitNumber) {
    EXPECT_EQ(ParseUserIndex("12"), 12);
    EXPECT_EQ(ParseUserIndex("2147483647"), 2147483647);
    // One more than the largest 32-bit number is refused, not wrapped around, and neither spaces
    // nor a plus sign are skipped.
    for (const char* bad : {"", " ", "12a", "a12", " 12", "12 ", "2147483648", "+3", "1.5", "-"})
        EXPECT_EQ(ParseUserIndex(bad), std::nullopt) << '"' << bad << '"';
}

TEST_F(FriendsWindows, ABadNumberIsRefusedInPlaceAndTheOwnOneAfterClosing) {
    Open("friendsButton", UIWindowId::FriendsWindow);
    // Neither text is a valid number, so the window stays open for another try and has to be left
    // with the back key.
    for (const std::string typed : {"", "2147483648"}) {
        Open("inviteButton", UIWindowId::InviteFriendWindow);
        finger.Tap("inviteField");
        finger.Type(typed);
        finger.Tap("inviteButton");
        Step(3);
        EXPECT_EQ(Toast(), "That is not a player's number");
        EXPECT_TRUE(IsOpen(UIWindowId::InviteFriendWindow));
        finger.Back();
        WaitForWindow(UIWindowId::FriendsWindow);
    }
    TakeErrors();

    Open("inviteButton", UIWindowId::InviteFriendWindow);
    finger.Tap("inviteField");
    // The player's own number is well formed, so it passes the check of the text and the window
    // closes; the refusal comes afterwards, with a message of its own.
    finger.Type(std::to_string(Self()));
    finger.Tap("inviteButton");
    Step(3);
    EXPECT_FALSE(IsOpen(UIWindowId::InviteFriendWindow));
    EXPECT_EQ(Toast(), "You cannot befriend yourself");
    // A request sent by mistake would have time to reach the server before its account is read.
    StepFor(1s);
    EXPECT_TRUE(server.Stored(Self()).model.outgoingFriendRequests.empty());
}

TEST_F(FriendsWindows, FriendsShowTheirPresenceAndOneInTheGroupCannotBeRemoved) {
    Befriend(901, "<b>Ann</b>", 0, true);
    Befriend(902, "Bob", 4, true);
    Befriend(903, "Cid", 2, false);
    // The last two flags are presence and readiness. Cid is absent but still marked ready, the
    // case in which presence has to win.
    FormGroup(Self(), {{901, "<b>Ann</b>", 1, 0, true, true}, {903, "Cid", 1, 2, false, true}});
    Open("friendsButton", UIWindowId::FriendsWindow);

    EXPECT_EQ(ShownText("friendsCounterText"), "3");
    EXPECT_EQ(ShownText("friendsOnlineText"), "online: 2");
    EXPECT_FALSE(TryFindShown("noFriendsText"));
    // The anchor's first child is the list, and the rows are the children of that list.
    const auto& rows = FindShown("friendAnchor").Children().front()->Children();
    ASSERT_EQ(rows.size(), 3U);
    // Each row has all the images and only shows some, so the lookup has to succeed and visibility
    // is asked separately.
    const auto shows = [&](std::size_t row, std::string_view id) { return rows[row]->TryFind(id)->IsShown(); };
    EXPECT_EQ(rows[0]->Find<ui::Text>("nicknameText").GetText(), "<b>Ann</b>");
    // A stored level of 0 is shown as 1.
    EXPECT_EQ(rows[0]->Find<ui::Text>("levelText").GetText(), "Level 1");
    EXPECT_TRUE(shows(0, "readyImage") && !shows(0, "onlineImage"));
    EXPECT_TRUE(shows(1, "onlineImage") && !shows(1, "readyImage"));
    EXPECT_TRUE(shows(2, "offlineImage") && !shows(2, "readyImage")) << "An absent member is not shown ready.";

    // Ann is the one tapped because she is both a friend and a member of the group.
    finger.Tap(rows[0]->Find("removeButton"));
    Step(2);
    EXPECT_EQ(Toast(), "This friend is in your group");
    EXPECT_FALSE(Testing::TryFindShown("spinner")) << "A refusal sends nothing and does not wait.";
}

TEST_F(FriendsWindows, WithoutFriendsTheListSaysSoAndOffersNoGroup) {
    Open("friendsButton", UIWindowId::FriendsWindow);
    EXPECT_TRUE(TryFindShown("noFriendsText"));
    EXPECT_FALSE(TryFindShown("groupButton"));
    EXPECT_EQ(ShownText("friendsCounterText"), "0");
    EXPECT_EQ(ShownText("friendsOnlineText"), "online: 0");

    // The friend arrives while the window is open, so the list and the group button have to follow
    // the model without being reopened.
    Befriend(905, "Dee");
    Step(2);
    EXPECT_FALSE(TryFindShown("noFriendsText"));
    EXPECT_TRUE(TryFindShown("groupButton"));
}

TEST_F(FriendsWindows, AMemberLeavesOnlyHimselfAndTheLeaderKicksAnyoneUntilTheGroupIsFull) {
    Befriend(911, "Lead");
    // The player is first in the list here, but 911 leads.
    FormGroup(911, {{911, "Lead", 1, 0, true, false}});
    UIStack::Instance().Open<UIGroupsWindow>(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::GroupsWindow);
    EXPECT_FALSE(TryFindShown("groupsView/addButton")) << "Only the leader adds.";
    // Gives one entry for each row that has a kick button, shown or not. Rows without one are
    // skipped, so the length of the result also tells how many members are listed.
    const auto kicks = [] {
        std::vector<bool> shown;
        for (ui::Element* row : FindShown("viewAnchor").Children().front()->Children()) {
            if (ui::Element* kick = row->TryFind("kickButton")) shown.push_back(kick->IsShown());
        }
        return shown;
    };
    // The player's own row comes first: a member may remove himself but not the leader.
    EXPECT_EQ(kicks(), (std::vector{true, false}));
    EXPECT_FALSE(TryFindShown("addButton"));
    EXPECT_FALSE(TryFindShown("startButton"));

    // The player now leads and every row can be removed, his own included. The start button
    // appears although his own ready flag is false, so only the others' readiness counts.
    FormGroup(Self(), {{911, "Lead", 1, 0, true, true}, {912, "Two", 1, 0, true, true}});
    Step(2);
    EXPECT_EQ(kicks(), (std::vector{true, true, true}));
    EXPECT_TRUE(TryFindShown("addButton"));
    EXPECT_TRUE(TryFindShown("startButton"));
    // With the player these are four. The third of the others is not ready, so this one change
    // takes away both the add and the start button.
    FormGroup(Self(),
              {{911, "Lead", 1, 0, true, true}, {912, "Two", 1, 0, true, true}, {913, "Tri", 1, 0, true, false}});
    Step(2);
    EXPECT_FALSE(TryFindShown("addButton")) << "A group of four is full.";
    EXPECT_FALSE(TryFindShown("startButton")) << "Not everyone is ready.";
}

TEST_F(FriendsWindows, OneWhoIsRemovedGoesBackToTheOpenerAndIsToldWhy) {
    FormGroup(Self(), {{921, "Pal", 1, 0, true, true}});
    Step(2);
    EXPECT_EQ(ShownText("groupsView/slot1/groupUserText"), "Pal");
    Open("friendsButton", UIWindowId::FriendsWindow);
    // The group button is offered only when there are friends, so one is added before it is
    // tapped.
    Befriend(921, "Pal");
    Open("groupButton", UIWindowId::GroupsWindow);

    // The signal carries a text key, and the toast shows the translated sentence. The group window
    // was opened from the friends window, so that is where the player returns, not to the lobby.
    System<GroupsSystem>().Kicked.Emit("item_group_disband_body");
    WaitForWindow(UIWindowId::FriendsWindow);
    EXPECT_EQ(Toast(), "Everyone else left: the group is no more");
    // No good news, and no one's fault.
    EXPECT_TRUE(TryFindShown("plainImage"));
    EXPECT_FALSE(TryFindShown("okayImage"));
}

TEST_F(FriendsWindows, AWaitEndsWithItsWindowAndTouchesNothingAfter) {
    Model().Friends.IncomingFriendsRequests.Add({931, 1'767'000'000'000, "<i>Eve</i>"});
    Step(2);
    EXPECT_TRUE(TryFindShown("mailButton/notificationImage"));
    const auto model = UIStack::Instance().Open<UIMailWindow>();
    WaitForWindow(UIWindowId::MailWindow);
    // Tags in a nickname are escaped, so the name appears as typed and does not format the
    // sentence.
    EXPECT_THAT(ShownText("requestMessageText"), testing::StartsWith(ui::EscapeTags("<i>Eve</i>") + " wants"));
    finger.Tap("rejectButton");
    // The rest of the test is about a request still under way, so it ends here if there is none.
    ASSERT_TRUE(TryFindShown("spinner"));
    finger.Back();
    EXPECT_TRUE(IsOpen(UIWindowId::MailWindow)) << "The back key waits while the window does.";

    // Unlike the back key, this closes the window even while it waits.
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::MainWindow);
    // The model is read through the pointer kept from opening, after its window has closed.
    // Leaving must already have ended the wait.
    EXPECT_FALSE(model->AsyncState.Get());
    bool touched = false;
    // The subscription is kept in a variable until the end of the wait, and only changes from here
    // on set the flag. The next 1.5 seconds leave room for the late answer to the rejection.
    const Subscription watching = model->AsyncState.Stream().Subscribe([&] { touched = true; });
    StepFor(1500ms);
    EXPECT_FALSE(touched);
    TakeErrors();
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
