// The room of an offline team deathmatch, put together: it plays the part that a room server plays online.
#pragma once

#include "client/battle_flow/offline/room_drop_controller.h"
#include "client/battle_flow/offline/single_tdm_game_model.h"
#include "client/battle_flow/offline/single_tdm_game_player_controller.h"
#include "client/battle_flow/offline/single_tdm_game_state_controller.h"

namespace Tavrin::Ostra::Client {

struct SingleTDMGameComposite {
    SingleTDMGameComposite(BattleModelTDM& battleModel, MetaSystem& metaSystem);

    SingleTDMGameModel RoomModel;
    Client::RoomDropController RoomDropController;
    SingleTDMGamePlayerController PlayersController;
    SingleTDMGameStateController RoomStateController;

    void Init(BattleProxySystemSingle& gateway, const MetaGetSelfBattleModelResponse& selfBattleModel,
              BotQuality botQuality);
    // Safe without `Init`.
    void Deinit();
};

}  // namespace Tavrin::Ostra::Client
