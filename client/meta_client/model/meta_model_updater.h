// The one place where the meta server's replies change the user model. Money is overwritten, never added.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/meta_records/account_records.h"
#include "common/meta_records/arsenal_records.h"
#include "common/meta_records/battle_result_records.h"
#include "common/meta_records/progression_records.h"

namespace Tavrin::Ostra::Client {

class MetaModelUpdater final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    // Fills an empty model. Throws when the reply does not describe a user who can play.
    void InitialUpdate(const MetaModelResponse& reply);
    // Of a model already filled, what the takes of rewards change: money, the contract's days, the daily gifts, the
    // hour's chest and the welcome-back reward.
    void CatchUpWithTaken(const MetaModelResponse& reply);
    // The marathons' days taken meanwhile are added to those the model knows.
    void CatchUpWithTaken(const MetaGetActiveMarathonsResponse& reply);

    void UpdateModel(const MetaUniversalResponse& reply);
    void UpdateModel(const MetaRewardResponse& reply);
    void UpdateModel(const MetaBattleResultResponse& reply);
    void UpdateModel(const MetaAfterBattleSyncResponse& reply);
    void UpdateModel(const MetaGetActiveMarathonsResponse& reply);
    void UpdateModel(const MetaCheckLevelUpResponse& reply);
    void UpdateModel(const MetaSetServerTimerResponse& reply);
    void UpdateModel(const MetaBindResponse& reply);
    void UpdateModel(const MetaUnbindResponse& reply);
    void UpdateModel(const MetaUpgradeWeaponResponse& reply);
    void UpdateModel(const MetaSetCurrentBagResponse& reply);
    void UpdateModel(const MetaSetWeaponSlotResponse& reply);
    void UpdateModel(const MetaNicknameResponse& reply);
    void UpdateModel(const MetaRegisterRateUsEventResponse& reply);

private:
    void ApplyRent(const MetaModelResponse::Rent& rent);

    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
