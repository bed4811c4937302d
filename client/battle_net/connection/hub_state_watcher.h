// The state of the room connection as the game sees it: once a frame, and across changes of the peer.
#pragma once

#include "common/prelude.h"
#include "engine/net/peer.h"

namespace Tavrin::Ostra::Client {

class HubStateWatcher {
public:
    HubStateWatcher();

    ObservableValue<PeerState> CurrentState = PeerState::Disconnected;
    const ObservableValue<bool>& IsConneted() const { return isConnected; }

    void Init(Peer& watched);
    // Without waiting for the next frame.
    void RefreshStatus() { CurrentState.Set(peer->State().Get()); }
    void Deinit() { poll.Dispose(); }

private:
    ObservableValue<bool> isConnected;
    Handle<Peer> peer;
    Subscription deriving;
    Subscription poll;
};

}  // namespace Tavrin::Ostra::Client
