/*
 * Turns the battle-wide respawn and death events into streams of plain player ids, unfiltered, and
 * forwards a request to quit to the battle proxy.
 */
#include "client/battle_actors/bots/core_bot_game_controller.h"

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/events_data.h"
#include "client/core/events/events_system.h"

namespace Tavrin::Ostra::Client {

CoreBotGameController::CoreBotGameController(BattleProxySystem& battleProxySystem)
    : battleProxySystem(battleProxySystem) {}

// Every call adds a fresh pair of subscriptions, so without Deinit between two calls each id would
// be emitted twice.
void CoreBotGameController::Init() {
    EventsSystem& events = EventsSystem::Instance();
    disposable += events.GetEvent<EventsData::PlayerRespawnEvent>().Subscribe(
        [this](const auto& respawn) { PlayerRespawn.Emit(respawn.PlayerId); });
    disposable += events.GetEvent<EventsData::PlayerDeadEvent>().Subscribe(
        [this](const auto& death) { PlayerDead.Emit(death.VictimId); });
}

void CoreBotGameController::Quit() {
    battleProxySystem->Leave();
}

}  // namespace Tavrin::Ostra::Client
