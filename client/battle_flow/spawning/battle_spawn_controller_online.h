// In an online battle the local character reports to the room, and every other one follows a remote player.
#pragma once

#include "client/battle_flow/spawning/battle_spawn_controller.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystemOnlineModel;
class IBattleNetPlayerSyncProxy;

class BattleSpawnControllerOnline final : public BattleSpawnController {
public:
    BattleSpawnControllerOnline(BattleModel& battleModel, BattlePlayerFactory factory,
                                BattleProxySystemOnlineModel& streams,
                                IBattleNetPlayerSyncProxy& battleNetPlayerSyncProxy)
        : BattleSpawnController(battleModel, std::move(factory)),
          streams(streams),
          battleNetPlayerSyncProxy(battleNetPlayerSyncProxy) {}

private:
    void AddSelfPlayer(PlayerSelfModel& playerModel) override;
    void AddOtherPlayer(const std::shared_ptr<PlayerOtherModel>& playerModel) override;

    BattleProxySystemOnlineModel& streams;
    IBattleNetPlayerSyncProxy& battleNetPlayerSyncProxy;
};

}  // namespace Tavrin::Ostra::Client
