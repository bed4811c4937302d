/*
 * Plays two clients, Ann and Bob, against one server to check friendships and groups. A test sends
 * an action from one client and then polls the models of one or both, because the result comes
 * back as a push over the persistent connection. That connection has to be open, and ConnectedInit
 * called on the groups and friends systems, before a client is used here. Lists are compared by
 * exact count, so each helper relies on the state that the steps before it left.
 */
#include <thread>

#include "client/core/persistence/user_local_settings_system.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/social/friends_system.h"
#include "client/meta_features/social/groups_system.h"
#include "engine/async/waits.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

// `player` is Ann; Bob plays on another device.
class SocialTest : public MetaTest {
protected:
    // Only Bob logs in here, since Ann is the base fixture's own player. The base goes first
    // because Bob talks to its server.
    void SetUp() override {
        MetaTest::SetUp();
        Await(bob.LogIn());
        Connect(ann);
        Connect(bob);
    }

    // Also serves to reconnect after a Disconnect. ConnectedInit comes after the awaited Connect
    // each time, and the lists changed in the meantime are expected to arrive after it.
    void Connect(MetaPlayer& who) {
        Await(who.Get<PersistentConnectionSystem>().Connect());
        who.Get<GroupsSystem>().ConnectedInit();
        who.Get<FriendsSystem>().ConnectedInit();
    }

    // A push is not announced, so the game's clock cannot wait for it: real time must pass too.
    bool Eventually(const std::function<bool()>& condition) {
        // The comma sleeps for 2 ms of real time and then gives the condition as the result, so
        // every check is preceded by a pause. False means that the 200 s ran out, hence the
        // assertions around the calls.
        return StepUntil([&] { return std::this_thread::sleep_for(2ms), condition(); }, 200s);
    }

    static int Index(MetaPlayer& who) { return who.Model().Index; }
    static FriendsModel& Lists(MetaPlayer& who) { return who.Model().Friends; }
    static GroupModel& Group(MetaPlayer& who) { return who.Get<GroupsSystem>().Group; }

    // Expects no other request on either side, as it waits for a count of exactly one. It returns
    // void because ASSERT_TRUE needs that, and a failure ends only this helper, not the calling
    // test.
    void AnnAsksBob() {
        Get<FriendsSystem>().SendFriendRequest(Index(bob));
        ASSERT_TRUE(Eventually([&] {
            return Lists(bob).IncomingFriendsRequests.Count() == 1 && Lists(ann).OutgoingFriendRequests.Count() == 1;
        }));
    }

    // Both players must start without friends or open requests. Approving takes the asker first
    // and the approver second.
    void Befriend() {
        AnnAsksBob();
        bob.Get<FriendsSystem>().ApproveFriendRequest(Index(ann), Index(bob));
        ASSERT_TRUE(Eventually([&] { return Lists(ann).Friends.Count() == 1 && Lists(bob).Friends.Count() == 1; }));
    }

    std::string WhyNotAsk(int index) {
        std::string reason;
        Get<FriendsSystem>().CanSendFriendRequest(index, reason);
        return reason;
    }

    // The result of CanStartGroup is dropped and the reason kept: callers take an empty reason to
    // mean that the group may start.
    std::string WhyNotStart(MetaPlayer& who) {
        std::string reason;
        who.Get<GroupsSystem>().CanStartGroup(Index(who), reason);
        return reason;
    }

    MetaPlayer& ann = player;
    // Members of the base are constructed before this one, so the server already exists when its
    // address is asked for.
    MetaPlayer bob{server.Address()};
};

TEST_F(SocialTest, AFriendshipIsAskedRefusedAcceptedAndEndedOnBothSides) {
    EXPECT_EQ(WhyNotAsk(Index(ann)), "item_friend_error_same");
    AnnAsksBob();
    EXPECT_EQ(WhyNotAsk(Index(bob)), "item_friend_error_double");
    bob.Get<FriendsSystem>().RejectFriendRequest(Index(ann), Index(bob));
    // Befriend below asks again and waits for exactly one request on each side, so the refusal
    // must first have cleared both lists.
    ASSERT_TRUE(Eventually(
        [&] { return Lists(ann).OutgoingFriendRequests.IsEmpty() && Lists(bob).IncomingFriendsRequests.IsEmpty(); }));

    Befriend();
    EXPECT_EQ(WhyNotAsk(Index(bob)), "item_friend_error_already_friends");
    EXPECT_EQ(Lists(ann).Friends[0]->Nickname.Get(), bob.Model().UserNickname.Get());

    // Despite its name this call ends an accepted friendship. Bob was the one asked, so either
    // side can end it.
    bob.Get<FriendsSystem>().RemoveFriendRequest(Index(ann));
    EXPECT_TRUE(Eventually([&] { return Lists(ann).Friends.IsEmpty() && Lists(bob).Friends.IsEmpty(); }));
}

TEST_F(SocialTest, WhatWasMissedDuringABattleArrivesAfterItAndOnlyOnce) {
    // The event must itself wait until the other player sees its effect. Only then has the server
    // dealt with it before the absent player reconnects.
    const auto duringBattleOf = [this](MetaPlayer& away, const std::function<void()>& event) {
        away.Get<PersistentConnectionSystem>().Disconnect();
        event();
        Connect(away);
    };
    duringBattleOf(bob, [&] {
        Get<FriendsSystem>().SendFriendRequest(Index(bob));
        ASSERT_TRUE(Eventually([&] { return !Lists(ann).OutgoingFriendRequests.IsEmpty(); }));
    });
    ASSERT_TRUE(Eventually([&] { return !Lists(bob).IncomingFriendsRequests.IsEmpty(); }));
    // Nothing happens while Bob is away: this only makes the server introduce him again with the
    // request already in his list.
    duringBattleOf(bob, [] {});
    duringBattleOf(ann, [&] {
        bob.Get<FriendsSystem>().ApproveFriendRequest(Index(ann), Index(bob));
        ASSERT_TRUE(Eventually([&] { return !Lists(bob).Friends.IsEmpty(); }));
    });
    ASSERT_TRUE(Eventually([&] { return !Lists(ann).Friends.IsEmpty(); }));

    duringBattleOf(ann, [] {});
    // Ann's list is already right before this reconnection, so its content cannot tell when the
    // repeated data has arrived. Waiting for Updated makes sure that the count below is read after
    // it, when a duplicate would show as 2.
    const Task<Unit> introduced = FirstOf(Get<FriendsSystem>().Updated);
    ASSERT_TRUE(Eventually([&] { return introduced.IsDone(); }));
    EXPECT_EQ(Lists(ann).Friends.Count(), 1);
    EXPECT_TRUE(Lists(ann).OutgoingFriendRequests.IsEmpty() && Lists(bob).IncomingFriendsRequests.IsEmpty());
}

TEST_F(SocialTest, NobodyCanAcceptARequestInAnothersName) {
    AnnAsksBob();
    std::string refusal;
    const Subscription listening =
        Get<FriendsSystem>().ErrorHappened.Subscribe([&](const FriendError& error) { refusal = error.message; });
    // These are the very arguments Bob would send in Befriend; only the sender differs. The server
    // therefore has to judge by who is connected, not by the index in the message.
    Get<FriendsSystem>().ApproveFriendRequest(Index(ann), Index(bob));
    EXPECT_TRUE(Eventually([&] { return !refusal.empty(); }));
    // Looks at the server's own record, as an unchanged list on a client would not prove that
    // nothing was stored.
    EXPECT_TRUE(server.Stored(Index(bob)).model.friends.empty());
    TakeErrors();
}

TEST_F(SocialTest, FriendsSeeEachOtherGoAndComeBackEvenAfterTheServerDid) {
    Befriend();
    // The reference is read until the end of the test, so the updates in between must change this
    // entry and not replace it.
    const auto& bobIsOnline = Lists(ann).Friends[0]->Online;
    Await(bob.LogIn());
    ASSERT_TRUE(Eventually([&] { return !bobIsOnline.Get(); })) << "Leaving the lobby closes the channel.";

    server.Stop();
    // The server is started again only once the loss has been noticed, or the clients might never
    // see it go.
    ASSERT_TRUE(Eventually([&] { return !TakeErrors().empty(); }));
    server.Start();
    // Ann is not reconnected by hand: she can see Bob return only if her own system restores the
    // channel.
    Connect(bob);
    EXPECT_TRUE(Eventually([&] { return bobIsOnline.Get() && Lists(bob).Friends[0]->Online.Get(); }));
}

TEST_F(SocialTest, AGroupNeedsFriendsWhoAreReadyAndALeaderToStartIt) {
    EXPECT_FALSE(Get<GroupsSystem>().CanAddUser(Index(bob)));
    Befriend();
    Get<GroupsSystem>().AddUser(Index(bob));
    ASSERT_TRUE(Eventually([&] { return Group(ann).Users.Count() == 2 && Group(bob).Users.Count() == 2; }));
    EXPECT_EQ(WhyNotStart(bob), "item_group_error_leader");
    EXPECT_EQ(WhyNotStart(ann), "item_group_error_not_ready");
    std::string reason;
    EXPECT_FALSE(Get<FriendsSystem>().CanRemoveFriendRequest(Index(bob), reason));
    EXPECT_EQ(reason, "item_friend_error_still_in_group");

    // The count is 2 before and after Bob reports ready. Clearing the list and filling it again
    // would record 0, 1, 2 in place of the single 2.
    std::vector<int> countsSeen;
    const Subscription counting =
        Group(ann).Users.CountChanged.Subscribe([&](int count) { countsSeen.push_back(count); });
    bob.Get<GroupsSystem>().ReadyUser(true);
    EXPECT_TRUE(Eventually([&] { return WhyNotStart(ann).empty(); }));
    EXPECT_EQ(countsSeen, std::vector{2}) << "An update replaces the members in one step.";

    // Both tasks are taken before the removal, so that neither message can pass unheard. Removing
    // Bob leaves Ann alone, which ends her group too, with a different text.
    const Task<std::string> kicked = FirstOf(bob.Get<GroupsSystem>().Kicked);
    const Task<std::string> leftAlone = FirstOf(Get<GroupsSystem>().Kicked);
    Get<GroupsSystem>().RemoveUser(Index(bob));
    ASSERT_TRUE(Eventually([&] { return kicked.IsDone() && leftAlone.IsDone(); }));
    EXPECT_FALSE(Group(bob).IsInited.Get());
    EXPECT_EQ(kicked.Result(), "item_group_kick_body");
    EXPECT_EQ(leftAlone.Result(), "item_group_removed_last_body") << "The leader did the removing himself.";
}

TEST_F(SocialTest, EveryCallerOfConnectIsAnsweredAndEarlySendsAreHeld) {
    auto& channel = Get<PersistentConnectionSystem>();
    channel.Disconnect();
    // Left unawaited on purpose: the request below is sent while the channel is still opening, and
    // the second Connect joins an attempt under way. Neither may cancel the first caller's task or
    // lose the request.
    const Task<> first = channel.Connect();
    Get<FriendsSystem>().SendFriendRequest(Index(bob));
    Await(channel.Connect());
    EXPECT_TRUE(first.IsDone() && !first.IsCancelled());
    EXPECT_TRUE(Eventually([&] { return Lists(bob).IncomingFriendsRequests.Count() == 1; }));
}

TEST_F(SocialTest, AStartThatArrivesAfterTheLobbyHasGoneTakesNobodyIntoBattle) {
    Befriend();
    Get<GroupsSystem>().AddUser(Index(bob));
    ASSERT_TRUE(Eventually([&] { return Group(bob).Users.Count() == 2; }));
    bob.Get<GroupsSystem>().ReadyUser(true);
    ASSERT_TRUE(Eventually([&] { return WhyNotStart(ann).empty(); }));

    // The test expects that nothing happens, which would also hold if the message never came. The
    // listener proves that it did, and the extra second gives a late reaction time to show.
    bool arrived = false;
    const Subscription listening =
        bob.Get<PersistentConnectionSystem>().Listen("group_start", [&](const std::string&) { arrived = true; });
    Get<GroupsSystem>().StartGroup();
    // Both lobbies go right after the start is sent, with no step between, so the answer finds
    // them gone.
    for (MetaPlayer* who : {&ann, &bob}) who->Get<GroupsSystem>().Deinit();
    ASSERT_TRUE(Eventually([&] { return arrived; }));
    StepFor(1s);
    EXPECT_EQ(bob.Get<UserLocalSettingsSystem>().BattleRoomId, "");
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
