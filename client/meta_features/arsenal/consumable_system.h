// The user's grenades, medkits and armour, and buying more of them.
#pragma once

#include <memory>
#include <optional>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/model/arsenal_model.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class ConsumableSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    std::shared_ptr<ConsumableModel> GetConsumable(ConsumableType consumableType);
    // The server's reply; none when the player cannot afford it, and nothing is sent.
    Task<std::optional<MetaRewardResponse>> BuyConsumable(ConsumableType consumableType);

private:
    BankSoftSystem* bankSoftSystem = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
