/*
 * Copies a peer's state into CurrentState each frame and derives isConnected from it, so
 * subscribers stay attached when Init brings another peer.
 */
#include "client/battle_net/connection/hub_state_watcher.h"

namespace Tavrin::Ostra::Client {

HubStateWatcher::HubStateWatcher()
    : deriving(CurrentState.Subscribe([this](PeerState state) { isConnected.Set(state == PeerState::Connected); })) {}

void HubStateWatcher::Init(Peer& watched) {
    peer = watched;
    poll = EveryFrame().Subscribe([this] { RefreshStatus(); });
    RefreshStatus();
}

}  // namespace Tavrin::Ostra::Client
