// Sells grenades and medkits during a battle, for the gold that the player took along.
#pragma once

#include <memory>
#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/meta_client/meta_package.h"
#include "common/battle_wire/battle_records.h"
#include "common/content/store_content.h"
#include "engine/async/task.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystem;

class BankBattleSystem final : public IGameSystem {
public:
    void Init(IGameSystemLocator& /*locator*/) override { metaPackage.reset(); }
    // Nothing can be bought until the battle has called this.
    void InjectDependencies(std::shared_ptr<MetaPackage> package, BattleProxySystem& proxy);

    bool CanBuy(const std::string& storeItemId) const;
    bool IsEnoughMoney(const StoreItemContentDataDocument& storeItem) const;
    Task<BattlePurchaseResponse> PurchaseBattleItem(std::string storeItemId);

private:
    std::shared_ptr<MetaPackage> metaPackage;
    BattleProxySystem* battleProxySystem = nullptr;
};

}  // namespace Tavrin::Ostra::Client
