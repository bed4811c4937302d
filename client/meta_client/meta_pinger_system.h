// Asks the meta server every 35 seconds whether it is still there.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/net/http_client.h"
#include "engine/reactive/observable_value.h"

namespace Tavrin::Ostra::Client {

class MetaPingerSystem final : public IGameSystem {
public:
    // Whether the last ping was answered.
    ObservableValue<bool> State;

    void Init(IGameSystemLocator& /*locator*/) override { State.Set(true); }
    void Deinit() override { StopPing(); }

    // The headers are kept by reference, so that pings carry the token of the moment.
    void PostConnectionInit(const HttpHeaders& headers, std::string serverAddress);
    void StartPing();
    void StopPing() { pingDisposable.Clear(); }
    Task<bool> Ping();

private:
    Task<> UpdateState();

    const HttpHeaders* metaHeaders = nullptr;
    std::string metaServerAddress;
    DisposableGroup pingDisposable;
};

}  // namespace Tavrin::Ostra::Client
