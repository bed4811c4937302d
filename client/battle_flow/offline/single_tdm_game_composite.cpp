/*
 * Puts the offline room together and starts and stops its parts in order. Init connects the drops
 * first, then the players, then the room state; Deinit goes the opposite way, so the state
 * controller stops while the parts it uses are still up.
 */
#include "client/battle_flow/offline/single_tdm_game_composite.h"

#include "client/battle_flow/offline/battle_proxy_system_single.h"
#include "client/battle_model/model/battle_model_team.h"

namespace Tavrin::Ostra::Client {

// Members are built in the order of their declaration: the model and the drops exist before the
// players controller takes references to them, and the state controller comes last.
SingleTDMGameComposite::SingleTDMGameComposite(BattleModelTDM& battleModel, MetaSystem& metaSystem)
    : RoomModel(TruncateToInt(battleModel.ModeLimit)),
      PlayersController(battleModel, RoomModel, RoomDropController, metaSystem),
      RoomStateController(RoomModel, battleModel, PlayersController) {}

void SingleTDMGameComposite::Init(BattleProxySystemSingle& gateway,
                                  const MetaGetSelfBattleModelResponse& selfBattleModel, BotQuality botQuality) {
    RoomDropController.Init(gateway);
    // Filled before the controllers start, because each respawn of the local player hands out this
    // list.
    for (const auto& weapon : selfBattleModel.weapons) {
        RoomModel.DefaultWeaponsPlayerSelf.push_back(
            {weapon.currentGrade, weapon.currentSkinId, weapon.parametersMap, weapon.contentId});
    }
    PlayersController.Init(gateway, botQuality);
    RoomStateController.Init(gateway, selfBattleModel);
}

void SingleTDMGameComposite::Deinit() {
    RoomStateController.Deinit();
    PlayersController.Deinit();
    RoomDropController.Deinit();
}

}  // namespace Tavrin::Ostra::Client
