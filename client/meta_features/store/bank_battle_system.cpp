/*
 * Checks a battle purchase against the carried gold, asks the battle proxy to make it, and writes
 * the gold total from the answer back into the shared MetaPackage. PurchaseBattleItem goes through
 * CanBuy, which looks the item up in the content and leaves the sum to IsEnoughMoney.
 * InjectDependencies has to come after Init, since Init drops the package.
 */
#include "client/meta_features/store/bank_battle_system.h"

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(BankBattleSystem);

void BankBattleSystem::InjectDependencies(std::shared_ptr<MetaPackage> package, BattleProxySystem& proxy) {
    metaPackage = std::move(package);
    battleProxySystem = &proxy;
}

bool BankBattleSystem::CanBuy(const std::string& storeItemId) const {
    return metaPackage && IsEnoughMoney(GetContent<StoreItemContentDataCollection>().GetValue(storeItemId));
}

bool BankBattleSystem::IsEnoughMoney(const StoreItemContentDataDocument& storeItem) const {
    // A cost is stored as a negative number, so the price is added: -50 with 50 gold gives 0 and
    // passes, with 49 it gives -1 and fails. An item without a gold price counts as 0.
    return metaPackage &&
           std::int64_t{storeItem.prices.ValueOr(MoneyType::Gold, 0)} + metaPackage->GoldAmount.Get() >= 0;
}

Task<BattlePurchaseResponse> BankBattleSystem::PurchaseBattleItem(std::string storeItemId) {
    if (!CanBuy(storeItemId)) {
        const std::string error = fmt::format("BankBattleSystem Local: Can't buy battle item: {}.", storeItemId);
        LogSystem::Instance().LogError(error);
        co_return BattlePurchaseResponse::CreateErrorResponse(error);
    }
    // The answer belongs to this battle, even if another has begun by the time it comes.
    const std::shared_ptr<MetaPackage> package = metaPackage;
    const BattlePurchaseResponse answer = co_await battleProxySystem->PurchaseBattleItem(storeItemId);
    // The answer carries the new total, so it replaces the gold instead of being subtracted from
    // it; a failed answer leaves the gold alone.
    if (answer.Status()) {
        package->GoldAmount.Set(answer.GoldAmount);
    } else {
        LogSystem::Instance().LogError("BankBattleSystem Net: " + answer.Error.value_or(""));
    }
    co_return answer;
}

}  // namespace Tavrin::Ostra::Client
