#include "local_server/meta/ledger.h"

#include <utility>

#include "local_server/accounts/secrets.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/progress.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

const ChestVariant& Draw(const Call& call, const ChestPosition& position) {
    std::vector<int> weights;
    for (const ChestVariant& variant : position.variants) weights.push_back(variant.weight);
    return position.variants.at(std::discrete_distribution(weights.begin(), weights.end())(call.Dice));
}

}  // namespace

void Ledger::Pay(const Prices& prices) {
    for (const auto& [type, price] : prices) {
        Require(call.Model.money[type] + price >= 0, "Not enough money", Status::Unpaid);
        ChangeBalance(type, price);
    }
}

void Ledger::Buy(const StoreItemContentDataDocument& item) {
    const bool forAdverts =
        item.category == StoreItemCategory::AdvertGold || item.category == StoreItemCategory::AdvertChest;
    Require(item.enabled && !forAdverts && !item.products.empty(), "The item is not for sale");
    if (item.category == StoreItemCategory::FreeGold) {
        Require(!Contains(call.Model.uniqueStoreItems, item._id), "The gift is taken already");
        call.Model.uniqueStoreItems.push_back(item._id);
        Direct.uniqueStoreItems.push_back(item._id);
    }
    if (const auto* weapon =
            FindBy(*call.Content.Lists().weapons, item._id, &WeaponContentDataDocument::storeItemLink)) {
        RequireUnlocked(call, *weapon);
        CountTowardTasks(call, "buyweapon", 1);
    }
    Pay(item.prices);
    for (const auto& [key, amount] : item.products)
        Require(Give(key, amount), "The item is owned already, or needs one that is not");
}

Ledger& Ledger::Grant(const Products& products) {
    for (const auto& [key, amount] : products) {
        if (!Give(key, amount)) GiveMoney(MoneyType::Silver, call.Content.Rules().silverForDuplicate);
    }
    return *this;
}

Ledger& Ledger::Grant(const Earnings& earnings) {
    GiveMoney(MoneyType::Silver, earnings.silver);
    AddCapped(call.Model.experience, earnings.experience);
    Universal.reward.experience = std::max(Universal.reward.experience, 0) + earnings.experience;
    Universal.update.experience = Direct.experience = call.Model.experience;
    return *this;
}

Ledger& Ledger::DeliverPaidItems() {
    for (const std::string& id : std::exchange(call.User.paidBankItems, {})) {
        Grant(call.Content.Get<BankItemContentDataCollection>().GetValue(id).products);
    }
    return *this;
}

void Ledger::OpenChest(const ChestContentDataDocument& chest) {
    for (const ChestPosition& position : chest.positions) {
        const ChestVariant& variant = Draw(call, position);
        const auto& product = call.Content.Get<StoreProductContentDataCollection>().GetValue(variant.productId);
        Grant(Products{{product.productKey, call.Roll(variant.minAmount, variant.maxAmount)}});
    }
}

bool Ledger::Give(const std::string& productKey, int amount) {
    const auto* product = call.Content.Get<StoreProductContentDataCollection>().GetParameterByType(productKey);
    if (!product) throw std::runtime_error("The content has no product " + productKey);
    const std::string& link = product->link;
    switch (product->type) {
        case StoreProductType::Money:
            GiveMoney(call.Content.Get<MoneyContentDataCollection>().GetValue(link).moneyType, amount);
            return true;
        case StoreProductType::Consumable:
            GiveConsumable(link, amount);
            return true;
        case StoreProductType::Weapon:
            return GiveWeapon(link);
        case StoreProductType::WeaponSkin:
            return GiveWeaponSkin(link);
        case StoreProductType::Customization:
            return GiveCustomization(link);
        case StoreProductType::OutfitColor:
            return GiveColor(link, amount);
        case StoreProductType::Chest:
            GiveChest(link);
            return true;
        case StoreProductType::Booster:
            GiveBooster(link);
            return true;
        case StoreProductType::Contract:
            return GiveContract(link);
        case StoreProductType::BattlePass:
            return GivePass(link);
        case StoreProductType::BattlePassUpgrade:
            GiveSeasonStage(link);
            return true;
        case StoreProductType::None:
            break;
    }
    return false;
}

void Ledger::ChangeBalance(MoneyType type, int amount) {
    AddCapped(call.Model.money[type], amount);
    Universal.update.money[type] = Direct.money[type] = call.Model.money[type];
}

void Ledger::GiveMoney(MoneyType type, int amount) {
    ChangeBalance(type, amount);
    Universal.reward.money[type] += amount;
}

void Ledger::GiveConsumable(const std::string& id, int amount) {
    MetaModelResponse::Consumable& held = HeldConsumable(call, id);
    AddCapped(held.amount, amount);
    Universal.update.consumable = held;
    Universal.reward.consumable = {id, amount};
    Direct.consumables.push_back(held);
}

bool Ledger::GiveWeapon(const std::string& id) {
    // A rented weapon is in the arsenal already, and now stays there.
    if (std::erase(call.User.rentedWeapons, id) == 0) {
        if (HeldWeapon(call, id)) return false;
        Universal.update.weapon = Direct.weapons.emplace_back(AddWeapon(call, id));
    }
    std::erase_if(call.Model.rent, [&](const auto& rent) { return rent.weaponContentId == id; });
    Universal.reward.weapon = *HeldWeapon(call, id);
    return true;
}

bool Ledger::GiveWeaponSkin(const std::string& id) {
    const std::string& weaponId = call.Content.Get<WeaponSkinContentDataCollection>().GetValue(id).weaponLink;
    MetaModelResponse::Weapon* weapon = HeldWeapon(call, weaponId);
    if (!weapon || Contains(call.User.rentedWeapons, weaponId) || Contains(weapon->availableSkins, id)) return false;
    weapon->availableSkins.push_back(id);
    Universal.update.weaponSkins.push_back({weaponId, weapon->availableSkins});
    Universal.reward.newWeaponSkin.push_back({weaponId, id});
    return true;
}

bool Ledger::GiveCustomization(const std::string& id) {
    MetaModelResponse::Customization& wardrobe = call.Model.customization;
    if (Contains(wardrobe.availableitems, id)) return false;
    wardrobe.availableitems.push_back(id);
    wardrobe.availableOutfitColors.push_back({id, 0});
    wardrobe.colorindices[id] = 0;
    Universal.update.customizationAvailableItems = wardrobe.availableitems;
    Universal.update.availableOutfitColors = wardrobe.availableOutfitColors;
    Universal.update.colorindices = wardrobe.colorindices;
    Universal.reward.customizationAvailableItem = id;
    return true;
}

bool Ledger::GiveColor(const std::string& itemId, int colorIndex) {
    MetaModelResponse::Customization& wardrobe = call.Model.customization;
    if (!Contains(wardrobe.availableitems, itemId) || OwnsColor(call, itemId, colorIndex)) return false;
    wardrobe.availableOutfitColors.push_back({itemId, colorIndex});
    Universal.update.availableOutfitColors = wardrobe.availableOutfitColors;
    Universal.reward.availableOutfitColor = wardrobe.availableOutfitColors.back();
    return true;
}

void Ledger::GiveChest(const std::string& id) {
    call.Model.chests.push_back({NewId(), id});
    Universal.update.chest = Universal.reward.chest = call.Model.chests.back();
}

void Ledger::GiveBooster(const std::string& id) {
    auto& booster = call.Model.simpleBooster;
    const std::int64_t from = ActiveBooster(call) ? booster->endTime : call.Now;
    booster = {id, from + call.Content.Get<BoosterContentDataCollection>().GetValue(id).duration};
    Universal.update.simpleBooster = Universal.reward.simpleBooster = Direct.simpleBooster = booster;
}

// A second contract would end the running one and lose the days that it still owes.
bool Ledger::GiveContract(const std::string& id) {
    const auto& running = call.Model.currentContract;
    if (running) {
        const auto* terms = call.Content.Get<ContractContentDataCollection>().TryGetValue(running->contentId);
        if (terms && std::ssize(running->indices) - 1 < terms->daysDuration) return false;
    }
    Direct.contract = call.Model.currentContract = {NewId(), id, call.Now, {}};
    return true;
}

bool Ledger::GivePass(const std::string& id) {
    for (const BattleSeasonContentDataDocument& season : *call.Content.Lists().battleseasons) {
        if (!Contains(season.battlePasses, id)) continue;
        // The season has room for one track beside the default one.
        auto& passes = SeasonProgress(call, season).passes;
        if (passes.size() > 1 || id == season.defaultPassId) return false;
        passes.push_back({id, {}});
        return true;
    }
    return false;
}

void Ledger::GiveSeasonStage(const std::string& seasonId) {
    const auto& season = call.Content.Get<BattleSeasonContentDataCollection>().GetValue(seasonId);
    const auto& stages = DefaultStages(call, season);
    int& progress = SeasonProgress(call, season).progress;
    std::size_t next = 1;
    while (next + 1 < stages.size() && stages[next].progressRequired <= progress) ++next;
    AddCapped(progress, stages.at(next).progressRequired - stages[next - 1].progressRequired);
}

}  // namespace Tavrin::Ostra::LocalServer
