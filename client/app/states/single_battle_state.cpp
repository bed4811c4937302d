/*
 * Sets up a battle that is refereed inside the client. The room object made here holds the referee
 * and the bots, and the gateway and the spawner are wired to them. The base state supplies the
 * payload and the location and calls the hooks in turn: rules, driver, then joining. Disbanding
 * works from whatever point was reached.
 */
#include "client/app/states/single_battle_state.h"

#include "client/app/states/state_systems.h"
#include "client/battle_actors/bots/core_bot_system.h"
#include "client/battle_flow/match/battle_match_controller.h"
#include "client/battle_flow/offline/battle_proxy_system_single.h"
#include "client/battle_flow/offline/single_tdm_game_composite.h"
#include "client/battle_flow/scene/battle_geometry_container.h"
#include "client/battle_flow/spawning/battle_spawn_controller.h"
#include "client/battle_model/model/battle_model_team.h"
#include "client/core/content/content_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/platform/pelmo_system.h"
#include "common/content/settings_content.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

namespace {

// The share of the points limit picks the bots' damage: 30 points of 1000 give 0.03, which is
// below the 0.05 step and yields 1.25. Dividing as floats keeps such small shares from becoming 0.
BotQuality BotQualityFor(const MetaModel& user) {
    const auto limit = static_cast<float>(GetContent<MetaSettingsContentDataCollection>().SinglePlayerPointsLimit());
    return BotQualityController::GetBotQuality(static_cast<float>(user.SinglePlayerPoints.Get()) / limit);
}

}  // namespace

struct SingleBattleState::OfflineRoom {
    OfflineRoom(BattleModelTDM& model, MetaSystem& metaSystem) : Referee(model, metaSystem) {}

    SingleTDMGameComposite Referee;
    CoreBotSystem Bots;
};

SingleBattleState::SingleBattleState()
    : RoomBattleState(GameStateType::SingleBattle, Systems<SingleBattleStateSystems>()) {}

void SingleBattleState::CreateRules(RoomBattle& parts) {
    const int limit = GetContent<MetaSettingsContentDataCollection>().SinglePlayerModeLimitOverride();
    parts.Model = std::make_unique<BattleModelTDM>(static_cast<float>(limit), parts.Payload.locationId);
    parts.Match = std::make_unique<BattleMatchTDMController>();
}

void SingleBattleState::CreateDriver(RoomBattle& parts) {
    // The downcasts here and in Join rely on the exact types that CreateRules and this method
    // create, so change them together.
    auto& model = static_cast<BattleModelTDM&>(*parts.Model);
    room = std::make_shared<OfflineRoom>(model, Machine().GetSystem<MetaSystem>());

    parts.Streams = std::make_unique<BattleProxySystemModel>();
    parts.Gateway = std::make_unique<BattleProxySystemSingle>(*parts.Streams, model,
                                                              static_cast<BattleMatchTDMController&>(*parts.Match),
                                                              room->Referee.PlayersController, room->Bots, parts.Drops);
    // CreatePlayerFactory needs a finished gateway, so the spawner comes last.
    parts.Spawner = std::make_unique<BattleSpawnControllerSingle>(model, CreatePlayerFactory(parts), room->Bots,
                                                                  parts.Location->CoreBotPathPointContainer);
}

Task<> SingleBattleState::Join() {
    room->Bots.Init(*Battle()->Gateway);
    const BotQuality botQuality = BotQualityFor(Machine().GetSystem<MetaModel>());

    const MetaGetSelfBattleModelResponse loadout = co_await Machine().GetSystem<MetaSystem>().GetSelfBattleModel();
    // Without a loadout the referee is never started. The method still returns normally, so the
    // base sees no exception.
    if (!loadout.Success()) {
        Machine().GetSystem<RecoverySystem>().Reset();
        co_return;
    }
    room->Referee.Init(static_cast<BattleProxySystemSingle&>(*Battle()->Gateway), loadout, botQuality);
    PelmoSystem::Instance().SendEvent(PelmoEvent::BattleJoining);
}

void SingleBattleState::Disband() {
    // Null if the battle was left before CreateDriver, or is already disbanded. Past this check
    // the referee may be ended without ever having been started.
    if (!room) return;
    room->Referee.Deinit();
    room->Bots.Deinit();
    Loop::Retire(std::exchange(room, nullptr));
}

}  // namespace Tavrin::Ostra::Client
