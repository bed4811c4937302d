// Gives each player who enters the battle model a character, and carries deaths, respawns and departures over to it.
#pragma once

#include "client/battle_flow/spawning/battle_player_factory.h"

namespace Tavrin::Ostra::Client {

class BattleMatchController;
class CoreBotSystem;
class PlayerOtherModel;
class PlayerSelfModel;
struct CoreBotPathPointContainer;

class BattleSpawnController {
public:
    BattleSpawnController(BattleModel& battleModel, BattlePlayerFactory factory)
        : battleModel(battleModel), factory(std::move(factory)) {}
    virtual ~BattleSpawnController() = default;

    void Init(const BattleMatchController& battleMatchController);
    void Deinit() { disposable.Clear(); }

protected:
    // Starts the character's first life at its player's own spawn point.
    void StartAtSpawnPoint(SteeredVisualController& character, const PlayerModelBase& playerModel) const;

    BattleModel& battleModel;
    const BattlePlayerFactory factory;

private:
    virtual void AddSelfPlayer(PlayerSelfModel& playerModel) = 0;
    virtual void AddOtherPlayer(const std::shared_ptr<PlayerOtherModel>& playerModel) = 0;

    void PlayerAddedHandler(const std::shared_ptr<PlayerModelBase>& playerModel);
    PlayerVisualControllerBase* CharacterOf(int playerId) const;

    const BattleMatchController* matchController = nullptr;
    DisposableGroup disposable;
};

// Everyone but the local player is a bot.
class BattleSpawnControllerSingle final : public BattleSpawnController {
public:
    BattleSpawnControllerSingle(BattleModel& battleModel, BattlePlayerFactory factory, CoreBotSystem& coreBotSystem,
                                const CoreBotPathPointContainer& paths)
        : BattleSpawnController(battleModel, std::move(factory)), coreBotSystem(coreBotSystem), paths(paths) {}

private:
    void AddSelfPlayer(PlayerSelfModel& playerModel) override;
    void AddOtherPlayer(const std::shared_ptr<PlayerOtherModel>& playerModel) override;

    CoreBotSystem& coreBotSystem;
    const CoreBotPathPointContainer& paths;
};

}  // namespace Tavrin::Ostra::Client
