#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "common/meta_records/meta_api.h"
#include "tests/support/game_test.h"
#include "tests/support/offline_battle.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

// A player's money, all by touch, with the server's account looked at after each step.
struct MoneyJourney : GameTest {
    int Stored(MoneyType type) const {
        const LocalServer::Account account = server.Stored();
        const int* amount = account.model.money.Find(type);
        return amount ? *amount : 0;
    }
    int StoredConsumable(const std::string& contentId) const {
        for (const auto& consumable : server.Stored().model.arsenal.consumables) {
            if (consumable.contentId == contentId) return consumable.amount;
        }
        return 0;
    }
    static const UIBankWindow& Bank() {
        return dynamic_cast<const UIBankWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BankWindow));
    }
    static UIBankItemViewBase& CardOf(std::string_view id) {
        for (UIBankItemViewBase* card : Bank().ItemsView().ItemViews()) {
            const UIBankItemModel& item = card->ItemModel();
            if ((item.storeItem ? item.storeItem->_id : item.bankItem->_id) == id) return *card;
        }
        throw std::runtime_error("No card " + std::string(id));
    }
    // The bank, or else whatever window is on top, is not waiting for the server.
    void WaitUntilIdle() {
        WaitFor("the window to be idle", [] {
            const auto* bank =
                dynamic_cast<const UIBankWindow*>(UISystem::Instance().TryGetInstance(UIWindowId::BankWindow));
            if (bank && bank->IsOpen()) return !bank->IsWaiting();
            return TryFindShown("spinner") == nullptr;
        });
        Step(2);
    }
    void TapTab(std::string_view name) {
        WaitUntilIdle();
        for (ui::Element* tab : FindShown("categorySwitcher").Children()) {
            if (tab->Find<ui::Text>("categoryName").GetText() == name) return finger.Tap(tab->Find("selectButton"));
        }
        throw std::runtime_error("No tab " + std::string(name));
    }
    void TakeReward() {
        WaitForWindow(UIWindowId::RewardWindow);
        finger.Tap("closeButton");
        WaitFor("the reward to close", [] { return !IsOpen(UIWindowId::RewardWindow); });
        WaitUntilIdle();
        StepFor(500ms);
    }
    void SetLevel(int level) {
        server.Edit([level](LocalServer::Account& account) { account.model.level = level; });
        System<MetaModel>().UserLevel.Set(level);
    }
    // The level that so much experience makes.
    static int LevelOf(int experience) {
        int reached = 0;
        for (const auto& level : *RealCatalog().Lists().levels) {
            if (level.exp <= experience) reached = std::max(reached, level.level);
        }
        return reached;
    }
    // What the levels after `from` up to `to` pay of one product.
    static int LevelRewards(int from, int to, const std::string& product) {
        int sum = 0;
        for (const auto& level : *RealCatalog().Lists().levels) {
            if (level.level > from && level.level <= to) sum += level.products.ValueOr(product, 0);
        }
        return sum;
    }
    // The client's idea of the server's time follows the server's clock.
    void Advance(std::chrono::milliseconds time) {
        server.Clock.Advance(time);
        System<TimeSystem>().SyncTime(server.Clock.Now());
    }
};

TEST_F(MoneyJourney, GoldFromTheHeaderGiftAndAdvertsUpToTheirLimit) {
    StartInLobby();
    finger.Tap("goldView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    EXPECT_EQ(Bank().ShownCategory(), StoreItemCategory::Gold);

    finger.Tap(CardOf("store_free_gold").ActionButton());
    TakeReward();
    EXPECT_EQ(Stored(MoneyType::Gold), 150);
    EXPECT_THAT(server.Stored().model.uniqueStoreItems, testing::Contains("store_free_gold"));
    EXPECT_THROW(CardOf("store_free_gold"), std::runtime_error);

    for (int use = 1; use <= 5; ++use) {
        ui::Button& take = CardOf("store_advert_gold").ActionButton();
        ASSERT_TRUE(take.IsInteractable()) << use;
        finger.Tap(take);
        TakeReward();
        EXPECT_EQ(Stored(MoneyType::Gold), 150 + 5 * use);
        EXPECT_FALSE(CardOf("store_advert_gold").ActionButton().IsInteractable()) << "the wait";
        // The advert itself took the client's clock on a few seconds.
        Advance(11min);
        Step(70);
    }
    EXPECT_EQ(ShownText("stateLine"), "5 / 5");
    EXPECT_FALSE(CardOf("store_advert_gold").ActionButton().IsInteractable()) << "the day's limit";
    EXPECT_EQ(TryFindShown("goldView/notification"), nullptr);

    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
}

TEST_F(MoneyJourney, SilverChestsAndABoosterAreBoughtAndShortPricesLeadToTheBank) {
    StartInLobby();
    SetLevel(3);
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Gold] = 320; });
    finger.Tap("silverView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();

    finger.Tap(CardOf("store_silver_1500").ActionButton());
    TakeReward();
    EXPECT_EQ(Stored(MoneyType::Gold), 270);
    EXPECT_EQ(Stored(MoneyType::Silver), 3000);

    TapTab("Chests");
    WaitUntilIdle();
    finger.Tap(CardOf("5d026c9d32d9271a8c076f0f").ActionButton());
    TakeReward();
    EXPECT_EQ(Stored(MoneyType::Gold), 20);
    EXPECT_THAT(server.Stored().model.chests, testing::IsEmpty()) << "opened";

    // Short of gold: the press opens the gold tab, and back still leads to the lobby.
    finger.Tap(CardOf("5d9f5afb22faca4880564609").ActionButton());
    WaitFor("the gold tab", [] { return Bank().ShownCategory() == StoreItemCategory::Gold; });
    EXPECT_EQ(Stored(MoneyType::Gold), 20);

    TapTab("Premium");
    WaitUntilIdle();
    finger.Tap(CardOf("bank_booster_1").ActionButton());
    StepFor(500ms);
    EXPECT_EQ(Testing::ShownText("product"), "Booster for 1 day");
    finger.Tap("test_pay");
    TakeReward();
    const auto booster = server.Stored().model.simpleBooster;
    ASSERT_TRUE(booster.has_value());
    EXPECT_GT(booster->endTime, server.Clock.Now());

    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
}

// The game or the server stopped after the chest was opened and before the client heard so: the chest is gone from
// the account, though the client still shows it as paid for. The next press finds that out, and the one after buys
// another, paying for it once.
TEST_F(MoneyJourney, AChestOpenedWhoseReplyWasLostIsNotOfferedForOpeningAgain) {
    StartInLobby();
    SetLevel(3);
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Gold] = 600; });
    System<MetaModel>().Money.Set(MoneyType::Gold, 600);
    finger.Tap("silverView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    TapTab("Chests");
    WaitUntilIdle();

    constexpr std::string_view Chest = "5d026c9d32d9271a8c076f0f";
    server.Disturb(MetaApiOpenChest, {.CutOff = true});
    finger.Tap(CardOf(Chest).ActionButton());
    WaitUntilIdle();
    StepFor(500ms);
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    EXPECT_THAT(server.Stored().model.chests, testing::IsEmpty()) << "opened on the server";
    EXPECT_EQ(Stored(MoneyType::Gold), 350);

    finger.Tap(CardOf(Chest).ActionButton());
    WaitUntilIdle();
    StepFor(500ms);
    EXPECT_EQ(Stored(MoneyType::Gold), 350);
    EXPECT_TRUE(System<MetaModel>().ChestsModel.Chests.empty());

    finger.Tap(CardOf(Chest).ActionButton());
    TakeReward();
    EXPECT_EQ(Stored(MoneyType::Gold), 100);
    EXPECT_THAT(server.Stored().model.chests, testing::IsEmpty());
}

// With the server down or failing, each of the bank's buys says that it did not go through, and nothing is charged.
TEST_F(MoneyJourney, ABankPurchaseThatFailsSaysSo) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Gold] = 100; });
    System<MetaModel>().Money.Set(MoneyType::Gold, 100);
    finger.Tap("goldView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    const auto toldNotThrough = [] {
        return TryFindShown("messageText") &&
               ShownText("messageText") == "The purchase did not go through: nothing was bought or charged";
    };
    struct Case {
        const char* Tab;
        const char* Card;
        bool ServerDown;
    } cases[] = {{"Gold", "store_free_gold", false},
                 {"Gold", "bank_gold_320", true},
                 {"Silver", "store_silver_1500", false},
                 {"Silver", "store_silver_1500", true}};
    for (const auto& [tab, card, down] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", card, down ? "with the server down" : "with the server failing"));
        TapTab(tab);
        WaitUntilIdle();
        server.Disturb(TestServer::AnyPath, {.Status = 500, .Times = 100});
        if (down) server.Stop();
        finger.Tap(CardOf(card).ActionButton());
        // The store's own window asks for the payment of real money.
        if (std::string_view(card).starts_with("bank_")) {
            WaitFor("the store", [] { return TryFindShown("test_pay") != nullptr; });
            finger.Tap("test_pay");
        }
        WaitFor("word that it did not go through", toldNotThrough, 60s);
        WaitUntilIdle();
        EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
        if (down) server.Start();
        server.Disturb(TestServer::AnyPath, {.Times = 0});
        EXPECT_EQ(Stored(MoneyType::Gold), 100);
        EXPECT_EQ(Stored(MoneyType::Silver), 1500);
        WaitFor("the word to go", [&] { return !toldNotThrough(); }, 10s);
    }
}

TEST_F(MoneyJourney, MedkitsFromTheLobbyAndAPriceThatCannotBePaid) {
    StartInLobby();
    const int medkits = StoredConsumable("consumable_medkit");
    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitFor("the medkits", [&] { return StoredConsumable("consumable_medkit") == medkits + 3; });
    EXPECT_EQ(Stored(MoneyType::Silver), 1500 - 240);

    // A refusal changes nothing, and says so.
    server.Disturb(MetaApiPurchaseItem, {.Status = 500});
    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitUntilIdle();
    WaitFor("word that it did not go through", [] {
        return TryFindShown("messageText") &&
               ShownText("messageText") == "The purchase did not go through: nothing was bought or charged";
    });
    EXPECT_EQ(StoredConsumable("consumable_medkit"), medkits + 3);
    EXPECT_EQ(Stored(MoneyType::Silver), 1500 - 240);
    EXPECT_EQ(ShownText("medkitView/amountText"), std::to_string(medkits + 3));

    server.Edit([](LocalServer::Account& account) { account.model.money[MoneyType::Silver] = 100; });
    System<MetaModel>().Money.Set(MoneyType::Silver, 100);
    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitForWindow(UIWindowId::BankWindow);
    EXPECT_EQ(Bank().ShownCategory(), StoreItemCategory::Silver);
    EXPECT_EQ(StoredConsumable("consumable_medkit"), medkits + 3);
    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
}

TEST_F(MoneyJourney, CustomOffersFromTheLobbyWidgetAndTheRotator) {
    StartInLobby();
    SetLevel(5);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the offer card", [] { return TryFindShown("customOfferWidget/container") != nullptr; });

    finger.Tap("customOfferWidget/actionButton");
    WaitForWindow(UIWindowId::CustomOfferRotatorWindow);
    WaitUntilIdle();
    const int gold = Stored(MoneyType::Gold);
    finger.Tap("itemsView/actionButton");
    StepFor(500ms);
    if (TryFindShown("test_pay")) finger.Tap("test_pay");
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_GT(Stored(MoneyType::Gold) + StoredConsumable("consumable_medkit"), gold);
    finger.Tap("closeButton");
    WaitUntilIdle();

    // The other offer, in the rotator that is left.
    ASSERT_TRUE(IsOpen(UIWindowId::CustomOfferRotatorWindow));
    finger.Tap("itemsView/actionButton");
    StepFor(500ms);
    if (TryFindShown("test_pay")) finger.Tap("test_pay");
    WaitForWindow(UIWindowId::RewardWindow);
    for (const auto& [id, stage] : server.Stored().offers) EXPECT_EQ(stage.state, LocalServer::OfferStage::Taken) << id;
    finger.Tap("closeButton");
    WaitFor("the rotator to close with nothing left", [] { return !IsOpen(UIWindowId::CustomOfferRotatorWindow); });
}

// The card holds still under a finger, so that the rotator opens on the offer that was pressed, not on the next one,
// and while the rotator is over it.
TEST_F(MoneyJourney, TheOfferCardOpensTheRotatorOnTheOfferItShowedWhenPressed) {
    StartInLobby();
    SetLevel(5);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the offer card", [] { return TryFindShown("customOfferWidget/container") != nullptr; });
    const std::string first = ShownText("customOfferWidget/header");
    StepFor(3500ms);
    const std::string second = ShownText("customOfferWidget/header");
    ASSERT_NE(second, first) << "the card turns to the other offer";

    finger.Press("customOfferWidget/actionButton");
    StepFor(3500ms);
    EXPECT_EQ(ShownText("customOfferWidget/header"), second);
    finger.Lift();
    WaitForWindow(UIWindowId::CustomOfferRotatorWindow);
    WaitUntilIdle();
    EXPECT_EQ(ShownText("itemsView/header"), second);
    // Nor does the card turn under the rotator, to show another offer beside it.
    StepFor(3500ms);
    EXPECT_EQ(ShownText("customOfferWidget/header"), second);
    finger.Tap("closeButton");
    WaitForWindow(UIWindowId::MainWindow);
    StepFor(3500ms);
    EXPECT_EQ(ShownText("customOfferWidget/header"), first) << "it turns again";
}

TEST_F(MoneyJourney, TheLobbyCardDropsAnOfferListThatArrivesAfterItsOpeningHasEnded) {
    StartInLobby();
    SetLevel(5);
    UIStack::Instance().BackTo(UIWindowId::MainWindow);
    WaitFor("the offer card", [] { return TryFindShown("customOfferWidget/container") != nullptr; });
    {
        // Two openings go by while their lists are on the way; the first one's card is gone before its list comes.
        const auto held = server.HoldReplies();
        for (int opening = 0; opening < 2; ++opening) {
            UISystem::Instance().CloseWindow(UIWindowId::MainWindow);
            loop.Step(FrameTime);
            UIStack::Instance().BackTo(UIWindowId::MainWindow);
            for (int frame = 0; frame < 10; ++frame) loop.Step(FrameTime);
        }
    }
    StepFor(1s);
    EXPECT_TRUE(TryFindShown("customOfferWidget/container"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(MoneyJourney, MissedRewardsAreOfferedInTheLobby) {
    StartInLobby();
    SetLevel(3);
    server.Edit(
        [](LocalServer::Account& account) { account.missedBonus = {.battles = 5, .experience = 600, .silver = 700}; });
    LoadingScreen::Show("Loading");
    Machine().ChangeState(GameStateType::Meta, std::any());
    WaitForWindow(UIWindowId::OfferWindow, 60s);
    WaitUntilIdle();
    EXPECT_EQ(ShownText("experienceAmount"), "600");
    EXPECT_EQ(ShownText("silverAmount"), "700");
    const int silver = Stored(MoneyType::Silver);
    finger.Tap("actionButton");
    StepFor(500ms);
    finger.Tap("test_pay");
    TakeReward();
    WaitForLobby();
    EXPECT_EQ(Stored(MoneyType::Silver), silver + 700);
    EXPECT_EQ(server.Stored().missedBonus.battles, 0);
}

TEST_F(MoneyJourney, AfterARealBattleTheRewardOffersABoosterForTheBattlesToCome) {
    StartInLobby();
    SetLevel(3);
    RoomBattle& battle = StartOfflineBattle(*this);
    {
        const Autopilot pilot(battle);
        WaitFor("the end of the battle", [&] { return battle.Model->Room.HasBattleFinished.Get(); }, 310s);
    }
    battle.Gateway->Quit(false);
    WaitForWindow(UIWindowId::BattleRewardWindow, 60s);
    EXPECT_FALSE(server.Stored().model.simpleBooster.has_value());
    // The first battle: nothing is held back from before.
    EXPECT_THAT(ShownText("doubleHint"), testing::Not(testing::HasSubstr("earlier battles")));

    // No booster runs, so the reward offers one; the offer is bought with the store's own sheet.
    finger.Tap(FindShown("boosterButton"));
    WaitForWindow(UIWindowId::OfferPopupWindow);
    finger.Tap("actionButton");
    StepFor(500ms);
    finger.Tap("test_pay");
    WaitFor("the offer to close", [] { return !IsOpen(UIWindowId::OfferPopupWindow); });
    const auto booster = server.Stored().model.simpleBooster;
    ASSERT_TRUE(booster.has_value());
    EXPECT_GT(booster->endTime, server.Clock.Now());

    // Back in the reward, which no longer offers what is running now.
    WaitForWindow(UIWindowId::BattleRewardWindow);
    WaitUntilIdle();
    EXPECT_FALSE(TryFindShown("boosterButton"));
    finger.Tap("takeButton");
    WaitForLobby();
}

TEST_F(MoneyJourney, AfterEnoughBattlesWithoutABoosterTheLobbyOffersWhatTheyMissed) {
    StartInLobby();
    SetLevel(3);
    // The rewards of every battle but the last are held back; after five of them the lobby offers them with a booster.
    const auto fight = [this] {
        RoomBattle& battle = StartOfflineBattle(*this);
        const Autopilot pilot(battle);
        WaitFor("the end of the battle", [&] { return battle.Model->Room.HasBattleFinished.Get(); }, 310s);
        battle.Gateway->Quit(false);
    };
    for (int fought = 0; fought < 5; ++fought) {
        fight();
        WaitForWindow(UIWindowId::BattleRewardWindow, 60s);
        WaitUntilIdle();
        // A booster bought here would pay what is held back from the battles before, and the reward says how much.
        if (const auto held = server.Stored().missedBonus; held.battles > 0) {
            EXPECT_THAT(ShownText("doubleHint"),
                        testing::HasSubstr(fmt::format("pays {} silver and {} experience held back from earlier",
                                                       SimpleUIUtils::SeparateThousands(held.silver),
                                                       SimpleUIUtils::SeparateThousands(held.experience))));
        }
        finger.Tap("takeButton");
        WaitForLobby();
    }
    fight();
    WaitForWindow(UIWindowId::OfferWindow, 60s);
    WaitUntilIdle();
    const auto missed = server.Stored().missedBonus;
    EXPECT_EQ(missed.battles, 5);
    EXPECT_EQ(ShownText("experienceAmount"), std::to_string(missed.experience));
    EXPECT_EQ(ShownText("silverAmount"), std::to_string(missed.silver));

    const LocalServer::Account before = server.Stored();
    finger.Tap("actionButton");
    StepFor(500ms);
    finger.Tap("test_pay");
    TakeReward();
    WaitFor("every level reached to be paid",
            [this] { return server.Stored().model.level == LevelOf(server.Stored().model.experience); });
    // The missed experience often carries the player over a level or two, and each level reached pays its own
    // reward, so the silver grows by what was missed and by the rewards of the levels it reached; nothing more.
    const LocalServer::Account after = server.Stored();
    EXPECT_EQ(after.model.experience, before.model.experience + missed.experience);
    EXPECT_EQ(after.model.money.ValueOr(MoneyType::Silver, 0),
              before.model.money.ValueOr(MoneyType::Silver, 0) + missed.silver +
                  LevelRewards(before.model.level, after.model.level, "silver"));
    EXPECT_EQ(after.missedBonus.battles, 0);
    EXPECT_TRUE(after.model.simpleBooster.has_value());
}

TEST_F(MoneyJourney, APurchaseInterruptedByTheGameEndingIsThereAfterARestart) {
    StartInLobby();
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Silver, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    server.Disturb(MetaApiPurchaseItem, {.Delay = 2s});
    finger.Tap(CardOf("store_silver_1500").ActionButton());
    Step(2);
    Quit();
    WaitFor("the server to have charged", [this] { return Stored(MoneyType::Silver) == 3000; });
    Launch();
    WaitForLobby();
    EXPECT_EQ(ShownText("silverView/currencyText"), "3000");
    EXPECT_EQ(Stored(MoneyType::Gold), 50);
}

// Paid for at the store as the game ended, and not yet received: at the next start the lobby says that it went through
// and shows what it brought, once.
TEST_F(MoneyJourney, AStorePurchaseThatWentThroughAsTheGameEndedIsConfirmedAfterARestart) {
    StartInLobby();
    finger.Tap("goldView/bankButton");
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    const int gold = Stored(MoneyType::Gold);
    server.Disturb(MetaApiCheckHardPurchase, {.Status = 503, .Times = 100});
    finger.Tap(CardOf("bank_gold_320").ActionButton());
    WaitFor("the store", [] { return TryFindShown("test_pay") != nullptr; });
    finger.Tap("test_pay");
    WaitFor("the goods asked for", [this] { return server.RequestCount(MetaApiCheckHardPurchase) > 0; });
    Quit();
    server.Disturb(MetaApiCheckHardPurchase, {.Times = 0});
    EXPECT_EQ(Stored(MoneyType::Gold), gold) << "paid, not yet received";

    Launch();
    WaitForWindow(UIWindowId::InfoMessageWindow, 60s);
    EXPECT_EQ(ShownText("bodyText"),
              "The purchase that you made as the game closed went through. Here is what it brought.");
    finger.Tap("positiveButton");
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_EQ(Stored(MoneyType::Gold), gold + 320);
    finger.Tap("closeButton");
    WaitForLobby();
    EXPECT_EQ(ShownText("goldView/currencyText"), std::to_string(gold + 320));

    // Once: the next start has nothing to say.
    Quit();
    Launch();
    WaitForLobby();
    EXPECT_FALSE(IsOpen(UIWindowId::InfoMessageWindow));
    EXPECT_EQ(Stored(MoneyType::Gold), gold + 320);
    TakeErrors();
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
