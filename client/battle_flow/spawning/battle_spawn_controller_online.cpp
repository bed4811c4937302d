/*
 * Creates the online characters: the local one starts at a spawn point, while the others are
 * initialised where they stand and given the remote streams.
 */
#include "client/battle_flow/spawning/battle_spawn_controller_online.h"

#include "client/battle_actors/replication/net_visual_controllers.h"
#include "client/battle_model/model/battle_model.h"

namespace Tavrin::Ostra::Client {

void BattleSpawnControllerOnline::AddSelfPlayer(PlayerSelfModel& playerModel) {
    StartAtSpawnPoint(factory.Create<PlayerSelfNetVisualController>(playerModel, battleNetPlayerSyncProxy),
                      playerModel);
}

void BattleSpawnControllerOnline::AddOtherPlayer(const std::shared_ptr<PlayerOtherModel>& playerModel) {
    auto& character = factory.Create<ReplicantPlayerVisualController>(*playerModel, streams);
    character.Init();
    // Someone may already be dead when added. The character is then shut down again but its node
    // is kept, so a later respawn event can call Init on it.
    if (!playerModel->HealthModel.IsDead.Get()) return;
    character.Deinit();
    character.ForceDeinit();
}

}  // namespace Tavrin::Ostra::Client
