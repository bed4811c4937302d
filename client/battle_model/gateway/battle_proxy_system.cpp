/*
 * Handles the events that also go out on the event bus, where each is copied into a record of its
 * own.
 */
#include "client/battle_model/gateway/battle_proxy_system.h"

#include "client/core/events/events_system.h"

namespace Tavrin::Ostra::Client {

void BattleProxySystem::OnHit(const OnHitData& data) {
    Model.OnHit.Emit(data);
    EventsSystem::Instance().Publish(PlayerHitEventArgs{data.AttackerId, data.TargetId});
}

void BattleProxySystem::OnBattleEnd(const OnBattleEndData& data) {
    Model.OnBattleEnd.Emit(data);
    EventsSystem::Instance().Publish(BattleFinishedEventArgs{data.Stats, data.VictoryTeam});
    // Cleared last, so whatever the group holds stays subscribed while the stream and the bus
    // announce the end.
    disposable.Clear();
}

void BattleProxySystem::OnBattleEvent(const std::vector<BattleEventData>& events) {
    Model.OnBattleEvent.Emit(events);
    EventsSystem::Instance().Publish(BattleEventArgs{events});
}

void BattleProxySystem::OnPointStatus(const OnPointStatusData& data) {
    // Set rather than emitted: the model keeps the latest status for later reading.
    Model.OnPointStatus.Set(data);
    EventsSystem::Instance().Publish(
        PointStatusEventArgs{data.Point, data.TeamType, data.FullCaptured, data.Challange});
}

}  // namespace Tavrin::Ostra::Client
