/*
 * Runs the life of the link to the room server. Init makes a fresh proxy and subscribes to its
 * state and errors, Connect opens the link and, if asked, keeps a retry running, and Deinit undoes
 * both. Init has to come before any call that reaches Proxy.
 */
#include "client/battle_net/connection/game_hub.h"

#include "client/battle_net/protocol/game_hub_proxy.h"
#include "client/core/logging/log_system.h"
#include "engine/data/enum_names.h"
#include "engine/device/device.h"
#include "engine/reactive/timers.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(GameHub);

namespace {

constexpr Duration RetryPeriod = 3000ms;
constexpr Duration PauseBeforeReconnect = 200ms;

}  // namespace

GameHubProxy& GameHub::Proxy() const {
    Expect(proxy != nullptr, "GameHub is used before its first Init.");
    return *proxy;
}

void GameHub::Init(IGameSystemLocator& locator) {
    gameStateMachine = &locator;
    disconnectedByFocus = false;
    // This may be running inside one of the old proxy's events.
    Loop::Retire(std::exchange(proxy, std::make_shared<GameHubProxy>()));
    // Reads the new peer's state at once, so that a Connected left over from the old peer cannot
    // end the wait in ReInit too early.
    HubStateWatcher.Init(proxy->Peer);

    disposable += HubStateWatcher.CurrentState.Subscribe(
        [](PeerState state) { engine::LogDebug("Connection status /// " + EnumName(state)); });
    disposable += Loop::Service<Device>().Paused.Subscribe([this](bool isPaused) { OnPaused(isPaused); });
    disposable += proxy->Peer.Diagnostics.Subscribe(
        [](const std::string& message) { LogSystem::Instance().LogError("GameHub: Error = " + message + "."); });
}

void GameHub::Deinit() {
    disposable.Clear();
    HubStateWatcher.Deinit();
    Disconnect();
}

void GameHub::SetServer(std::string newIp, std::string newPort, std::string newHub) {
    ip = std::move(newIp);
    port = std::move(newPort);
    hub = std::move(newHub);
}

void GameHub::Connect(bool autoretry) {
    if (ip.empty()) return;
    // This also drops an earlier retry, so two calls of Connect do not leave two of them running.
    Disconnect();
    Proxy().Peer.Connect(ip + ":" + port, hub, login);
    if (!autoretry) return;

    autoRetry = HubStateWatcher.CurrentState.Subscribe([this](PeerState state) {
        // Each state change starts the wait anew, and Connected leaves it stopped. In any other
        // state Reconnect runs every 3 seconds.
        retryTimer.Dispose();
        if (state != PeerState::Connected) retryTimer = Interval(RetryPeriod).Subscribe([this] { Reconnect(); });
    });
}

void GameHub::Disconnect() {
    autoRetry.Dispose();
    retryTimer.Dispose();
    reconnectWait.Dispose();
    Proxy().Peer.Disconnect();
}

Task<> GameHub::ReInit() {
    Deinit();
    Init(*gameStateMachine);
    Connect(true);
    const CompletionSource<> connected;
    // Deinit clears disposable, so this wait has to be added after the Deinit above.
    disposable +=
        HubStateWatcher.IsConneted().Where(std::identity()).First().Subscribe([connected] { connected.SetResult(); });
    return connected.GetTask();
}

void GameHub::OnPaused(bool isPaused) {
    // A repeated signal finds the flag already at that value and is ignored. Init leaves the flag
    // false, so only a pause can act first.
    if (std::exchange(disconnectedByFocus, isPaused) == isPaused) return;
    isPaused ? Disconnect() : Connect(true);
    HubStateWatcher.RefreshStatus();
}

void GameHub::Reconnect() {
    LogSystem::Instance().Log("Reconnect");
    Peer& peer = Proxy().Peer;
    // Only the peer is disconnected here: the hub's own Disconnect would dispose the very retry
    // that called this method.
    peer.Disconnect();
    // Held in reconnectWait, so that a Disconnect within these 200 ms calls off the new
    // connection.
    reconnectWait = Timer(PauseBeforeReconnect).Subscribe([&peer] {
        peer.Connect(peer.LastAddress(), peer.LastApplication(), peer.LastPass());
    });
}

}  // namespace Tavrin::Ostra::Client
