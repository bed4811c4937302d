// A bot's brain: a small state machine that walks the location's paths, turns on the nearest enemy in sight and backs
// off when it is stuck. Like a player, it has only two sticks; its weapon fires by itself.
#pragma once

#include <memory>

#include "client/battle_actors/bots/core_bot_path.h"
#include "client/core/persistence/time_cache.h"
#include "engine/reactive/subject.h"
#include "engine/scene/node.h"

namespace Tavrin::Ostra::Client {

class BattleModel;
class CoreBotLogic;
class PlayerModelBase;
class PlayerOtherModel;

// A state lives from its entry to its exit, and its timers with it.
class ICoreLogicState {
public:
    virtual ~ICoreLogicState() = default;
    virtual void InternalUpdate() {}
};

class CoreBotIdleState final : public ICoreLogicState {};

class CoreBotLogic {
public:
    CoreBotLogic(std::shared_ptr<PlayerOtherModel> localPlayer, const CoreBotPathPointContainer& paths,
                 const BattleModel& battleModel)
        : Paths(paths), localPlayer(std::move(localPlayer)), battleModel(battleModel) {}

    const CoreBotPathPointContainer& Paths;
    Subject<Vec2> MovementChanged;
    Subject<Vec2> RotationChanged;
    Subject<> WeaponChangeRequested;
    Subject<> JumpRequested;

    // At each spawn. The bot waits a little, longer the first time, and then sets off.
    void Init();
    void Deinit();
    void InternalUpdate();

    template <class State, class... Arguments>
    void ChangeState(Arguments&&... arguments) {
        currentState = std::make_shared<State>(*this, std::forward<Arguments>(arguments)...);
    }

    const PlayerOtherModel& GetSelfPlayer() const { return *localPlayer; }
    // A metre above the feet. A player without a character counts as far below the level.
    Vec3 Position() const;
    static Vec3 AimPointOf(const PlayerModelBase& enemy);
    // The look input that turns toward the target; without `useVertical` it levels the view.
    Vec2 GetRotationToAim(Vec3 targetPosition, bool useVertical) const;
    // The nearest living enemy, if it is close enough to fight and in sight.
    std::shared_ptr<PlayerModelBase> GetEnemyNearby();

private:
    bool CanSee(Vec3 origin, int enemyId, Vec3 destination);

    std::shared_ptr<PlayerOtherModel> localPlayer;
    const BattleModel& battleModel;
    std::shared_ptr<ICoreLogicState> currentState = std::make_shared<CoreBotIdleState>();
    std::unique_ptr<ICoreLogicState> permanentState;
    TimeCache<int> timeCache{500, 250};
    bool isRespawn = false;
};

}  // namespace Tavrin::Ostra::Client
