// A player's way through the arsenal, by touch, with the server's account checked after each step.
#include <gmock/gmock.h>

#include "client/battle_actors/model_utilities/rotator_control.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/notifications/local_notification_system.h"
#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "sdk/local/local_recorders.h"
#include "tests/support/offline_battle.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::ShownText;
using Testing::TryFindShown;

class ArsenalJourney : public GameTest {
protected:
    MetaModel& User() const { return System<MetaModel>(); }
    const LocalServer::Account Account() const { return server.Stored(); }
    const MetaModelResponse::Weapon* StoredWeapon(const std::string& contentId) const {
        for (const auto& weapon : stored.model.arsenal.weapons) {
            if (weapon.contentId == contentId) return &weapon;
        }
        return nullptr;
    }
    void Reload() { stored = server.Stored(); }
    int StoredConsumable(const std::string& contentId) const {
        for (const auto& consumable : Account().model.arsenal.consumables) {
            if (consumable.contentId == contentId) return consumable.amount;
        }
        return 0;
    }
    bool StoredEquipped(const std::string& contentId) const {
        const auto& equipped = stored.model.arsenal.equippedWeapons;
        return std::ranges::find(equipped, contentId) != equipped.end();
    }
    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] { return TryFindShown("spinner") == nullptr; });
        StepFor(300ms);
    }
    void TapCard(const std::string& contentId) {
        auto& store =
            dynamic_cast<UIArsenalStoreWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::ArsenalStoreWindow));
        for (UIArsenalStoreWeaponView* card : store.Cards()) {
            if (card->Model()->contentPart._id == contentId) return finger.Tap(card->Root().Find("weaponButton"));
        }
        throw std::runtime_error("No card of " + contentId);
    }
    Node* Preview() const {
        return dynamic_cast<UIArsenalStoreWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::ArsenalStoreWindow))
            .Preview();
    }

    LocalServer::Account stored;
};

TEST_F(ArsenalJourney, APlayerBuysRentsUpgradesAndReskinsAndFightsWithWhatWasBought) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) {
        account.model.level = 9;
        account.model.money[MoneyType::Silver] = 20000;
        account.model.money[MoneyType::Gold] = 30;
    });
    Quit();
    Launch();
    WaitForLobby();

    finger.Tap("arsenalButton");
    WaitForWindow(UIWindowId::ArsenalWindow);
    EXPECT_EQ(ShownText("slotMG/stubText"), "Machine gun\nNone yet: tap to choose");

    // The empty machine gun slot leads to the machine guns; the preview turns under the finger.
    finger.Tap("slotMG/weaponButton");
    WaitForWindow(UIWindowId::ArsenalStoreWindow);
    WaitUntilIdle();
    EXPECT_EQ(ShownText("categoryText"), "Machine guns");
    const Quat before = Preview()->Rotation();
    finger.Drag("senderView", {-200, 0});
    EXPECT_GT(std::abs(EulerAngles(Preview()->Rotation() * glm::inverse(before)).y - 0), 1);

    // Bought with silver and equipped at once, without a reward window.
    finger.Tap("buyButton");
    WaitUntilIdle();
    Reload();
    ASSERT_NE(StoredWeapon("weapon_bulwark"), nullptr);
    EXPECT_TRUE(StoredEquipped("weapon_bulwark"));
    EXPECT_EQ(stored.model.money[MoneyType::Silver], 8000);
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    EXPECT_EQ(ShownText("applyButton"), "Equipped");

    // A price that cannot be paid opens the bank at its currency, and back returns.
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::SMG, false);
    WaitUntilIdle();
    TapCard("weapon_viper");
    finger.Tap("buyButton");
    WaitForWindow(UIWindowId::BankWindow);
    EXPECT_EQ(dynamic_cast<UIBankWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BankWindow)).ShownCategory(),
              StoreItemCategory::Gold);
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalStoreWindow);
    Reload();
    EXPECT_EQ(StoredWeapon("weapon_viper"), nullptr);

    // Rented after an advert watched to its end.
    WaitUntilIdle();
    TapCard("weapon_viper");
    finger.Tap("rentButton");
    WaitForWindow(UIWindowId::RewardWindow, 60s);
    Reload();
    EXPECT_NE(StoredWeapon("weapon_viper"), nullptr);
    EXPECT_TRUE(StoredEquipped("weapon_viper"));
    UISystem::Instance().CloseWindow(UIWindowId::RewardWindow);
    WaitUntilIdle();
    TapCard("weapon_viper");
    EXPECT_EQ(ShownText("rentedText"), "Rented for a battle");

    // The bought machine gun in detail: an upgrade, its countdown, a falling price to finish it, and the notice.
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::MG, false);
    WaitUntilIdle();
    finger.Tap("modifyButton");
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    WaitUntilIdle();
    finger.Tap("upgradePriceScript");
    WaitUntilIdle();
    StepFor(1s);
    Reload();
    EXPECT_GT(StoredWeapon("weapon_bulwark")->upgradeTimer, 0);
    EXPECT_EQ(stored.model.money[MoneyType::Silver], 7400);
    EXPECT_TRUE(TryFindShown("timerView"));
    const auto weapon = User().ArsenalModel.GetWeapon("weapon_bulwark");
    const int notice = LocalNotificationSystem::GenerateIdForWeapon(*weapon);
    EXPECT_TRUE(Loop::Service<sdk::LocalNotifications>().Scheduled.contains(notice));
    const std::string firstPrice = ShownText("upgradePriceScript");
    StepFor(20s);
    EXPECT_NE(ShownText("upgradePriceScript"), firstPrice);
    finger.Tap("upgradePriceScript");
    WaitUntilIdle();
    Reload();
    EXPECT_EQ(StoredWeapon("weapon_bulwark")->currentGrade, 1);
    EXPECT_LT(stored.model.money[MoneyType::Gold], 30);
    EXPECT_FALSE(Loop::Service<sdk::LocalNotifications>().Scheduled.contains(notice));

    // A second upgrade ends by itself: its notice is set for its end, and the stars move.
    finger.Tap("upgradePriceScript");
    WaitUntilIdle();
    const auto& scheduled = Loop::Service<sdk::LocalNotifications>().Scheduled;
    ASSERT_TRUE(scheduled.contains(notice));
    const std::int64_t left = weapon->UpgradeTimer.Get() - System<TimeSystem>().GetCurrentServerTime();
    EXPECT_NEAR(static_cast<double>(scheduled.at(notice).Delay.count()), static_cast<double>(left), 2000);
    // While it runs, the power is the grade's in hand; once it is over, the grade reached's, in the same opening.
    EXPECT_THAT(ShownText("leftParameterText"), testing::AllOf(testing::HasSubstr(">234<"), testing::HasSubstr("+20")));
    // Both clocks go on: the server's, for the battle that follows, and the game's.
    server.Clock.Advance(601s);
    WaitFor("the upgrade to end", [&] { return !TryFindShown("timerView"); }, 700s);
    EXPECT_EQ(weapon->GetCurrentGrade(System<TimeSystem>().GetCurrentServerTime()), 2);
    EXPECT_THAT(ShownText("leftParameterText"), testing::AllOf(testing::HasSubstr(">254<"), testing::HasSubstr("+20")));

    // A skin bought with silver, and worn once the window is left.
    finger.Tap("skinsTab");
    WaitUntilIdle();
    auto& modify =
        dynamic_cast<UIArsenalModifyWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::ArsenalModifyWindow));
    for (UIWeaponSkinView* tile : modify.SkinTiles()) {
        if (tile->Model()->ContentItem._id == "skin_bulwark_dune") finger.Tap(tile->Root().Find("purchaseButton"));
    }
    WaitUntilIdle();
    Reload();
    EXPECT_THAT(StoredWeapon("weapon_bulwark")->availableSkins, testing::Contains("skin_bulwark_dune"));
    EXPECT_EQ(StoredWeapon("weapon_bulwark")->currentSkinId, "skin_bulwark_dune");
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalStoreWindow);

    // A season's skin leads to the season's store, and back to the weapon.
    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::SMG, false);
    WaitUntilIdle();
    TapCard("5c7fb666554e4807047b7af7");
    finger.Tap("modifyButton");
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    WaitUntilIdle();
    finger.Tap("skinsTab");
    WaitUntilIdle();
    for (UIWeaponSkinView* tile : modify.SkinTiles()) {
        if (tile->Model()->ContentItem._id == "skin_hornet_ember") finger.Tap(tile->Root().Find("purchaseButton"));
    }
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalModifyWindow);
    Reload();
    EXPECT_THAT(StoredWeapon("5c7fb666554e4807047b7af7")->availableSkins,
                testing::Not(testing::Contains("skin_hornet_ember")));
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::ArsenalStoreWindow);

    // In battle, the machine gun is the bought one, at its grade and in its skin.
    UIStack::Instance().Open<UIArsenalWindow>();
    WaitForWindow(UIWindowId::ArsenalWindow);

    // Medkits are restocked from the loadout once the purchase is confirmed.
    const int medkits = StoredConsumable("consumable_medkit");
    Reload();
    const int silver = stored.model.money[MoneyType::Silver];
    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitFor("the medkits", [&] { return StoredConsumable("consumable_medkit") == medkits + 3; });
    Reload();
    EXPECT_EQ(stored.model.money[MoneyType::Silver], silver - 240);
    WaitForWindow(UIWindowId::ArsenalWindow);
    WaitUntilIdle();
    finger.Tap("battleButton/button");
    WaitFor("the battle", [&] {
        const RoomBattle* battle = CurrentBattle(*this);
        return battle && battle->Model && battle->Model->PlayerSelf &&
               !battle->Model->PlayerSelf->WeaponsModel.Weapons.IsEmpty();
    });
    const PlayerSelfModel& self = *CurrentBattle(*this)->Model->PlayerSelf;
    const auto& weapons = self.WeaponsModel.Weapons.Items();
    const auto gun =
        std::ranges::find_if(weapons, [](const auto& held) { return held->WeaponContentId == "weapon_bulwark"; });
    ASSERT_NE(gun, weapons.end());
    EXPECT_EQ((*gun)->CurrentGrade, 2);
    EXPECT_EQ((*gun)->CurrentSkinId, "skin_bulwark_dune");
}

// The store's figures follow an upgrade that ends while the store is open, as the stars do.
TEST_F(ArsenalJourney, AnUpgradeThatEndsInTheStoreShowsTheGradeReached) {
    StartInLobby();
    server.Edit([this](LocalServer::Account& account) {
        account.model.level = 9;
        account.model.arsenal.weapons.push_back({.contentId = "weapon_bulwark",
                                                 .currentGrade = 2,
                                                 .upgradeTimer = server.Clock.Now() + 60'000,
                                                 .currentSkinId = "skin_bulwark_standard",
                                                 .availableSkins = {"skin_bulwark_standard"}});
        account.model.arsenal.weapons.back()._id = "bulwark_in_upgrade";
    });
    Quit();
    Launch();
    WaitForLobby();

    UIStack::Instance().Open<UIArsenalStoreWindow>(WeaponType::MG, false);
    WaitUntilIdle();
    EXPECT_THAT(ShownText("leftParameterText"), testing::HasSubstr(">234<"));
    server.Clock.Advance(61s);
    WaitFor("the grade reached", [] { return ShownText("leftParameterText").find(">254<") != std::string::npos; }, 90s);
    EXPECT_TRUE(IsOpen(UIWindowId::ArsenalStoreWindow));
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
