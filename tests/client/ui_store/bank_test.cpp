#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;

struct Bank : GameTest {
    MetaModel& User() const { return System<MetaModel>(); }

    const UIBankWindow& BankWindow() const {
        return dynamic_cast<const UIBankWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BankWindow));
    }
    const std::vector<UIBankItemViewBase*>& Cards() const { return BankWindow().ItemsView().ItemViews(); }
    UIBankItemViewBase& CardOf(std::string_view storeItemId) const {
        for (UIBankItemViewBase* card : Cards()) {
            const UIBankItemModel& item = card->ItemModel();
            if ((item.storeItem ? item.storeItem->_id : item.bankItem->_id) == storeItemId) return *card;
        }
        throw std::runtime_error("No card " + std::string(storeItemId));
    }
    int Stored(MoneyType type) const {
        const auto& money = server.Stored().model.money;
        const int* amount = money.Find(type);
        return amount ? *amount : 0;
    }
    void SetMoney(int gold, int silver) {
        server.Edit([&](LocalServer::Account& account) {
            account.model.money[MoneyType::Gold] = gold;
            account.model.money[MoneyType::Silver] = silver;
        });
    }
    void WaitUntilIdle() {
        WaitFor("the bank to be idle", [] {
            auto* bank = dynamic_cast<UIBankWindow*>(UISystem::Instance().TryGetInstance(UIWindowId::BankWindow));
            return bank && bank->IsOpen() && Testing::TryFindShown("spinner") == nullptr;
        });
    }
};

TEST_F(Bank, HeaderOpensItAtTheTappedCurrencyAndBackReturnsToTheLobby) {
    StartInLobby();
    finger.Tap("goldView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    EXPECT_EQ(BankWindow().ShownCategory(), StoreItemCategory::Gold);
    EXPECT_THAT(Cards(), testing::Not(testing::IsEmpty()));

    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);

    finger.Tap("silverView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    EXPECT_EQ(BankWindow().ShownCategory(), StoreItemCategory::Silver);
}

TEST_F(Bank, SilverIsBoughtOnceForADoubleTapAndAShortPriceLeadsToTheOtherTab) {
    StartInLobby();
    SetMoney(60, 0);
    User().Money.Set(MoneyType::Gold, 60);
    User().Money.Set(MoneyType::Silver, 0);
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Silver, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();

    ui::Button& buy = CardOf("store_silver_1500").ActionButton();
    const Vec2 spot = buy.ScreenRect().Center();
    finger.Tap(buy);
    // The second tap lands on the busy cover.
    finger.PressAt(spot);
    finger.Lift();
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_EQ(Stored(MoneyType::Gold), 10);
    EXPECT_EQ(Stored(MoneyType::Silver), 1500);
    EXPECT_EQ(User().GetMoneyAmount(MoneyType::Silver), 1500);
    finger.Tap("closeButton");

    // 200 gold is more than the player has: the press opens the gold tab and buys nothing.
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Silver, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    finger.Tap(CardOf("store_silver_6600").ActionButton());
    WaitFor("the gold tab", [this] { return BankWindow().ShownCategory() == StoreItemCategory::Gold; });
    EXPECT_EQ(Stored(MoneyType::Gold), 10);
    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
}

TEST_F(Bank, MedkitsAreBoughtFromTheLobbyOnlyOnceTheyAreConfirmed) {
    StartInLobby();
    const auto medkits = System<ConsumableSystem>().GetConsumable(ConsumableType::Medkit);
    const int before = medkits->Amount.Get();
    const auto stored = [this] {
        for (const auto& consumable : server.Stored().model.arsenal.consumables) {
            if (consumable.contentId == "consumable_medkit") return consumable.amount;
        }
        return 0;
    };

    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Back();
    WaitFor("the dialog to close", [] { return !IsOpen(UIWindowId::ConfirmPurchaseWindow); });
    EXPECT_EQ(stored(), before);

    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitFor("the medkits", [&] { return medkits->Amount.Get() == before + 3; });
    EXPECT_EQ(stored(), before + 3);
    EXPECT_EQ(Stored(MoneyType::Silver), 1500 - 240);
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
}

TEST_F(Bank, AdvertGoldCountsItsUsesAndWaitsBetweenThem) {
    StartInLobby();
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Gold, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    UIBankItemViewBase& advert = CardOf("store_advert_gold");
    EXPECT_EQ(ShownText("stateLine"), "0 / 5");
    finger.Tap(advert.ActionButton());
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_EQ(Stored(MoneyType::Gold), 105);
    finger.Tap("closeButton");
    WaitUntilIdle();

    UIBankItemViewBase& again = CardOf("store_advert_gold");
    EXPECT_FALSE(again.ActionButton().IsInteractable());
    EXPECT_EQ(ShownText("stateLine"), "1 / 5");
    EXPECT_THAT(again.ActionButton().Label().GetText(), testing::MatchesRegex("9m [0-9]+s"));
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
