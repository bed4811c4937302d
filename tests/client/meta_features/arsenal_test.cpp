/*
 * Plays the arsenal features against a local server: buying, equipping, renting and upgrading
 * weapons, their skins, the wardrobe and consumables. An action can be refused by the client with
 * a message, or reach the server and come back with a status code, and the tests tell the two
 * apart. After spending, client balances are compared with the server's. A restart makes the
 * client load the account again, which shows what the server really kept. Tests that need money
 * and unlocked items call GivenARichVeteran first.
 */
#include <gmock/gmock.h>

#include "client/core/content/content_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/adverts/advert_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/meta_features/arsenal/customization_system.h"
#include "client/meta_features/arsenal/weapon_skin_system.h"
#include "client/meta_features/arsenal/weapon_system.h"
#include "common/content/battle_content.h"
#include "tests/support/meta_player.h"

namespace Tavrin::Ostra::Client {

namespace {

class ArsenalTest : public MetaTest {
protected:
    static const WeaponContentDataDocument& Weapon(const std::string& key) {
        return GetContent<WeaponContentDataCollection>().GetValue("weapon_" + key);
    }
    WeaponSystem& Weapons() { return Get<WeaponSystem>(); }
    // Gives an empty pointer when the player does not own the weapon. The model is looked up anew
    // on each call, so it is current after a restart too.
    std::shared_ptr<WeaponModel> Owned(const std::string& key) { return Weapons().GetUserWeaponByCID(Weapon(key)._id); }
    // The weapon must be owned, since the pointer is used unchecked. The grade depends on server
    // time, because a running upgrade counts only once its timer has passed.
    int Grade(const std::string& key) { return Owned(key)->GetCurrentGrade(Get<TimeSystem>().GetCurrentServerTime()); }
    // Renting is the action that follows a watched advert. The key is copied into the lambda,
    // which may run after the caller's string is gone.
    Task<MetaUniversalResponse> Rent(const std::string& key) {
        return Get<AdvertSystem>().WatchFor([this, key] { return Weapons().RentWeapon(Weapon(key)); });
    }
};

TEST_F(ArsenalTest, ABoughtWeaponCostsMoneyCanBeEquippedAndIsKept) {
    // The account is still a fresh one here, so both refusals come before it is given money.
    ExpectRefusal(Weapons().BuyWeapon(Weapon("mastiff")), "Can't buy weapon: weapon_mastiff.");
    ExpectRefusal(Weapons().EquipWeapon(Weapon("mastiff")), "Can't equip weapon, weaponContentId: weapon_mastiff.");
    GivenARichVeteran();

    ExpectCode(200, Weapons().BuyWeapon(Weapon("mastiff")));
    EXPECT_LT(Silver(), 100'000);
    ExpectBalancesMatchTheServer();
    ExpectRefusal(Weapons().BuyWeapon(Weapon("mastiff")), "Can't buy weapon: weapon_mastiff.");
    EXPECT_TRUE(Await(Weapons().EquipWeapon(Weapon("mastiff"))));

    // Equipped weapons are checked after a reload, so a change made only in the client's memory
    // would not pass. The mastiff has taken the wren's place and is not worn beside it.
    Restart();
    EXPECT_THAT(Weapons().GetEquippedWeapons(),
                testing::AllOf(testing::Contains(Owned("mastiff")), testing::Not(testing::Contains(Owned("wren")))));
}

TEST_F(ArsenalTest, ASkinIsBoughtOnceAndGoesOnlyOnAnOwnedWeaponThatHasIt) {
    const auto skins = [this]() -> WeaponSkinSystem& { return Get<WeaponSkinSystem>(); };
    GivenARichVeteran();
    // The weapon is owned but the skin is not; in the next refusal it is the other way round, a
    // skin for a weapon that is not owned.
    ExpectRefusal(skins().SetWeaponSkin("weapon_wren", "skin_wren_dune"),
                  "Can't set weapon skin: weaponCID = weapon_wren, skinCID = skin_wren_dune.");
    ExpectRefusal(skins().BuyWeaponSkin("weapon_mastiff", "skin_mastiff_dune"),
                  "Can't buy weapon skin: weaponCID = weapon_mastiff, skinCID = skin_mastiff_dune.");

    ExpectCode(200, skins().BuyWeaponSkin("weapon_wren", "skin_wren_dune"));
    ExpectBalancesMatchTheServer();
    ExpectRefusal(skins().BuyWeaponSkin("weapon_wren", "skin_wren_dune"),
                  "Can't buy weapon skin: weaponCID = weapon_wren, skinCID = skin_wren_dune.");
    ExpectCode(200, skins().SetWeaponSkin("weapon_wren", "skin_wren_dune"));
    Restart();
    EXPECT_EQ(Owned("wren")->CurrentSkinId, "skin_wren_dune");
}

TEST_F(ArsenalTest, AnUpgradeEndsWithTimeOrIsSpedUpForWhatIsLeft) {
    GivenARichVeteran();
    const auto& grades = Weapon("wren").grades;
    EXPECT_TRUE(Await(Weapons().UpgradeWeapon(*Owned("wren"))));
    EXPECT_EQ(Grade("wren"), 0);
    EXPECT_FALSE(Await(Weapons().UpgradeWeapon(*Owned("wren")))) << "One upgrade at a time.";
    TakeErrors();
    // The index is the grade being reached and upgradeTime is in milliseconds. The grade then
    // changes by time alone, with no further request.
    Wait(grades[1].upgradeTime * 1ms);
    EXPECT_EQ(Grade("wren"), 1);

    EXPECT_TRUE(Await(Weapons().UpgradeWeapon(*Owned("wren"))));
    // With half the time gone, half the price is left. The tolerance of 1 allows for rounding and
    // for time that passes between the calls.
    Wait(grades[2].upgradeTime * 1ms / 2);
    const int price = Weapons().GetSpeedUpPrices(*Owned("wren")).at(MoneyType::Gold);
    EXPECT_NEAR(price, grades[2].speedUpPrices.at(MoneyType::Gold) / 2.0, 1);
    const int before = Gold();
    EXPECT_TRUE(Await(Weapons().SpeedUpWeapon(*Owned("wren"))));
    EXPECT_EQ(Grade("wren"), 2);
    // The price is negative, so adding it gives the balance after payment.
    EXPECT_NEAR(Gold(), before + price, 1);
    ExpectBalancesMatchTheServer();

    // Puts the client's model at the last grade without asking the server; from there neither an
    // upgrade nor a speed-up is possible.
    Owned("wren")->SetCurrentGrade(static_cast<int>(grades.size()) - 1);
    EXPECT_FALSE(Weapons().CanUpgrade(*Owned("wren")) || Weapons().CanSpeedUp(*Owned("wren")));
}

TEST_F(ArsenalTest, ARentLastsOneBattleAndThenCoolsDown) {
    EXPECT_FALSE(Weapons().CanRent(Weapon("mastiff"))) << "It is locked.";
    GivenARichVeteran();
    EXPECT_FALSE(Weapons().CanRent(Weapon("heron"))) << "Sniper rifles are never rented.";
    ExpectCode(200, Rent("mastiff"));
    EXPECT_TRUE(Model().ArsenalModel.EquippedWeapons.Contains("weapon_mastiff"));

    MetaSetSelfBattleResultRequest::BattleResultSet battle;
    battle.hasBattleFinished = true;
    battle.battleMode = GetContent<BattleModeContentDataCollection>().GetValues().front()._id;
    battle.battleLocation = GetContent<BattleLocationContentDataCollection>().GetValues().front()._id;
    // The order matters: the battle is opened, server time passes, the result is handed in, and
    // only fetching that result brings the end of the rent to the client.
    ExpectCode(200, Get<MetaSystem>().GetSelfBattleModel());
    server.Clock.Advance(5min);
    ExpectCode(200, Get<MetaSystem>().SetSingleBattleResult(battle));
    ExpectCode(200, Get<MetaSystem>().GetBattleResult());
    EXPECT_FALSE(Owned("mastiff"));
    // Compared without order, so that only the set of equipped weapons has to agree with the
    // server.
    EXPECT_THAT(Model().ArsenalModel.EquippedWeapons.Items(),
                testing::UnorderedElementsAreArray(server.Stored().model.arsenal.equippedWeapons));

    // The rent is over but its cooldown is not, so the client refuses until a day has passed. The
    // count of 1 at the end shows that the old rent was not kept beside the new one.
    ExpectRefusal(Weapons().RentWeapon(Weapon("mastiff")), "Unable to rent weapon: weapon_mastiff.");
    Wait(24h);
    ExpectCode(200, Rent("mastiff"));
    EXPECT_EQ(Model().Rent.Count(), 1);
}

TEST_F(ArsenalTest, OnlyOwnedItemsAndColoursAreWorn) {
    GivenARichVeteran();
    auto& wardrobe = Get<CustomizationSystem>();
    const auto& outfit = GetContent<CustomizationItemContentDataCollection>().GetValue("outfit_nomad");
    // Only the outfit has to be bought below; the head in this look is accepted without a
    // purchase.
    const std::vector<std::string> look{"outfit_nomad", "head_tan"};
    ExpectRefusal(wardrobe.UpdateCustomizationActiveItems(look, {}), "Can't update customization active items.");
    ExpectRefusal(wardrobe.BuyOutfitColor(outfit, 1), "Can't buy customization color: outfit_nomad 1.");

    ExpectCode(200, wardrobe.BuyCustomizationItem(outfit));
    ExpectRefusal(wardrobe.BuyCustomizationItem(outfit), "Can't buy customization: outfit_nomad.");
    ExpectCode(200, wardrobe.BuyOutfitColor(outfit, 1));
    // Index 1 has just been bought, and the others are not for sale for this outfit.
    for (const int index : {-1, 0, 1, 3}) EXPECT_FALSE(wardrobe.CanBuyOutfitColor(outfit, index)) << index;
    // The client lets an unowned colour through, and it is the server that answers 409. The same
    // look with the bought colour 1 is then accepted.
    ExpectCode(409, wardrobe.UpdateCustomizationActiveItems(look, {{"outfit_nomad", 2}}));
    ExpectCode(200, wardrobe.UpdateCustomizationActiveItems(look, {{"outfit_nomad", 1}}));

    EXPECT_EQ(Model().CustomizationModel.ActiveItems, look);
    EXPECT_EQ(Model().CustomizationModel.ItemColorIndices.at("outfit_nomad"), 1);
    ExpectBalancesMatchTheServer();
}

TEST_F(ArsenalTest, ConsumablesAreBoughtUntilTheMoneyRunsOut) {
    auto& consumables = Get<ConsumableSystem>();
    // Prices are stored as negative amounts, hence the sign: the account gets the silver for
    // exactly one purchase.
    const int price =
        -GetContent<StoreItemContentDataCollection>().GetValue("store_grenade").prices.at(MoneyType::Silver);
    Given([&](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = price; });
    const auto grenades = consumables.GetConsumable(ConsumableType::Grenade);
    const int before = grenades->Amount.Get();
    Await(consumables.BuyConsumable(ConsumableType::Grenade));
    // The second attempt finds no silver and must stop in the client, so the server sees a single
    // request.
    Await(consumables.BuyConsumable(ConsumableType::Grenade));
    EXPECT_GT(grenades->Amount.Get(), before);
    EXPECT_EQ(Silver(), 0);
    EXPECT_EQ(server.RequestCount("/api/purchase_item"), 1);
}

TEST_F(ArsenalTest, AFailedOrCutOffPurchaseLeavesNoBalanceWrong) {
    GivenARichVeteran();
    server.Disturb("/api/purchase_item", {.Status = 500});
    ExpectCode(500, Weapons().BuyWeapon(Weapon("mastiff")));
    EXPECT_EQ(Silver(), 100'000);

    // The reply is lost, not the purchase: the server has already charged for the weapon. The
    // client gets -1, and the step that follows lets it fetch the true balance.
    server.Disturb("/api/purchase_item", {.CutOff = true, .Times = 2});
    ExpectCode(-1, Weapons().BuyWeapon(Weapon("mastiff")));
    Step();
    EXPECT_LT(Silver(), 100'000);
    ExpectBalancesMatchTheServer();

    const int paidOnce = Silver();
    // The client does not know yet that it owns the weapon, so it asks again and the server
    // answers 409 without charging twice. The restart brings the weapon in.
    ExpectCode(409, Weapons().BuyWeapon(Weapon("mastiff")));
    Restart();
    EXPECT_TRUE(Owned("mastiff"));
    EXPECT_EQ(Silver(), paidOnce);
}

TEST_F(ArsenalTest, AWeaponWhoseReplyComesAfterAResetIsOwnedOnce) {
    GivenARichVeteran();
    const auto before = Model().ArsenalModel.Weapons.Count();
    // The task is kept and awaited only after the restart, so the weapon can arrive both with the
    // reloaded account and with the late reply, yet must be counted once.
    const auto purchase = Weapons().BuyWeapon(Weapon("mastiff"));
    Restart();
    ExpectCode(200, purchase);
    EXPECT_EQ(Model().ArsenalModel.Weapons.Count(), before + 1);
    ExpectBalancesMatchTheServer();
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
