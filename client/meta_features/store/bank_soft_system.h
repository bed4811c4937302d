// Sells store items in the lobby for the user's own currencies.
#pragma once

#include "client/core/state_machine/game_system.h"
#include "common/content/store_content.h"
#include "common/meta_records/user_records.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class BankSoftSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& locator) override;

    bool CanBuy(const StoreItemContentDataDocument& storeItem) const;
    // For money and consumables.
    Task<MetaRewardResponse> PurchaseSoftItem(const StoreItemContentDataDocument& storeItem);
    // For chests.
    Task<MetaUniversalResponse> PurchaseSoftItemAdv(const StoreItemContentDataDocument& storeItem);

private:
    MetaSystem* metaSystem = nullptr;
    MetaModel* metaModel = nullptr;
};

}  // namespace Tavrin::Ostra::Client
