// The room connection against a server that says exactly what the test wants.
#include <gmock/gmock.h>

#include <thread>

#include "client/battle_net/connection/game_hub.h"
#include "client/battle_net/protocol/game_hub_proxy.h"
#include "client/core/state_machine/game_state_machine.h"
#include "engine/device/device.h"
#include "engine/net/peer_server.h"
#include "tests/support/engine/loop_test.h"

namespace Tavrin::Ostra::Client {

namespace {

using Kind = PeerMessage::Kind;
using testing::ElementsAre;
using testing::HasSubstr;

// The 16-bit type matters: an event below that carries an int 0 in parameter 254 is dropped.
constexpr std::int16_t Hub = 0;

// Until services the server and steps the client by turns, so a test has to go through it for
// either side to hear the other.
class GameHubTest : public LoopTest {
protected:
    GameHubTest() { hub.Init(machine); }
    // Members are destroyed after this body, so the hub shuts down while the machine it was given
    // and the server still exist.
    ~GameHubTest() override { hub.Deinit(); }

    // Frames of no game time, so that nothing times out.
    void Until(const std::function<bool()>& condition) {
        // The limit is wall-clock time because the loop's own time stands still here.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            Expect(std::chrono::steady_clock::now() < deadline, "Waited in vain.");
            for (const auto& arrival : server->Service(1ms)) {
                // The newest arrival names the link, so after a reconnection replies go to the new
                // one.
                link = arrival.Link;
                if (arrival.Operation) received.push_back(*arrival.Operation);
            }
            loop.Step(0s);
        }
    }

    void Connect() {
        hub.SetServer("localhost", std::to_string(port), "App");
        hub.Connect(true);
        Until([&] { return IsConnected(); });
    }

    PeerMessage NextOperation() {
        Until([&] { return !received.empty(); });
        const PeerMessage operation = received.front();
        received.pop_front();
        return operation;
    }

    // Replies to the oldest operation not yet taken, using the id in its parameter 255. Earlier
    // operations must be taken first, or the reply goes to another request and the wait runs out.
    template <class T>
    T Answered(const Task<T>& request, PeerValue result, std::int16_t returnCode = 0, std::string text = {}) {
        const PeerValue id = NextOperation().Parameters.at(255);
        server->Send(link, {Kind::Reply, 0, {{255, id}, {253, std::move(result)}}, returnCode, std::move(text)});
        Until([&] { return request.IsDone(); });
        return request.Result();
    }

    bool IsConnected() const { return hub.HubStateWatcher.IsConneted().Get(); }
    PeerState State() const { return hub.Proxy().Peer.State().Get(); }

    // Optional, so that a test can destroy the server and build another on the same port. It must
    // stay above port, which is initialised from it.
    std::optional<PeerServer> server{std::in_place, 0, "App"};
    const std::uint16_t port = server->Port();
    LinkId link = 0;
    std::deque<PeerMessage> received;
    GameStateMachine machine;
    GameHub hub;
};

TEST(PeerFraming, KeepsEachTypeAndRefusesEveryTruncation) {
    const PeerMessage message{Kind::Reply, 7, {{254, std::int16_t{1}}, {255, 1}, {0, Bytes{9}}, {1, {}}}, -1, "x"};
    const Bytes packet = {2,   7, 0xff, 0xff, 1, 0, 0, 0,  'x', 4, 0, 254, 3, 1, 0,
                          255, 4, 1,    0,    0, 0, 0, 10, 1,   0, 0, 0,   9, 1, 0};
    EXPECT_EQ(message.Encode(), packet);
    EXPECT_EQ(PeerMessage::Decode(packet), message);
    // The packet has 30 bytes, so each prefix of 0 to 29 bytes must be refused, wherever the cut
    // falls.
    for (std::size_t size = 0; size < packet.size(); ++size) {
        EXPECT_ANY_THROW(PeerMessage::Decode(std::span(packet).first(size))) << size;
    }
    EXPECT_ANY_THROW(PeerMessage::Decode(Bytes{1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
}

TEST_F(GameHubTest, OperationsCarryTheHubTheirArgumentsAndARisingId) {
    Connect();
    hub.DisableWeapon();
    hub.RuntimeReconnect("me", {"a", "b"});
    hub.CollcetWeaponDrop("drop");
    EXPECT_EQ(NextOperation(), (PeerMessage{Kind::Operation, 12, {{254, Hub}, {255, 1}}}));
    EXPECT_EQ(
        NextOperation(),
        (PeerMessage{Kind::Operation, 16, {{254, Hub}, {0, "me"}, {1, Bytes{0x92, 0xa1, 'a', 0xa1, 'b'}}, {255, 2}}}));
    EXPECT_EQ(NextOperation(), (PeerMessage{Kind::Operation, 33, {{254, Hub}, {0, "drop"}, {255, 3}}}));

    // What was said just before still arrives, and the new peer counts from the start.
    hub.LeaveBattle();
    const Task<> reconnected = hub.ReInit();
    EXPECT_EQ(NextOperation().Code, 14);
    Until([&] { return reconnected.IsDone(); });
    // Sent only when the new link is ready. Its id is 1, not the 5 that would follow the leave on
    // the old peer.
    hub.Shoot();
    EXPECT_EQ(NextOperation(), (PeerMessage{Kind::Operation, 30, {{254, Hub}, {255, 1}}}));
}

TEST_F(GameHubTest, ARequestEndsInItsReplyOrItsFailureResult) {
    // No frame runs before Result, so without a connection the failure is there as soon as the
    // call returns.
    EXPECT_FALSE(hub.JoinBattle("u", "r", "m", "l").Result());
    Connect();
    EXPECT_TRUE(Answered(hub.JoinBattle("u", "r", "m", "l"), true));
    EXPECT_FALSE(Answered(hub.JoinBattle("u", "r", "m", "l"), {}));
    // The return code -1 outweighs the true in the reply.
    EXPECT_FALSE(Answered(hub.ReconnectToRoom("u"), true, -1));
    EXPECT_FALSE(Answered(hub.GetRoomInfo("u"), {}).has_value());
    EXPECT_THAT(Answered(hub.PurchaseBattleItem("item"), {}, 5, "poor").Error.value(), HasSubstr("poor"));

    const Task<bool> unanswered = hub.CheckAwaitingRoom("u");
    loop.Step(1990ms);
    EXPECT_FALSE(unanswered.IsDone());
    loop.Step(10ms);
    // The request gave up at 1990 + 10 = 2000 ms, so a reply sent only now cannot turn its false
    // into true. It may still be under way when the ping below is answered, and must not be taken
    // for the ping's reply.
    EXPECT_FALSE(Answered(unanswered, true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can not get information about awaiting player! ")));
    EXPECT_TRUE(Answered(hub.PingWithTimeout(1s), true));
}

// A request whose link is made anew under it is called off: its waiter ends cancelled, and nothing is logged.
TEST_F(GameHubTest, ARequestCalledOffByANewLinkEndsQuietly) {
    Connect();
    const Task<bool> checking = hub.CheckRoom("room");
    const Task<BattlePurchaseResponse> buying = hub.PurchaseBattleItem("item");
    // Taking both operations proves that the requests reached the server, so the new link cuts
    // them off while they wait for replies.
    NextOperation();
    NextOperation();
    const Task<> reconnected = hub.ReInit();
    Until([&] { return checking.IsDone() && buying.IsDone() && reconnected.IsDone(); });
    EXPECT_TRUE(checking.IsCancelled());
    EXPECT_TRUE(buying.IsCancelled());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GameHubTest, ForeignAndBrokenEventsAreDroppedAndTheNextIsDelivered) {
    Connect();
    // The arrival of an operation sets link, which the sends below need.
    hub.Shoot();
    NextOperation();
    std::vector<int> counts;
    const Subscription listening =
        hub.Proxy().Receive(HubEvents::OnTeamPointsChanged).Subscribe([&](const auto& event) {
            counts.push_back(event.count);
        });

    // Zero with the wrong type, then the right type with another number: neither addresses this
    // hub.
    server->Send(link, {Kind::Event, 30, {{254, 0}, {0, 0}, {1, 1}}});
    server->Send(link, {Kind::Event, 30, {{254, std::int16_t{1}}, {0, 0}, {1, 2}}});
    server->Send(link, {Kind::Event, 45, {{254, Hub}}});
    server->Send(link, {Kind::Event, 30, {{254, Hub}, {0, 0}, {1, std::int16_t{3}}}});
    server->Send(link, {Kind::Event, 30, {{254, Hub}, {0, 0}}});
    server->Send(link, {Kind::Event, 35, {{254, Hub}, {0, {}}}});
    // Sent last, so that its delivery shows the six before it were passed over.
    server->Send(link, {Kind::Event, 30, {{254, Hub}, {0, 0}, {1, 4}}});
    Until([&] { return !counts.empty(); });
    EXPECT_THAT(counts, ElementsAre(4));
    // Six events were dropped but only three errors logged: some go without a word.
    EXPECT_EQ(TakeErrors().size(), 3U);
}

TEST_F(GameHubTest, ALostLinkIsRetriedUntilDisconnectStopsEvenACycleUnderWay) {
    Connect();
    server.reset();
    server.emplace(port, "App");
    Until([&] { return !IsConnected(); });
    loop.Step(2990ms);
    loop.Step(10ms);
    EXPECT_EQ(State(), PeerState::Disconnected);
    // At 3 s the peer is still down. Until adds no game time, so the retry has to come due by 3.2
    // s.
    loop.Step(200ms);
    Until([&] { return IsConnected(); });

    server.reset();
    server.emplace(port, "App");
    Until([&] { return !IsConnected(); });
    // Brings the hub to the same point of its retry cycle as above, and Disconnect strikes there.
    // The ten seconds that follow outlast a whole cycle.
    loop.Step(3s);
    hub.Disconnect();
    for (int second = 0; second < 10; ++second) {
        loop.Step(1s);
        EXPECT_EQ(State(), PeerState::Disconnected);
    }
}

TEST_F(GameHubTest, TheBackgroundDropsTheLinkAndAReturnNeedsAServer) {
    const Subject<bool>& paused = Loop::Service<Device>().Paused;
    // No server has been set yet, so the return from the background has nothing to connect to.
    paused.Emit(true);
    paused.Emit(false);
    EXPECT_EQ(State(), PeerState::Disconnected);

    Connect();
    paused.Emit(true);
    EXPECT_FALSE(IsConnected());
    paused.Emit(false);
    Until([&] { return IsConnected(); });
}

TEST_F(GameHubTest, AnotherApplicationIsNotLetIn) {
    hub.SetServer("127.0.0.1", std::to_string(port), "Other");
    hub.Connect(false);
    // The check runs on each pass, so a connection seen before the refusal would fail the test
    // too.
    Until([&] {
        EXPECT_FALSE(IsConnected());
        return State() == PeerState::Disconnected;
    });
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
