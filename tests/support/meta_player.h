// A logged-in player with every meta system and no windows, and the fixture that gives one a real local server.
#pragma once

#include <chrono>
#include <string>

#include "client/core/state_machine/app_state_system.h"
#include "client/core/state_machine/game_state_machine.h"
#include "client/meta_client/model/meta_model.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/test_server.h"

namespace Tavrin::Ostra::Client {

class MetaPlayer {
public:
    // The secret is that which the server checks the local store's and advert network's reports by.
    explicit MetaPlayer(const std::string& serverAddress, std::string reportSecret = {});

    // Registers the first time; afterwards it is a restart of the game.
    Task<> LogIn();
    Task<> SyncTime();

    template <class T>
    T& Get() {
        return Machine.GetSystem<T>();
    }
    MetaModel& Model() { return Get<MetaModel>(); }

private:
    template <class... T>
    void AddLobbyOf();

    AppStateListener listener;
    std::string userId;

public:
    GameStateMachine Machine;
};

class MetaTest : public LoopTest {
protected:
    void SetUp() override;

    template <class T>
    T& Get() {
        return player.Get<T>();
    }
    MetaModel& Model() { return player.Model(); }
    int Gold() { return Model().GetMoneyAmount(MoneyType::Gold); }
    int Silver() { return Model().GetMoneyAmount(MoneyType::Silver); }

    void Restart();
    // Changes the account on the server, then restarts.
    void Given(const std::function<void(LocalServer::Account&)>& change);
    void GivenARichVeteran();
    // Moves the server's clock, and the client's with it.
    void Wait(std::chrono::milliseconds time);

    // Fails unless the call is answered with that code and logs nothing that was not its own failure.
    template <class Response>
    void ExpectCode(int code, const Task<Response>& call) {
        const Response reply = Await(call, 60s);
        EXPECT_EQ(reply.code, code) << reply.error;
        if (!reply.Success()) TakeErrors();
    }
    // Fails unless the client's own rules refuse it, at once and with that text in the log.
    template <class Response>
    void ExpectRefusal(const Task<Response>& call, const std::string& reason) {
        EXPECT_TRUE(call.IsDone()) << reason;
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{reason});
    }
    void ExpectBalancesMatchTheServer();

    TestServer server;
    MetaPlayer player{server.Address(), server.OutsideSecret()};
};

}  // namespace Tavrin::Ostra::Client
