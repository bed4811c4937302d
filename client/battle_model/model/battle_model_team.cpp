/*
 * Sorts players into sides for battles of two teams and builds the model that suits a room's mode.
 * Another player who joins goes into its own team's list, then among friends or enemies by
 * comparison with the local player's team. On leaving, the team list is dealt with first and the
 * inherited steps follow. TeamOf picks the list for both paths.
 */
#include "client/battle_model/model/battle_model_team.h"

#include <algorithm>

#include "client/core/content/content_system.h"
#include "common/content/battle_content.h"

namespace Tavrin::Ostra::Client {

BattleModelTeam::TeamTask& BattleModelTeam::TaskOf(int team) {
    const auto task = std::ranges::find(Tasks, static_cast<TeamType>(team), &TeamTask::Type);
    Expect(task != Tasks.end(), "The battle has no such team.");
    return *task;
}

void BattleModelTeam::RemovePlayer(std::shared_ptr<PlayerModelBase> playerModel) {
    if (auto* team = TeamOf(*playerModel)) team->Remove(playerModel);
    LeaveSide(playerModel);
    LeaveBattle(playerModel);
}

void BattleModelTeam::TakeSide(const std::shared_ptr<PlayerOtherModel>& playerModel) {
    Expect(PlayerSelf != nullptr, "The local player must join a team battle before the others.");
    // A team number that is neither team's gives null, so that player joins no team list but is
    // still sorted as friend or enemy below.
    if (auto* team = TeamOf(*playerModel)) team->Add(playerModel);

    if (playerModel->Team == PlayerSelf->Team) {
        FriendlyPlayers.Add(playerModel);
    } else {
        AddEnemy(playerModel);
    }
}

ObservableList<std::shared_ptr<PlayerModelBase>>* BattleModelTeam::TeamOf(const PlayerModelBase& playerModel) {
    if (playerModel.Team == TeamNumber(TeamType::TeamA)) return &TeamA;
    return playerModel.Team == TeamNumber(TeamType::TeamB) ? &TeamB : nullptr;
}

std::unique_ptr<BattleModel> BattleModelTDMCreator::CreateBattleModel() const {
    const auto* document = GetContent<BattleModeContentDataCollection>().GetByType(GetMatchMode());
    Expect(document != nullptr, "The content has no team deathmatch.");
    return std::make_unique<BattleModelTDM>(document->modeLimit, locationId);
}

std::unique_ptr<BattleModel> CreateBattleModel(BattleModeType mode, const std::string& locationId) {
    const BattleModelTDMCreator teams(locationId);
    const BattleModelSDMCreator solo;
    const BattleModelCTPCreator capture;
    // The creators live on the stack for this call. For CTP the first two are passed over and the
    // third builds the model.
    for (const auto* creator : std::array<const BattleModelCreator*, 3>{&teams, &solo, &capture}) {
        if (creator->GetMatchMode() == mode) return creator->CreateBattleModel();
    }
    Fail("No room plays this mode.");
}

}  // namespace Tavrin::Ostra::Client
