// Joins one online battle to the room connection: hands the room's events to the battle's driver, and decides what a
// lost or repaired connection means for the battle.
#pragma once

#include "common/prelude.h"
#include "engine/reactive/observable_value.h"

namespace engine {
enum class PeerState;
}

namespace Tavrin::Ostra::Client {

class BattleModel;
class BattleProxySystemOnline;
class GameHub;

// A repaired connection counts as lost until the room's snapshot has come.
enum class ConnectionStatusValue {
    Disconnected = 0,
    Connected = 1,
    ConnectionLost = 2,
    ConnectionRepair = 2,
    None = 255
};

class GameHubBinder {
public:
    ObservableValue<ConnectionStatusValue> ConnectionStatus = ConnectionStatusValue::Connected;

    // It never ends the battle before it returns: a hub that is not connected is noticed in the next frame.
    void Init(GameHub& hub, BattleProxySystemOnline& driver, BattleModel& model);
    void Deinit() { disposable.Clear(); }

private:
    void BindConnection();
    void BindRoom();
    void BindCombat();
    void BindReplication();
    void OnHubState(PeerState state);
    void OnRepaired();

    template <class Event, class Entry>
    void Forward(Event event, Entry entry);

    GameHub* gameHub = nullptr;
    BattleProxySystemOnline* battleProxySystemOnline = nullptr;
    BattleModel* battleModel = nullptr;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
