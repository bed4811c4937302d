/*
 * Connects the socket client to the rest of the game: packets from the socket go into one event
 * stream, from which Listen picks by name. Connect opens the socket with the user's token and
 * returns a task that OnConnect completes and Close cancels. The socket exists only between Init
 * and Deinit, so sending, connecting and disconnecting need an initialized system.
 */
#include "client/meta_client/persistent_connection_system.h"

#include <utility>

#include "client/core/logging/log_system.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/meta_client/meta_system.h"
#include "common/meta_records/meta_api.h"
#include "common/meta_records/push_records.h"
#include "engine/data/json.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(PersistentConnectionSystem);

void PersistentConnectionSystem::Init(IGameSystemLocator& locator) {
    gameSystemLocator = &locator;
    Url address = locator.GetSystem<RuntimeConfigurationSystem>().MetaServerAddress.value();
    // Appended as is, so the configured path must end in a slash: "/api/" becomes
    // "/api/socket.io/".
    address.Path += "socket.io/";
    socketManager = std::make_unique<SocketIOClient>(address);
    disposable += socketManager->Connected.Subscribe([this](bool again) { OnConnect(again); });
    disposable += socketManager->Failed.Subscribe([this](const std::string& reason) { OnError(reason); });
    disposable += socketManager->Received.Subscribe([this](const SocketIOPacket& event) { events.Emit(event); });
}

void PersistentConnectionSystem::Deinit() {
    // Handlers go first so that closing cannot call back into them. The socket goes last because
    // Close still needs it.
    disposable.Clear();
    Close();
    socketManager.reset();
}

Task<> PersistentConnectionSystem::Connect() {
    if (IsOpen()) return {};
    LogSystem::Instance().Log("PersistentConnectionSystem Connecting.");
    const HttpHeaders& headers = gameSystemLocator->GetSystem<MetaSystem>().MetaHeaders;
    const auto token = headers.find(MetaTokenKey);
    Socket().Open(ToJson(PushCredentials{token == headers.end() ? "" : token->second}));
    // Callers that arrive while a connection is pending share one completion source.
    if (!tcs) tcs.emplace();
    return tcs->GetTask();
}

void PersistentConnectionSystem::Disconnect() {
    LogSystem::Instance().Log("PersistentConnectionSystem Disconnecting.");
    Close();
}

void PersistentConnectionSystem::Send(const std::string& messageKey, const Json& data) {
    Socket().Send(SocketIOPacket::TextEvent(messageKey, data.Dump()));
}

Subscription PersistentConnectionSystem::Listen(std::string messageKey,
                                                std::function<void(const std::string&)> action) {
    // Listening needs no socket, as the stream belongs to the system itself. The returned
    // subscription is the caller's to hold and is not ended by Deinit.
    return events.Where([key = std::move(messageKey)](const SocketIOPacket& event) { return event.Name == key; })
        .Select(&SocketIOPacket::Data)
        .Delay(0s)
        .Subscribe(std::move(action));
}

SocketIOClient& PersistentConnectionSystem::Socket() const {
    Expect(socketManager != nullptr, "The push channel is not active in this state.");
    return *socketManager;
}

void PersistentConnectionSystem::Close() {
    Socket().Close();
    // The source is taken out of the field before it is cancelled, so a continuation that calls
    // Connect again gets a fresh one.
    if (const auto waiting = std::exchange(tcs, std::nullopt)) waiting->Cancel();
}

void PersistentConnectionSystem::OnConnect(bool again) {
    LogSystem::Instance().Log("PersistentConnectionSystem OnConnect.");
    if (again) events.Emit({SocketIOPacket::Kind::Event, ReconnectEventKey});
    if (const auto waiting = std::exchange(tcs, std::nullopt)) waiting->SetResult();
}

void PersistentConnectionSystem::OnError(const std::string& reason) {
    // A waiting Connect is left pending here, since a later OnConnect can still complete it.
    LogSystem::Instance().LogError("PersistentConnectionSystem OnError. Reason: " + reason);
    ErrorHappened.Emit();
}

}  // namespace Tavrin::Ostra::Client
