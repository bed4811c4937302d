/*
 * Takes a client through the bank, its offers and its chests against a local server, and compares
 * what is charged and granted with what is shown. Tests give the account its money and level on
 * the server and, where the client has to know of them too, in its MetaModel. Most then open the
 * window at a chosen tab, wait until it is idle, find a card by its item's id and tap its action
 * button. Faults are arranged with server.Disturb before the tap that is to meet them, and the
 * request counts tell whether something was asked for once, twice or not at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_client/time_system.h"
#include "client/meta_features/arsenal/consumable_system.h"
#include "client/ui_social/season/ui_battle_season_store_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "client/ui_store/bank/ui_purchase_windows.h"
#include "common/meta_records/meta_api.h"
#include "engine/data/enum_names.h"
#include "engine/ui/widgets/scroll_view.h"
#include "tests/support/game_test.h"

namespace Tavrin::Ostra::Client {
namespace {

using Testing::FindShown;
using Testing::ShownText;

struct Bank : GameTest {
    MetaModel& User() const { return System<MetaModel>(); }

    const UIBankWindow& BankWindow() const {
        // The window has to have been opened before, because its instance is used straight away;
        // WaitForWindow comes first in the tests.
        return dynamic_cast<const UIBankWindow&>(*UISystem::Instance().TryGetInstance(UIWindowId::BankWindow));
    }
    const std::vector<UIBankItemViewBase*>& Cards() const { return BankWindow().ItemsView().ItemViews(); }
    // Finds the card by the id of its store item, or of its bank item where it has no store item,
    // and throws when there is none, which fails the test with the id in the message. Ask again
    // after a purchase instead of keeping the reference, as the advert test does.
    UIBankItemViewBase& CardOf(std::string_view storeItemId) const {
        for (UIBankItemViewBase* card : Cards()) {
            const UIBankItemModel& item = card->ItemModel();
            if ((item.storeItem ? item.storeItem->_id : item.bankItem->_id) == storeItemId) return *card;
        }
        throw std::runtime_error("No card " + std::string(storeItemId));
    }
    // Reads the server's side, not the client's; a currency the account has no entry for counts as
    // 0.
    int Stored(MoneyType type) const {
        const auto& money = server.Stored().model.money;
        const int* amount = money.Find(type);
        return amount ? *amount : 0;
    }
    // Changes the server alone. A test whose window goes by the client's own amounts sets
    // User().Money as well.
    void SetMoney(int gold, int silver) {
        server.Edit([&](LocalServer::Account& account) {
            account.model.money[MoneyType::Gold] = gold;
            account.model.money[MoneyType::Silver] = silver;
        });
    }
    // For windows other than the bank: WaitUntilIdle also demands that the bank be open, so it
    // could not succeed while the rotator or the season store has taken its place.
    void WaitUntilIdleAnywhere() {
        WaitFor("no spinner", [] { return Testing::TryFindShown("spinner") == nullptr; });
    }
    void WaitUntilIdle() {
        WaitFor("the bank to be idle", [] {
            // The cast gives null both for a missing instance and for one of another type, so the
            // wait simply goes on until the bank is there, open and without a spinner.
            auto* bank = dynamic_cast<UIBankWindow*>(UISystem::Instance().TryGetInstance(UIWindowId::BankWindow));
            return bank && bank->IsOpen() && Testing::TryFindShown("spinner") == nullptr;
        });
    }
};

TEST_F(Bank, HeaderOpensItAtTheTappedCurrencyAndBackReturnsToTheLobby) {
    StartInLobby();
    // The advert gold's marker is on gold alone.
    EXPECT_TRUE(Testing::TryFindShown("goldView/notification"));
    EXPECT_FALSE(Testing::TryFindShown("silverView/notification"));
    // The path picks one of two buttons with the same name: the parent decides the currency, and
    // with it the tab on which the bank opens.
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
    // Taken before the first tap, since the second press goes to the place on the screen and not
    // to the button, which may no longer be reachable there.
    const Vec2 spot = buy.ScreenRect().Center();
    finger.Tap(buy);
    // The second tap lands on the busy cover.
    finger.PressAt(spot);
    finger.Lift();
    WaitForWindow(UIWindowId::RewardWindow);
    // 60 gold less one price of 50. The silver below rises by 1500 from 0 once, so the second tap
    // has bought nothing.
    EXPECT_EQ(Stored(MoneyType::Gold), 10);
    EXPECT_EQ(Stored(MoneyType::Silver), 1500);
    EXPECT_EQ(User().GetMoneyAmount(MoneyType::Silver), 1500);
    finger.Tap("closeButton");

    // 200 gold is more than the player has: the press opens the gold tab and buys nothing.
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Silver, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    finger.Tap(CardOf("store_silver_6600").ActionButton());
    // It is the same window before and after, so there is no other window to wait for; the change
    // of category is the sign that the press was understood.
    WaitFor("the gold tab", [this] { return BankWindow().ShownCategory() == StoreItemCategory::Gold; });
    EXPECT_EQ(Stored(MoneyType::Gold), 10);
    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
}

TEST_F(Bank, APurchaseWhoseReplyIsCutOffIsAskedForAgainAndChargedOnce) {
    StartInLobby();
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Silver, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    // The server does its part and the reply is lost, so the client cannot know whether it has
    // paid and has to ask again.
    server.Disturb(MetaApiPurchaseItem, {.CutOff = true});
    finger.Tap(CardOf("store_silver_1500").ActionButton());
    WaitForWindow(UIWindowId::RewardWindow);
    // Two requests but one purchase: the account starts with 100 gold and 1500 silver and ends
    // with 50 and 3000. Had the repeat been charged as well, it would be 0 and 4500.
    EXPECT_EQ(server.RequestCount(MetaApiPurchaseItem), 2);
    EXPECT_EQ(Stored(MoneyType::Gold), 50);
    EXPECT_EQ(Stored(MoneyType::Silver), 3000);
    EXPECT_EQ(User().GetMoneyAmount(MoneyType::Gold), 50);
}

TEST_F(Bank, MedkitsAreBoughtFromTheLobbyOnlyOnceTheyAreConfirmed) {
    StartInLobby();
    const auto medkits = System<ConsumableSystem>().GetConsumable(ConsumableType::Medkit);
    const int before = medkits->Amount.Get();
    // The server's count, found by content id, with 0 for an account that has no such entry. The
    // client's own count is read from medkits, which follows the model.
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
    // The dialog was left with Back, so the server still has the old amount; the same button
    // pressed below then has to work a second time.
    EXPECT_EQ(stored(), before);

    finger.Tap("medkitView/buyButton");
    WaitForWindow(UIWindowId::ConfirmPurchaseWindow);
    finger.Tap("priceButton");
    WaitFor("the medkits", [&] { return medkits->Amount.Get() == before + 3; });
    EXPECT_EQ(stored(), before + 3);
    // One purchase is three medkits for 240 silver out of 1500, which leaves 1260. It ends in the
    // lobby, with no reward window on top.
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
    // The advert gives 5 gold on top of the 100 that the account starts with.
    EXPECT_EQ(Stored(MoneyType::Gold), 105);
    finger.Tap("closeButton");
    WaitUntilIdle();

    // Looked up anew instead of using the card from before the purchase, which the bank may have
    // replaced on refreshing.
    UIBankItemViewBase& again = CardOf("store_advert_gold");
    EXPECT_FALSE(again.ActionButton().IsInteractable());
    EXPECT_EQ(ShownText("stateLine"), "1 / 5");
    // The wait starts at ten minutes, so shortly after the reward nine minutes and some seconds
    // are left. The button shows them in place of its caption and takes no taps meanwhile.
    EXPECT_THAT(again.ActionButton().Label().GetText(), testing::MatchesRegex("9m [0-9]+s"));
}

TEST_F(Bank, AChestPaidForWhoseOpeningFailedIsOpenedBeforeAnotherIsSold) {
    StartInLobby();
    SetMoney(300, 1500);
    User().Money.Set(MoneyType::Gold, 300);
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Chest, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();

    constexpr std::string_view ChestItem = "5d026c9d32d9271a8c076f0f";
    // Buying and opening are two requests, and this fails the second alone: the gold is taken and
    // the chest stays in the account.
    server.Disturb(MetaApiOpenChest, {.Status = 500});
    finger.Tap(CardOf(ChestItem).ActionButton());
    WaitUntilIdle();
    // Half a second more, so that a reward window that came late would be caught by the next
    // check.
    StepFor(500ms);
    EXPECT_FALSE(IsOpen(UIWindowId::RewardWindow));
    // 300 less the chest's price of 250. The same 50 is expected after the second press, when the
    // kept chest is opened and removed from the account.
    EXPECT_EQ(Stored(MoneyType::Gold), 50);
    ASSERT_EQ(server.Stored().model.chests.size(), 1U) << "paid for and kept";
    EXPECT_EQ(CardOf(ChestItem).Root().Find<ui::Text>("stateLine").GetText(), "Paid for, not yet opened");

    // The next press opens the chest that was paid for, and charges nothing.
    finger.Tap(CardOf(ChestItem).ActionButton());
    WaitForWindow(UIWindowId::RewardWindow);
    EXPECT_EQ(Stored(MoneyType::Gold), 50);
    EXPECT_THAT(server.Stored().model.chests, testing::IsEmpty());
}

TEST_F(Bank, BackLeadsToTheLobbyWhenTheWindowToReturnToIsNotThere) {
    StartInLobby();
    // Opened for a window that was never shown: back has nowhere else to go.
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Silver, UIWindowId::ArsenalModifyWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_FALSE(IsOpen(UIWindowId::BankWindow));

    UIStack::Instance().Open<UIBattleSeasonStoreWindow>(UIWindowId::ArsenalModifyWindow);
    WaitForWindow(UIWindowId::BattleSeasonStoreWindow);
    // The bank was closed just above, so the wait that asks for an open bank would never end here.
    WaitUntilIdleAnywhere();
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    EXPECT_FALSE(IsOpen(UIWindowId::BattleSeasonStoreWindow));
}

TEST_F(Bank, AnOfferThatCannotBePaidLeavesTheRotatorForTheBankWhoseBackLeadsToTheLobby) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) { account.model.level = 5; });
    User().UserLevel.Set(5);
    SetMoney(0, 0);
    User().Money.Set(MoneyType::Gold, 0);
    UIStack::Instance().Open<UICustomOfferRotatorWindow>("offer_medic");
    WaitForWindow(UIWindowId::CustomOfferRotatorWindow);
    WaitUntilIdleAnywhere();
    finger.Tap("itemsView/actionButton");
    WaitForWindow(UIWindowId::BankWindow);
    EXPECT_FALSE(IsOpen(UIWindowId::CustomOfferRotatorWindow));
    // The client turns the offer down by itself: no request for the reward has reached the server.
    EXPECT_EQ(server.RequestCount(MetaApiTakeCustomOfferReward), 0);

    WaitUntilIdle();
    finger.Tap("backButton");
    WaitForWindow(UIWindowId::MainWindow);
    // The rotator must not come back after the lobby is shown, so some time passes before both
    // windows are checked.
    StepFor(500ms);
    EXPECT_FALSE(IsOpen(UIWindowId::CustomOfferRotatorWindow));
    EXPECT_FALSE(IsOpen(UIWindowId::BankWindow));
}

TEST_F(Bank, OffersWhoseTimeRunsOutTogetherReloadTheRotatorOnce) {
    StartInLobby();
    server.Edit([](LocalServer::Account& account) { account.model.level = 5; });
    User().UserLevel.Set(5);
    UIStack::Instance().Open<UICustomOfferRotatorWindow>("");
    WaitForWindow(UIWindowId::CustomOfferRotatorWindow);
    WaitUntilIdleAnywhere();
    // Counted once the window is idle, so that the list loaded at the opening is not taken for a
    // reload.
    const int lists = server.RequestCount(MetaApiGetCustomOfferList);

    // Both offers of the period end at one moment; each tick that sees it would reload the list it walks.
    server.Clock.Advance(std::chrono::hours(24 * 3) + std::chrono::minutes(1));
    // Advancing the clock moves the server's time; the client learns of it through this call, and
    // the steps after it let the offers notice that they have ended.
    System<TimeSystem>().SyncTime(server.Clock.Now());
    Step(2);
    WaitUntilIdleAnywhere();
    StepFor(500ms);
    // Two offers ending at once must still make one reload; if each asked for its own, this would
    // be lists + 2. The half second before it gives a late second request time to show.
    EXPECT_EQ(server.RequestCount(MetaApiGetCustomOfferList), lists + 1);
    EXPECT_TRUE(IsOpen(UIWindowId::CustomOfferRotatorWindow));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The strip's arrows stand beside it, never over a card, and a card's amount has a line of its own under its picture.
TEST_F(Bank, TheArrowsCoverNoCardAndTheAmountCoversNoPicture) {
    StartInLobby();
    ReachLevel(5);
    // A gap on one axis is enough, and touching edges count as apart, so an arrow may stand flush
    // against the strip.
    const auto apart = [](const ui::Rect& one, const ui::Rect& other) {
        return one.Max.x <= other.Min.x || other.Max.x <= one.Min.x || one.Max.y <= other.Min.y ||
               other.Max.y <= one.Min.y;
    };
    for (const StoreItemCategory tab : {StoreItemCategory::Gold, StoreItemCategory::Premium}) {
        UIStack::Instance().Open<UIBankWindow>(tab, UIWindowId::MainWindow);
        WaitForWindow(UIWindowId::BankWindow);
        WaitUntilIdle();
        const ui::Rect strip = FindShown("scrollRect").ScreenRect();
        // The gold tab has more cards than fit, so its right arrow must be there. Without this
        // check the loop below, which skips hidden arrows, could pass without looking at any.
        if (tab == StoreItemCategory::Gold) ASSERT_TRUE(Testing::TryFindShown("rightScrollButton"));
        for (const char* arrow : {"leftScrollButton", "rightScrollButton"}) {
            if (ui::Element* shown = Testing::TryFindShown(arrow)) EXPECT_TRUE(apart(shown->ScreenRect(), strip));
        }
        ASSERT_THAT(Cards(), testing::Not(testing::IsEmpty()));
        for (UIBankItemViewBase* card : Cards()) {
            ui::Element& amount = card->Root().Find("amountText");
            if (!amount.IsShown()) continue;
            // Screen y grows upwards, so the top of the amount at or below the bottom of the
            // picture means that the text lies under it.
            EXPECT_LE(amount.ScreenRect().Max.y, card->Root().Find("picture").ScreenRect().Min.y)
                << ShownText("amountText") << " on " << EnumName(tab);
        }
    }
}

// A card cut by an end of the strip reads as one of more to come, as in the marathon and the league.
TEST_F(Bank, AStripCutAtAnEndIsShadedThereUntilItsLastCardIsInView) {
    StartInLobby();
    ReachLevel(5);
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Gold, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    auto& strip = dynamic_cast<ui::ScrollView&>(FindShown("scrollRect"));
    // If the cards all fitted there would be nothing to scroll, and the three positions below
    // would be one and the same.
    ASSERT_GT(strip.Range(), 0);
    const auto shades = [] {
        // First the shade at the start, then the one at the end; hidden ones count as false.
        return std::pair(Testing::TryFindShown("startShade") != nullptr, Testing::TryFindShown("endShade") != nullptr);
    };
    EXPECT_EQ(shades(), std::pair(false, true)) << "the first card is in view";
    strip.SetPosition(strip.Range() / 2);
    // The shades follow the position as the game steps, so they are read after two steps and not
    // straight after SetPosition.
    Step(2);
    EXPECT_EQ(shades(), std::pair(true, true)) << "cards lie beyond both ends";
    strip.SetPosition(strip.Range());
    Step(2);
    EXPECT_EQ(shades(), std::pair(true, false)) << "the last card is in view";
}

TEST_F(Bank, OffersSayWhatTheyHoldSalesStrikeTheOldPriceAndAChestsInformationCoversNoPicture) {
    StartInLobby();
    EXPECT_EQ(UICustomOfferView::ContentsLine({{"gold", 400}, {"silver", 6000}, {"grenade", 10}}),
              "400<sprite name=gold>   6 000<sprite name=silver>   10<sprite name=grenade>");
    // A product without a known sprite is left out together with its separator, so the line ends
    // cleanly after the medkits. Large amounts are grouped by a space, 6000 becoming 6 000.
    EXPECT_EQ(UICustomOfferView::ContentsLine({{"medkit", 25}, {"no_such_product", 3}}), "25<sprite name=medkit>");
    EXPECT_EQ(UICustomOfferView::ContentsLine({}), "");

    ReachLevel(5);
    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Sale, UIWindowId::MainWindow);
    WaitForWindow(UIWindowId::BankWindow);
    WaitUntilIdle();
    ASSERT_THAT(Cards(), testing::Not(testing::IsEmpty()));
    for (UIBankItemViewBase* card : Cards()) {
        const StoreItemContentDataDocument& item = *card->ItemModel().storeItem;
        // Stops the test here, as the old price compared below is the localized text of this code.
        ASSERT_FALSE(item.oldPriceCode.empty()) << item._id;
        EXPECT_TRUE(card->Root().Find("oldPriceLine").IsShown()) << item._id;
        EXPECT_EQ(card->Root().Find<ui::Text>("oldPrice").GetText(), Localize(item.oldPriceCode));
    }

    UIStack::Instance().Open<UIBankWindow>(StoreItemCategory::Chest, UIWindowId::MainWindow);
    // The bank is open already and just changes its tab, so there is no window to wait for, only
    // the loading of the new cards.
    WaitUntilIdle();
    int chests = 0;
    for (UIBankItemViewBase* card : Cards()) {
        // The information button is what marks a card as a chest here; others in the tab are
        // passed over and not counted.
        if (!card->InfoButton().IsShown()) continue;
        ++chests;
        const ui::Rect info = card->InfoButton().ScreenRect();
        const ui::Rect picture = card->Root().Find("picture").ScreenRect();
        // Above or below the picture are the two places allowed; standing beside it at the same
        // height would fail too.
        EXPECT_TRUE(info.Min.y >= picture.Max.y || info.Max.y <= picture.Min.y) << card->ItemModel().storeItem->_id;
        EXPECT_FALSE(card->Root().Find("oldPriceLine").IsShown());
    }
    // Proves that the loop has checked at least one chest and did not skip them all.
    EXPECT_GT(chests, 0);
}

}  // namespace
}  // namespace Tavrin::Ostra::Client
