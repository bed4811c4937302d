/*
 * Keeps the player map, the list of others and the two side lists in step. A newcomer's id is
 * checked first, then his side is set, and only then does he enter the map, so its subscribers
 * find him complete. Leaving starts with the map, before the model and its character are shut
 * down.
 */
#include "client/battle_model/model/battle_model.h"

#include <algorithm>
#include <vector>

namespace Tavrin::Ostra::Client {

std::shared_ptr<PlayerOtherModel> BattleModel::FindEnemy(int playerId) const {
    const auto found = std::ranges::find(EnemyPlayers, playerId, &PlayerOtherModel::PlayerId);
    return found == EnemyPlayers.end() ? nullptr : *found;
}

void BattleModel::AddPlayerSelf(const std::shared_ptr<PlayerSelfModel>& playerSelfModel) {
    ExpectFree(playerSelfModel->PlayerId);
    PlayerSelf = playerSelfModel;
    Players.Add(playerSelfModel->PlayerId, playerSelfModel);
}

void BattleModel::AddPlayerOther(const std::shared_ptr<PlayerOtherModel>& playerModel) {
    ExpectFree(playerModel->PlayerId);
    TakeSide(playerModel);
    Players.Add(playerModel->PlayerId, playerModel);
    OtherPlayers.Add(playerModel);
}

void BattleModel::RemoveAllPlayers() {
    // Walks a copy, since RemovePlayer changes the map during the loop. A player's Deinit runs
    // here and again in LeaveBattle, so it must bear a second call.
    for (const auto& [playerId, player] : std::vector(Players.Entries())) {
        player->Deinit();
        RemovePlayer(player);
    }
}

void BattleModel::AddEnemy(const std::shared_ptr<PlayerOtherModel>& playerModel) {
    // LeaveSide picks the list by this flag, so it must not change while the player is in the
    // battle.
    playerModel->IsEnemy = true;
    EnemyPlayers.Add(playerModel);
}

void BattleModel::LeaveSide(const std::shared_ptr<PlayerModelBase>& playerModel) {
    const auto other = std::dynamic_pointer_cast<PlayerOtherModel>(playerModel);
    // The cast gives null for the device's own player, who is in neither side list.
    if (other) (other->IsEnemy ? EnemyPlayers : FriendlyPlayers).Remove(other);
}

void BattleModel::LeaveBattle(const std::shared_ptr<PlayerModelBase>& playerModel) {
    Players.Remove(playerModel->PlayerId);
    playerModel->Deinit();
    if (PlayerVisualControllerBase* character = playerModel->VisualController()) character->Deinit();

    if (playerModel == PlayerSelf) {
        PlayerSelf = nullptr;
    } else {
        OtherPlayers.Remove(std::dynamic_pointer_cast<PlayerOtherModel>(playerModel));
    }
}

void BattleModel::ExpectFree(int playerId) const {
    Expect(!Players.Contains(playerId), "A player with this id is already in the battle.");
}

// Taken by value, so the player outlives his removal from the map and LeaveSide can still use him.
void BattleModelSolo::RemovePlayer(std::shared_ptr<PlayerModelBase> playerModel) {
    LeaveBattle(playerModel);
    LeaveSide(playerModel);
}

}  // namespace Tavrin::Ostra::Client
