// The client's picture of one battle: who takes part and on which side, and the room's state and clock.
#pragma once

#include <memory>

#include "client/battle_model/model/player_other_model.h"
#include "client/battle_model/model/player_self_model.h"
#include "engine/reactive/observable_map.h"

namespace Tavrin::Ostra::Client {

struct RoomModel {
    ObservableValue<bool> HasBattleFinished;
    TeamType TeamVictory = TeamType::None;  // Set before HasBattleFinished turns true.
    ObservableValue<RoomState> State = RoomState::Open;
    ObservableValue<int> Timeleft;  // Seconds.
};

// It ends with its battle: whatever may outlive that keeps a Handle.
class BattleModel : public Tracked {
public:
    using OtherPlayerList = ObservableList<std::shared_ptr<PlayerOtherModel>>;

    virtual ~BattleModel() = default;

    // By player id. A character exists from the moment that its player is added here.
    ObservableMap<int, std::shared_ptr<PlayerModelBase>> Players;
    OtherPlayerList OtherPlayers;
    OtherPlayerList FriendlyPlayers;
    OtherPlayerList EnemyPlayers;
    // Null until it is added, and again while the battle is torn down.
    std::shared_ptr<PlayerSelfModel> PlayerSelf;
    RoomModel Room;

    virtual BattleModeType MatchMode() const = 0;

    // Null for a player who is not, or no longer, in the battle.
    std::shared_ptr<PlayerModelBase> FindPlayer(int playerId) const { return Players.GetOr(playerId); }
    std::shared_ptr<PlayerOtherModel> FindEnemy(int playerId) const;
    bool IsSelf(int playerId) const { return PlayerSelf && PlayerSelf->PlayerId == playerId; }

    // Both throw for an id that is taken, and leave the model as it was.
    void AddPlayerSelf(const std::shared_ptr<PlayerSelfModel>& playerSelfModel);
    void AddPlayerOther(const std::shared_ptr<PlayerOtherModel>& playerModel);
    virtual void RemovePlayer(std::shared_ptr<PlayerModelBase> playerModel) = 0;
    void RemoveAllPlayers();

protected:
    // Puts a new player on its side, before anyone hears of it.
    virtual void TakeSide(const std::shared_ptr<PlayerOtherModel>& playerModel) = 0;
    void AddEnemy(const std::shared_ptr<PlayerOtherModel>& playerModel);
    void LeaveSide(const std::shared_ptr<PlayerModelBase>& playerModel);
    void LeaveBattle(const std::shared_ptr<PlayerModelBase>& playerModel);

private:
    void ExpectFree(int playerId) const;
};

// A battle in which every other player is an enemy.
class BattleModelSolo : public BattleModel {
public:
    BattleModeType MatchMode() const override { return BattleModeType::SoloDM; }
    void RemovePlayer(std::shared_ptr<PlayerModelBase> playerModel) override;

private:
    void TakeSide(const std::shared_ptr<PlayerOtherModel>& playerModel) override { AddEnemy(playerModel); }
};

class BattleModelSDM final : public BattleModelSolo {};

class TutorialModel final : public BattleModelSolo {
public:
    BattleModeType MatchMode() const override { return BattleModeType::Tutorial; }
    void Deinit() { RemoveAllPlayers(); }
};

}  // namespace Tavrin::Ostra::Client
