// Takes from and gives to one account, and writes down what changed in both of the forms that replies use.
#pragma once

#include <string>

#include "local_server/meta/call.h"

namespace Tavrin::Ostra::LocalServer {

class Ledger {
public:
    explicit Ledger(const UserCall& call) : call(call) { Universal.reward.experience = UserUpdate::Unchanged; }

    void Pay(const Prices& prices);
    // Charges for the item and hands it over; refuses what is not on sale or is of no use to the buyer.
    void Buy(const StoreItemContentDataDocument& item);
    // Hands over a reward; what the player cannot take, or owns already, becomes silver.
    Ledger& Grant(const Products& products);
    Ledger& Grant(const Earnings& earnings);
    // Hands over what was bought with real money since the last time.
    Ledger& DeliverPaidItems();
    void GiveMoney(MoneyType type, int amount);
    void OpenChest(const ChestContentDataDocument& chest);

    MetaUniversalResponse Universal;
    MetaRewardResponse Direct;

private:
    // Each is false when the product cannot be given.
    bool Give(const std::string& productKey, int amount);
    bool GiveWeapon(const std::string& id);
    bool GiveWeaponSkin(const std::string& id);
    bool GiveCustomization(const std::string& id);
    bool GiveColor(const std::string& itemId, int colorIndex);
    bool GivePass(const std::string& id);
    bool GiveContract(const std::string& id);

    void GiveConsumable(const std::string& id, int amount);
    void GiveChest(const std::string& id);
    void GiveBooster(const std::string& id);
    void GiveSeasonStage(const std::string& seasonId);
    void ChangeBalance(MoneyType type, int amount);

    const UserCall& call;
};

}  // namespace Tavrin::Ostra::LocalServer
