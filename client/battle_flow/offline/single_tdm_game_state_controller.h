// Walks the offline room from Open to End on its timers: spawns the local player and nine bots, counts down, names the
// winner and has the result posted.
#pragma once

#include <vector>

#include "common/battle_wire/battle_records.h"
#include "common/meta_records/battle_result_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class BattleModelTDM;
class BattleProxySystemSingle;
class SingleTDMGamePlayerController;
struct SingleTDMGameModel;

class SingleTDMGameStateController {
public:
    SingleTDMGameStateController(SingleTDMGameModel& gameModel, const BattleModelTDM& battleModel,
                                 SingleTDMGamePlayerController& playerController)
        : gameModel(gameModel), battleModel(battleModel), playerController(playerController) {}

    // From here on the room runs by itself.
    void Init(BattleProxySystemSingle& battleProxySystem, MetaGetSelfBattleModelResponse loadout);
    void Deinit();

    // The bots of the battles that start from now on; the bench raises it to weigh a crowded battle.
    static inline int BotCount = 9;

private:
    void Enter(RoomState state);
    Task<> StateOpen();
    Task<> StateBegin();
    Task<> StateStart();
    Task<> StateBattle();
    void StateEnd(bool hasBattleFinished);

    SpawnData SelfSpawnData() const;
    int AmountOf(ConsumableType type) const;

    SingleTDMGameModel& gameModel;
    const BattleModelTDM& battleModel;
    SingleTDMGamePlayerController& playerController;
    BattleProxySystemSingle* gateway = nullptr;
    MetaGetSelfBattleModelResponse selfBattleModel;
    Subscription stateFlow;
    DisposableGroup disposable;
};

}  // namespace Tavrin::Ostra::Client
