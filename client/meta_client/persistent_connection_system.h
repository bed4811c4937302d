// The push channel to the meta server. It carries named events with JSON bodies and knows nothing of their meaning.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"
#include "engine/data/json_value.h"
#include "engine/net/socket_io_client.h"

namespace Tavrin::Ostra::Client {

class PersistentConnectionSystem final : public IGameSystem {
public:
    // Raised by the channel itself, without a body, when it has come back after a loss.
    static constexpr char ReconnectEventKey[] = "reconnect";

    // The open channel was lost, or the server refused it.
    Subject<> ErrorHappened;

    void Init(IGameSystemLocator& locator) override;
    void Deinit() override;

    // Ends when the channel is open. It keeps trying; only Disconnect cancels it.
    Task<> Connect();
    void Disconnect();
    bool IsOpen() const { return socketManager && socketManager->IsOpen(); }

    // Held until the channel is open.
    void Send(const std::string& messageKey, const Json& data);
    // The action gets the event's body as JSON text, empty when it has none, one frame after it came.
    Subscription Listen(std::string messageKey, std::function<void(const std::string&)> action);

private:
    SocketIOClient& Socket() const;
    void Close();
    void OnConnect(bool again);
    void OnError(const std::string& reason);

    IGameSystemLocator* gameSystemLocator = nullptr;
    std::unique_ptr<SocketIOClient> socketManager;
    std::optional<CompletionSource<>> tcs;
    Subject<SocketIOPacket> events;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
