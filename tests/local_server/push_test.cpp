/*
 * Talks to the server over bare web sockets and checks the friend, group and matchmaking events
 * that it pushes to players. A Channel logs in with a player's token as it is built, then queues
 * incoming frames, and tests read them by event name, which discards the frames before the match.
 * Messages on one socket are dealt with in order, but nothing orders two sockets. A test therefore
 * waits for an event, or calls Settle, before another player acts on the result.
 */
#include <deque>
#include <thread>

#include "engine/net/web_socket.h"
#include "local_server/push/room_host.h"
#include "tests/local_server/server_test.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// A bare connection, so that the frames are seen as they travel.
class Channel {
public:
    // The server speaks first, with a frame that starts with 0, and the token goes out after it.
    // Answer keeps the reply, 40 for an accepted token and 44 for a refused one, so that a test
    // can look at a refusal instead of failing here.
    Channel(const TestServer& server, const Player& player)
        : Index(player.Index),
          socket(WebSocket::Connect(Url::Parse(server.Address()), "/socket.io/?EIO=4&transport=websocket")) {
        EXPECT_THAT(NextFrame(), testing::StartsWith("0{"));
        socket->Send(Text("40{'token':$0}", player.Token));
        Answer = NextFrame();
    }

    void Emit(const char* event, const std::string& body) { socket->Send(Text("42[$0,$1]", event, body)); }
    void Emit(const char* event, int sender, int approver) {
        Emit(event, Text("{'senderIndex':$0,'approverIndex':$1}", sender, approver));
    }

    // The argument of the next event of that name; others are passed over.
    Json Next(const std::string& event) {
        for (std::string frame = NextFrame(); frame != "closed"; frame = NextFrame()) {
            // The two digits in front are the frame's type and the rest is an array of name and
            // argument: 42["counter",{"counter":1}] gives {"counter":1}.
            if (frame.starts_with("42[\"" + event + '"')) return Json::Parse(frame.substr(2))[1];
        }
        Fail("The connection closed before " + event);
    }

    std::string NextFrame() {
        // Real time, not the server's test clock, and counted anew for each frame: twenty seconds
        // of silence fail the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (; frames.empty(); std::this_thread::sleep_for(1ms)) {
            Expect(std::chrono::steady_clock::now() < deadline, "The server stays silent.");
            // A close goes into the same queue as a word, so the frames that came before it are
            // still read first.
            for (const auto& [kind, text] : socket->Poll())
                frames.push_back(kind == WebSocket::Event::Kind::Closed ? "closed" : text);
        }
        std::string frame = frames.front();
        frames.pop_front();
        return frame;
    }

    // Sends what is queued, and waits until the server has dealt with it.
    void Settle() {
        // A request to oneself is refused with a message of its own, so that reply shows that the
        // earlier messages were handled. Events queued before it are thrown away, so read those
        // that matter first. An unread friend_error would be taken for the reply.
        Emit("sendFriendRequest", Index, Index);
        EXPECT_EQ(Next("friend_error")["message"], "item_friend_error_same");
    }

    void Close() { socket.reset(); }

    void Register() { Emit("registerIndex", Text("{'index':$0}", Index)); }
    // Whether an event of that name comes before the next one of the other; both are passed over.
    bool HearsBefore(const std::string& event, const std::string& before) {
        bool heard = false;
        for (std::string frame = NextFrame(); !frame.starts_with("42[\"" + before + '"'); frame = NextFrame()) {
            Expect(frame != "closed", "The connection closed before " + before);
            heard = heard || frame.starts_with("42[\"" + event + '"');
        }
        return heard;
    }

    int Index;
    std::string Answer;

private:
    std::unique_ptr<WebSocket> socket;
    std::deque<std::string> frames;
};

class Push : public ServerTest {
public:
    // Each step waits for its event on both sides, so the two are friends when this returns and a
    // group invitation may follow at once.
    void Befriend() {
        ann.Emit("sendFriendRequest", ann.Index, bob.Index);
        EXPECT_EQ(ann.Next("sendFriendRequest")["approverWireModel"]["nickname"], "Recruit1002");
        EXPECT_EQ(bob.Next("sendFriendRequest")["senderWireModel"]["index"].AsInt(), ann.Index);
        bob.Emit("approveFriendRequest", ann.Index, bob.Index);
        bob.Next("approveFriendRequest");
        ann.Next("approveFriendRequest");
    }

    // The order of these members counts: the second player must be registered before bob logs in
    // with that token.
    Player other = Register();
    Channel ann{server, me};
    Channel bob{server, other};
};

TEST_F(Push, AConnectionNeedsATokenAndCannotSpeakForAnother) {
    EXPECT_THAT(ann.Answer, testing::StartsWith("40{\"sid\""));
    Channel intruder(server, {.Token = other.UserId});
    EXPECT_THAT(intruder.Answer, testing::StartsWith("44{"));
    EXPECT_EQ(intruder.NextFrame(), "closed");

    ann.Emit("sendFriendRequest", ann.Index, bob.Index);
    ann.Emit("approveFriendRequest", ann.Index, bob.Index);
    ann.Emit("sendFriendRequest", bob.Index, ann.Index);
    ann.Emit("sendFriendRequest", ann.Index, bob.Index);
    ann.Emit("sendFriendRequest", "{\"approverIndex\":1e99}");
    // The refusals come in the order of sending: approving in bob's place and sending as bob give
    // not_found, the repeated request gives double, and 1e99, which fits no integer index, gives
    // parsing. The first request is good, and Next passes over its event.
    for (const char* reason : {"not_found", "not_found", "double", "parsing"})
        EXPECT_EQ(ann.Next("friend_error")["message"], std::string("item_friend_error_") + reason);
    EXPECT_TRUE(server.Stored(bob.Index).model.friends.empty());

    bob.Emit("rejectFriendRequest", ann.Index, bob.Index);
    bob.Next("rejectFriendRequest");
    ann.Next("rejectFriendRequest");
    EXPECT_EQ(Ok("get_model")["outgoingFriendRequests"], Literal("[]"));
}

TEST_F(Push, FriendsAreStoredAndSeeEachOtherComeAndGo) {
    Befriend();
    EXPECT_EQ(Ok("get_model")["friends"], Literal("[{'index':$0}]", bob.Index));
    bob.Close();
    EXPECT_EQ(ann.Next("friend_update")["online"], false);

    Channel back(server, other);
    back.Emit("registerIndex", Text("{'index':$0}", back.Index));
    EXPECT_EQ(back.Next("friend_update")["nickname"], "Recruit1001");
    EXPECT_EQ(ann.Next("friend_update")["online"], true);

    back.Emit("removeFriendRequest", back.Index, ann.Index);
    back.Next("removeFriendRequest");
    EXPECT_EQ(ann.Next("removeFriendRequest")["senderIndex"].AsInt(), back.Index);
    EXPECT_EQ(Ok("get_model")["friends"], Literal("[]"));
}

TEST_F(Push, AGroupStartsWhenReadyAndIsStillThereUnreadyAfterItsBattle) {
    const auto start = [](Channel& channel) { channel.Emit("group_start", Text("{'senderIndex':$0}", channel.Index)); };
    ann.Emit("group_addUser", ann.Index, bob.Index);
    EXPECT_EQ(ann.Next("group_error")["message"], "item_friend_error_not_found");
    Befriend();
    ann.Emit("group_addUser", ann.Index, bob.Index);
    // Ann leads, as the one who invited, but bob is not ready yet. Once he is, his own start still
    // fails, as he does not lead.
    start(ann);
    EXPECT_EQ(ann.Next("group_error")["message"], "item_group_error_not_ready");

    bob.Emit("group_ready", Text("{'senderIndex':$0,'ready':true}", bob.Index));
    start(bob);
    EXPECT_EQ(bob.Next("group_error")["message"], "item_group_error_leader");
    start(ann);
    const Json match = ann.Next("group_start");
    EXPECT_NE(match["roomId"], "");
    EXPECT_EQ(bob.Next("group_start"), match);

    bob.Close();
    Channel back(server, other);
    back.Emit("registerIndex", Text("{'index':$0}", back.Index));
    // Index 1 is bob, listed after the leader. His place in the group outlasts the battle and the
    // lost link, while his readiness does not.
    EXPECT_EQ(back.Next("group_update")["users"][1]["ready"], false);
    back.Emit("group_removeUser", back.Index, back.Index);
    // When one of two leaves, the group ends: the one who goes and the one who stays get different
    // messages.
    EXPECT_EQ(back.Next("group_removeUser")["message"], "item_group_leave_body");
    EXPECT_EQ(ann.Next("group_removeUser")["message"], "item_group_disband_body");
}

// Who is searching when a group starts is sent into the group's room, to fight it on the other side.
TEST_F(Push, AGroupThatStartsTakesTheSearchersForItsRivals) {
    Befriend();
    ann.Emit("group_addUser", ann.Index, bob.Index);
    bob.Emit("group_ready", Text("{'senderIndex':$0,'ready':true}", bob.Index));
    Channel cat(server, Register());
    cat.Emit("enterMatchmaker", "{}");
    // The search must have reached the server before ann starts on another socket, or the group
    // could start without a rival.
    EXPECT_EQ(cat.Next("counter")["counter"].AsInt(), 1);

    ann.Emit("group_start", Text("{'senderIndex':$0}", ann.Index));
    const Json match = ann.Next("group_start");
    EXPECT_EQ(bob.Next("group_start"), match);
    EXPECT_EQ(cat.Next("matchFound"), match);
    const auto& mode = RealCatalog().Get<BattleModeContentDataCollection>().GetValue(match["modeId"].AsString());
    EXPECT_NE(mode.type, BattleModeType::SoloDM);

    // The queue is empty again: the next searcher waits alone.
    Channel dan(server, Register());
    dan.Emit("enterMatchmaker", "{}");
    EXPECT_EQ(dan.Next("counter")["counter"].AsInt(), 1);
}

TEST_F(Push, ALostLinkEndsReadinessAndALeaderWhoLeavesHandsTheGroupOn) {
    const Player third = Register();
    Channel cid{server, third};
    Befriend();
    ann.Emit("sendFriendRequest", ann.Index, cid.Index);
    // Ann's request must be stored before cid approves it over another socket.
    ann.Settle();
    cid.Emit("approveFriendRequest", ann.Index, cid.Index);
    cid.Settle();
    ann.Emit("group_addUser", ann.Index, bob.Index);
    ann.Emit("group_addUser", ann.Index, cid.Index);
    ann.Settle();
    EXPECT_EQ(cid.Next("group_update")["users"].Items().size(), 3U);

    bob.Emit("group_ready", Text("{'senderIndex':$0,'ready':true}", bob.Index));
    bob.Settle();
    bob.Close();
    Json update;
    // Updates from the invitations and the readiness may still be queued. They are passed over
    // until the one that shows bob offline.
    do {
        update = ann.Next("group_update");
    } while (update["users"][1]["online"] != false);
    EXPECT_EQ(update["users"][1]["ready"], false) << "Whose link is lost is no longer ready.";
    ann.Emit("group_start", Text("{'senderIndex':$0}", ann.Index));
    // Bob is neither ready nor online now, and the reply names the lost link.
    EXPECT_EQ(ann.Next("group_error")["message"], "item_group_error_not_online");

    ann.Emit("group_removeUser", ann.Index, ann.Index);
    EXPECT_EQ(ann.Next("group_removeUser")["message"], "item_group_leave_body");
    do {
        update = cid.Next("group_update");
    } while (update["users"].Items().size() != 2);
    // The lead passes to bob, next in the list, even while he is offline, so cid may not remove
    // him.
    EXPECT_EQ(update["leaderIndex"].AsInt(), bob.Index);
    cid.Emit("group_removeUser", cid.Index, bob.Index);
    EXPECT_EQ(cid.Next("group_error")["message"], "item_group_error_leader");
}

TEST_F(Push, WhoIsLeftAloneHearsWhyAndARestartedServerSaysThatTheGroupIsGone) {
    Befriend();
    ann.Emit("group_addUser", ann.Index, bob.Index);
    bob.Next("group_update");
    ann.Emit("group_removeUser", ann.Index, bob.Index);
    EXPECT_EQ(ann.Next("group_removeUser")["message"], "item_group_removed_last_body");
    EXPECT_EQ(bob.Next("group_removeUser")["message"], "item_group_kick_body");

    // The first registration since the start says it to everyone; the client of one who had no group ignores it.
    ann.Register();
    EXPECT_EQ(ann.Next("group_removeUser")["message"], "item_group_restart_body");
    ann.Emit("group_addUser", ann.Index, bob.Index);
    ann.Register();
    EXPECT_EQ(ann.Next("group_update")["users"].Items().size(), 2U);
    bob.Register();
    EXPECT_FALSE(bob.HearsBefore("group_removeUser", "group_update"));

    ann.Close();
    bob.Close();
    server.Stop();
    server.Start();
    for (const Player& who : {me, other}) {
        Channel back(server, who);
        back.Register();
        EXPECT_EQ(back.Next("group_removeUser")["message"], "item_group_restart_body");
        back.Register();
        // Silence can be checked only up to a known mark, and the refusal of a request to oneself
        // is that mark. The second registration must bring no further word of the restart.
        back.Emit("sendFriendRequest", back.Index, back.Index);
        EXPECT_FALSE(back.HearsBefore("group_removeUser", "friend_error"));
    }
}

TEST_F(Push, AFullQueueGetsARoomAndALoneSearcherGetsBots) {
    ann.Emit("enterMatchmaker", "{}");
    ann.Emit("leaveMatchmaker", "{}");
    // Ann must be out of the queue before bob enters, or his counter would not be 1.
    ann.Settle();
    bob.Emit("enterMatchmaker", "{}");
    EXPECT_EQ(bob.Next("counter")["counter"].AsInt(), 1);
    // Fifteen seconds on the test clock end a lone search with a battle against bots.
    server.Clock.Advance(15s);
    EXPECT_EQ(bob.Next("matchFound")["isSingle"], true);

    ann.Emit("enterMatchmaker", "{}");
    // This shows that ann is queued before bob enters. The two then fill the queue, and the room
    // comes without any step of the clock.
    ann.Next("counter");
    bob.Emit("enterMatchmaker", "{}");
    EXPECT_NE(bob.Next("matchFound")["roomId"], "");
    EXPECT_EQ(ann.Next("matchFound")["isSingle"], false);
}

TEST_F(Push, OneAccountHasABoundedNumberOfRequestsWaiting) {
    server.Edit(
        [&](Account& account) {
            // Fifty waiting requests are written straight into bob's account, so the one sent
            // below would be the fifty-first.
            for (int request = 0; request < 50; ++request)
                account.model.incomingFriendRequests.push_back({me.Index, 0, "Recruit"});
        },
        other.Index);
    ann.Emit("sendFriendRequest", ann.Index, bob.Index);
    EXPECT_EQ(ann.Next("friend_error")["message"], "item_friend_error_too_many");
}

// Two accounts that search again as soon as they are matched must not open a room each time.
TEST_F(Push, APlayerSentToARoomIsSentToItAgainAndNoOtherIsOpened) {
    ann.Emit("enterMatchmaker", "{}");
    ann.Next("counter");
    bob.Emit("enterMatchmaker", "{}");
    const Json room = bob.Next("matchFound")["roomId"];
    EXPECT_EQ(ann.Next("matchFound")["roomId"], room);
    for (int again = 0; again < 20; ++again) {
        ann.Emit("enterMatchmaker", "{}");
        bob.Emit("enterMatchmaker", "{}");
        // Both replies are read in each round, so that one from an earlier round is not taken for
        // this one. Twenty more searches by each player must lead to the same room.
        EXPECT_EQ(ann.Next("matchFound")["roomId"], room);
        EXPECT_EQ(bob.Next("matchFound")["roomId"], room);
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
